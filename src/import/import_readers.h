// Everything that one import consists of, wired together: its state, and a reader or writer for each concern.
#pragma once

#include "drawing/model/object_record_writer.h"
#include "drawing/model/theme.h"
#include "import/content/content_reader.h"
#include "import/content/header_footer_importer.h"
#include "import/content/main_text_importer.h"
#include "import/content/paragraph_reader.h"
#include "import/content/permission_reader.h"
#include "import/content/run_reader.h"
#include "import/content/section_reader.h"
#include "import/content/story_passes.h"
#include "import/content/structure_reader.h"
#include "import/content/text_box_importer.h"
#include "import/document/document_properties.h"
#include "import/document/link_resolver.h"
#include "import/document/properties_reader.h"
#include "import/document/settings_reader.h"
#include "import/fields/bookmark_reader.h"
#include "import/fields/field_interpreter.h"
#include "import/fields/field_reader.h"
#include "import/fields/host_fields.h"
#include "import/fields/hyperlinks.h"
#include "import/fields/kept_fields.h"
#include "import/fields/page_fields.h"
#include "import/fonts/font_list.h"
#include "import/formats/current_formats.h"
#include "import/formats/direct_format_reader.h"
#include "import/formats/font_selector.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_applier.h"
#include "import/formats/style_sheet.h"
#include "import/lists/list_labels.h"
#include "import/lists/numbering_reader.h"
#include "import/placement/object_placer.h"
#include "import/state/document_settings.h"
#include "import/state/import_options.h"
#include "import/state/imported_document.h"
#include "import/story/paragraph_output.h"
#include "import/story/run_output.h"
#include "import/story/story_builder.h"
#include "import/story/story_finisher.h"
#include "import/story/stream_assembler.h"
#include "import/styles/host_style_sheet.h"
#include "import/styles/styles_reader.h"
#include "import/tables/table_reader.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"

#include <memory>

namespace zk {

// Builds the whole object graph of an import as the members of one struct, which share state by
// passing references to each other. Members are made in the order of their declaration, and many
// are handed references to members further down, because the readers depend on each other in
// cycles. Binding such a reference is fine, but a constructor must not use the object behind it
// yet. So a member whose value or function is needed during construction has to stand above the
// one that needs it.
struct ImportReaders;

/// Makes the readers that lie above the import. They are made while the wiring is under way, so they only keep
/// references to the members that they need.
struct ImportExtensions {
    // The constructor calls both makers without a check, and the wiring dereferences what they
    // return, so neither the function pointers nor their results may be null.
    std::unique_ptr<DrawingImport> (*makeDrawings)(ImportReaders&);
    std::unique_ptr<ContentControlImport> (*makeContentControls)(ImportReaders&);
};

/// Only the driver and the makers of extensions see this whole; each reader is given what it needs and no more.
struct ImportReaders {
    // The members not listed here take the initializers at their declarations, but the declaration
    // order still rules: makeDrawings runs once everything from options to tables exists, and
    // makeContentControls right after it. At that time pageFields and all that follows it are
    // still to be made.
    ImportReaders(ImportOptions hostOptions, const ImportExtensions& extensions)
        : options(std::move(hostOptions)), drawings(extensions.makeDrawings(*this)),
          controls(extensions.makeContentControls(*this))
    {
    }
    // The members refer to their siblings, so a copy would work on the state of the original.
    // Deleting the copy operations also leaves no implicit move, which is why the owner constructs
    // the object in place.
    ImportReaders(const ImportReaders&) = delete;
    ImportReaders& operator=(const ImportReaders&) = delete;

    // The source, and what is known of the document
    const ImportOptions options;
    // Stands above all members that are given its budget, names, editors or data.
    ImportedDocument document;
    PackageReader package{document.budget};
    SaxCore sax;
    DocumentSettings settings;
    DocumentProperties properties;
    LinkResolver links{document.budget};
    Theme theme;
    FontList fontList;
    StyleSheet styles;
    SectionList sections;

    // The story being read
    StoryState story;
    TableOutlines outlines;
    CurrentFormats formats;
    StoryBuilder builder;

    // Formats
    FontSelector fonts{story, formats, fontList, theme, runs};
    HostFormatMaker formatMaker{story, sections, settings, theme, formats, fonts};
    StyleApplier styleApplier{story, styles, formats};
    // Refers to listLabels, which is made later, so its constructor may keep that reference but
    // not call it.
    DirectFormatReader directFormats{sax, story, sections, formats, fontList, styleApplier, listLabels};

    // Output
    RunOutput runs{builder, story, formats, styles, fonts, formatMaker, fields};
    ParagraphOutput paragraphs{builder, story, sections, formats, styles, runs};
    HostFields hostFields{builder, runs};
    // Needs values from options at construction, not just a reference to it, so options must be
    // above.
    ObjectRecordWriter objectRecords{{options.dpiX, options.dpiY}, document.budget};
    StoryFinisher finisher{builder, story, sections, document, objectRecords};
    ObjectPlacer placer{options, document, sections, objectRecords};
    StreamAssembler assembler{document, sections, settings};

    // Lists, fields and tables
    NumberingReader numberingReader{sax, package, fontList, document.names};
    // Definitions() is called during construction, so numberingReader must already exist here.
    // That is long before LoadNumberingPart runs.
    ListLabels listLabels{story, sections,      numberingReader.Definitions(), formats, fonts, formatMaker, builder,
                          runs,  document.names};
    KeptFields keptFields{options, story};
    Hyperlinks hyperlinks{sax, package, links};
    FieldInterpreter interpreter{options, keptFields, builder, hostFields, hyperlinks, pageFields, fontList, fonts};
    // Part of a cycle: runs refers to fields, fields to runs and content, and content to both of
    // them. No order of declaration could put each of these after all that it uses.
    FieldReader fields{sax, keptFields, hostFields, interpreter, pageFields, fonts, runs, content};
    BookmarkReader bookmarks{sax, options, story, builder, hostFields};
    PermissionReader permissions{sax, builder, hostFields, document.editors};
    TableReader tables{sax,          story,   outlines,    settings, theme,   styles,
                       styleApplier, formats, formatMaker, builder,  content, document.budget};

    // Objects and content controls
    std::unique_ptr<DrawingImport> drawings;
    // Must stay above pageFields and content, and drawings above runReader: they are given the
    // object behind the pointer, so the pointer is read at once. A reference to a member further
    // down needs only its address, but a pointer that is not made yet has no value to follow.
    std::unique_ptr<ContentControlImport> controls;
    PageFields pageFields{story, sections, builder, hostFields, bookmarks, formatMaker, *controls};

    // The two passes over a story
    SectionReader sectionReader{sax, package, settings, theme};
    StructureReader structure{sax, story, sections, sectionReader, outlines, document.data.page};
    RunReader runReader{sax, story, sections, formats, directFormats, fontList, fonts, runs, fields, *drawings};
    ParagraphReader paragraphReader{sax,        story, formats,    directFormats, styleApplier, fonts,  formatMaker,
                                    listLabels, runs,  paragraphs, fields,        tables,       content};
    ContentReader content{sax,       paragraphReader, runReader, tables, fields,
                          bookmarks, permissions,     *controls, runs,   paragraphs};
    // The main text, the text boxes and the headers and footers all go through this one object,
    // and so through the same story state.
    StoryPasses passes{sax, story, sections, structure, content, runReader, hostFields, finisher};

    // The parts of the package
    PropertiesReader propertiesReader{sax, package, properties, settings};
    SettingsReader settingsReader{sax, package, settings, properties.protection, theme};
    HostStyleSheetBuilder hostStyles{story,       styles,     formats,        fonts,
                                     formatMaker, listLabels, document.names, document.data};
    // Works with the same story and formats as the readers of the text, so the styles must be
    // loaded before the content is read, not in between.
    StylesReader stylesReader{package, sax, story, theme, fontList, formats, directFormats, styles, hostStyles};
    TextBoxImporter textBoxes{story, sections, document, passes};
    MainTextImporter mainText{package, theme, sections, document, builder, passes, textBoxes};
    HeaderFooterImporter headersFooters{package, story, sections, fonts, listLabels, passes, textBoxes};
};

} // namespace zk
