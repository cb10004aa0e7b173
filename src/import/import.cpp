#include "import/import.h"

#include "import/fonts/font_table_reader.h"

namespace zk {

void CImport::RunImport()
{
    BeginImport();
    ReadDocumentParts();
    ReadStories();
    HandBack();
}

void CImport::BeginImport()
{
    readers_->package.Open(host_.ReadPackage());
}

/// Each of these may need what an earlier one has read.
void CImport::ReadDocumentParts()
{
    readers_->propertiesReader.LoadPropertyParts(readers_->options);
    readers_->document.data.title = readers_->properties.title;
    readers_->document.data.linkBase =
        readers_->links.SetLinkBase(readers_->options, readers_->properties.hyperlinkBase);
    LoadFontTable(readers_->package, readers_->sax, readers_->fontList);
    readers_->drawings->LoadThemePart();
    readers_->settingsReader.LoadSettingsPart();
}

void CImport::ReadStories()
{
    readers_->mainText.ReadStructure();
    readers_->numberingReader.LoadNumberingPart();
    readers_->stylesReader.LoadStylesPart();
    readers_->mainText.ReadContent();
    readers_->headersFooters.ImportHeadersFooters();
}

void CImport::HandBack()
{
    const ByteBlock stream = readers_->assembler.BuildResultStream(readers_->placer);
    const PageRecord page = readers_->document.data.page;
    const DocumentProperties properties = std::move(readers_->properties);
    readers_.reset(); // They hold every picture twice, and the host's copy of the stream needs the room.
    host_.HandBack(GlobalMem::FromBytes(stream), page, properties);
}

} // namespace zk
