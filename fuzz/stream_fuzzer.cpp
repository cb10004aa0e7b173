// Any bytes as a host document stream to export. Further entries of the input are what a host gives beside the stream.
#include "core/byte_writer.h"
#include "core/text/utf8.h"
#include "support/demands.h"
#include "support/entry_mutator.h"
#include "support/export.h"
#include "support/odd_window.h"
#include "support/stream_mutator.h"

#include <cstring>

namespace zk::fuzz {
namespace {

constexpr std::array kEntryNames{"numbers", "title", "information", "properties", "base", "password"};

/// The settings record of a host, with all that it points to.
class Host {
public:
    Host(const Entries& entries, unsigned seed)
        : title_(HandleOf(entries.Find("title"))), information_(HandleOf(entries.Find("information"))),
          properties_(HandleOf(entries.Find("properties"))), base_(TextOf(entries.Find("base"))),
          password_(TextOf(entries.Find("password"))), window_(seed)
    {
        if (const std::string* numbers = entries.Find("numbers"))
            std::memcpy(&settings_, numbers->data(), std::min(numbers->size(), offsetof(HostSettings, reserved2)));
        settings_.title = title_.Handle();
        settings_.documentInfo = information_.Handle();
        settings_.customProperties = properties_.Handle();
        settings_.documentLocation = settings_.linkBase = base_.empty() ? nullptr : base_.c_str();
        settings_.protectionText = password_.empty() ? nullptr : password_.c_str();

        Chance chance(seed);
        settings_.protectionFlags = static_cast<std::uint32_t>(chance.Below(2 * QZ_PROTECT_TEXT_IS_NO_PASSWORD));
        settings_.editorWindow = chance.OneIn(2) ? window_.Handle() : nullptr;
    }

    const HostSettings& Settings() const { return settings_; }

private:
    static std::u16string TextOf(const std::string* entry) { return entry ? FromUtf8(*entry) : u""; }
    static GlobalMem HandleOf(const std::string* entry) { return GlobalMem::FromBytes(BytesOfArray(TextOf(entry))); }

    GlobalMem title_;
    GlobalMem information_;
    GlobalMem properties_;
    std::u16string base_;
    std::u16string password_;
    OddWindow window_;
    HostSettings settings_ = test::MakeExportSettings();
};

void MutateHostEntry(Entries& entries, const Entries& donor, Chance& chance)
{
    const std::string name = chance.AnyOf(kEntryNames);
    auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end())
        entry = entries.insert(entry, {name, donor.Find(name) ? *donor.Find(name) : ""});
    MutateBlindly(entry->content);
}

} // namespace

void MutateEntries(Entries& entries, const Entries& donor, Chance& chance)
{
    std::string& stream = entries.front().content;
    if (chance.OneIn(20))
        return MutateHostEntry(entries, donor, chance);
    if (chance.OneIn(10))
        return MutateBlindly(stream);
    try {
        const ByteBlock changed = MutateStream(BytesOfArray(stream), BytesOfArray(donor.front().content), chance);
        stream.assign(changed.begin(), changed.end());
    } catch (const std::exception&) {
        MutateBlindly(stream);
    }
}

} // namespace zk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zk;
    const fuzz::Entries entries({data, size});
    const fuzz::Host host(entries, static_cast<unsigned>(size));
    const test::ExportResult exported = test::RunExport(BytesOfArray(entries.front().content), &host.Settings());
    if (exported.code == Success)
        fuzz::DemandSoundPackage(exported.package);
    return 0;
}
