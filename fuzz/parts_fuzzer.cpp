// Parts, wrapped into a sound archive and taken through both conversions. An input is the main document and then any
// other entries, each behind a line "--- NAME".
#include "support/export.h"
#include "xml_mutator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace zk;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kMark = "\n--- ";

Entries Split(const std::uint8_t* data, std::size_t size)
{
    Entries entries;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto takeUpTo = [&](std::string_view end) {
        const std::string_view taken = rest.substr(0, rest.find(end));
        rest.remove_prefix(std::min(rest.size(), taken.size() + end.size()));
        return std::string(taken);
    };
    entries.emplace_back(test::Docx::kMainPart, takeUpTo(kMark));
    while (!rest.empty()) {
        const std::string name = takeUpTo("\n");
        entries.emplace_back(name, takeUpTo(kMark));
    }
    return entries;
}

std::size_t Join(const Entries& entries, std::uint8_t* data, std::size_t maxSize)
{
    std::string text = entries.front().second;
    for (const auto& [name, content] : std::span(entries).subspan(1))
        text.append(kMark).append(name).append("\n").append(content);
    return text.size() > maxSize ? 0 : std::ranges::copy(text, data).out - data;
}

/// Changes one entry, most often the main document, with pieces of the donor's entry of the same name.
std::size_t Mutate(Entries entries, const Entries& donors, std::uint8_t* out, std::size_t maxSize, unsigned seed)
{
    fuzz::XmlMutator mutator(seed);
    auto& entry = entries[mutator.Below(3) > 0 ? 0 : mutator.Below(entries.size())];
    const auto donor = std::ranges::find(donors, entry.first, &Entries::value_type::first);
    mutator.Mutate(entry.second, (donor == donors.end() ? donors.front() : *donor).second);
    return Join(entries, out, maxSize);
}

void Demand(bool holds, const char* what)
{
    if (!holds) {
        std::fputs(what, stderr);
        std::abort();
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr unsigned kOneBlindChangeIn = 8;
    const Entries entries = Split(data, size);
    const std::size_t changed = seed % kOneBlindChangeIn == 0 ? 0 : Mutate(entries, entries, data, maxSize, seed);
    return changed != 0 ? changed : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed)
{
    return Mutate(Split(data, size), Split(other, otherSize), out, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    test::Docx docx;
    for (const auto& [name, content] : Split(data, size))
        docx.Part(name.empty() ? "unnamed" : name.substr(0, 200), std::string_view(content));

    // A host that asks for everything, and one that asks for nothing, take different ways through the readers.
    const HostSettings settings = test::MakeSettings(size % 4 == 0 ? QZ_EXCHANGE_HYPERLINKS : test::kExchangeAll);
    const test::ImportResult imported = test::RunImport(docx.Build(), settings);
    if (imported.code != Success)
        return 0;

    const test::ExportResult exported = test::RunExport(imported.stream, &imported.settings);
    Demand(exported.code == Success, "the export refuses a stream that the import made\n");
    Demand(test::RunImport(exported.package).code == Success, "the import refuses a package that the export made\n");
    return 0;
}
