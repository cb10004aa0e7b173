// Times the import and the export apart, on generated documents of several kinds.
#include "support/export.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace zk;
using namespace zk::test;

// Units per document: paragraphs in three kinds, rows in the table, which at 8 cells a row makes
// 40,000 cells.
constexpr int kUnits = 5000;

/// Text that compresses about as well as prose does.
std::string Words(int count)
{
    // Static, so it runs on from call to call and no two paragraphs start from the same state.
    static std::minstd_rand random;
    std::string text;
    while (count-- > 0) {
        // The seed, 1 to 3000, settles the whole word: the same seed spells the same letters
        // again. So the text draws on at most 3000 words, and their recurrence is what a
        // compressor finds.
        std::minstd_rand word(random() % 3000 + 1);
        for (auto length = word() % 8 + 2; length > 0; --length)
            text += static_cast<char>('a' + word() % 26);
        text += ' ';
    }
    return text;
}

// Joins what `unit` returns for "0", "1" and so on up to `count` - 1. Kinds that need unique names
// build them from that number.
template <class Unit>
std::string Repeat(int count, Unit unit)
{
    std::string xml;
    for (int n = 0; n < count; ++n)
        xml += unit(std::to_string(n));
    return xml;
}

Docx Prose()
{
    return Docx(Repeat(kUnits, [](const std::string&) {
        return ParagraphXml(RunXml(Words(20)) + RunXml(Words(3), "<w:b/>") + RunXml(Words(20)), "<w:jc w:val='both'/>");
    }));
}

Docx Table()
{
    const auto cell = [](const std::string&) {
        return "<w:tc><w:tcPr><w:tcW w:w='900' w:type='dxa'/></w:tcPr>" + TextParagraph(Words(2)) + "</w:tc>";
    };
    const auto row = [&](const std::string&) { return "<w:tr>" + Repeat(8, cell) + "</w:tr>"; };
    return Docx("<w:tbl>" + Repeat(kUnits, row) + "</w:tbl><w:p/>");
}

Docx List()
{
    Docx docx(Repeat(kUnits, [](const std::string&) {
        return TextParagraph(Words(12), "<w:numPr><w:numId w:val='1'/></w:numPr>");
    }));
    return docx.Numbering("<w:abstractNum><w:lvl><w:lvlText w:val='%1.'/></w:lvl></w:abstractNum><w:num/>");
}

Docx Fields()
{
    return Docx(Repeat(kUnits, [](const std::string& n) {
        // The number pairs each bookmark's start with its end and keeps names apart: unit 7 has
        // the id 7, `mark7` and `field7`.
        return ParagraphXml("<w:bookmarkStart w:id='" + n + "' w:name='mark" + n + "'/>" + RunXml(Words(8)) +
                            "<w:bookmarkEnd w:id='" + n + "'/><w:fldSimple w:instr='MERGEFIELD field" + n + "'>" +
                            RunXml(Words(1)) + "</w:fldSimple>");
    }));
}

// The package is built ahead of the loop, so generating it is not timed. The library may call this
// several times to settle the number of rounds, each time with freshly drawn words.
void TimeImport(benchmark::State& state, Docx (*make)())
{
    const ByteBlock package = make().Build();
    for ([[maybe_unused]] auto round : state) {
        if (RunImport(package).code != Success)
            state.SkipWithError("the import failed");
    }
}

void TimeExport(benchmark::State& state, Docx (*make)())
{
    // One untimed import supplies the stream and the settings, which every round then exports
    // again.
    const ImportResult imported = RunImport(make().Build());
    for ([[maybe_unused]] auto round : state) {
        if (RunExport(imported.stream, &imported.settings).code != Success)
            state.SkipWithError("the export failed");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::pair<std::string, Docx (*)()> kinds[] = {
        {"prose", Prose}, {"table", Table}, {"list", List}, {"fields", Fields}};
    for (const auto& [name, make] : kinds) {
        benchmark::RegisterBenchmark(("import/" + name).c_str(), TimeImport, make)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("export/" + name).c_str(), TimeExport, make)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
