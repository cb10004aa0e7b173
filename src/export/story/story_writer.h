// Writes one story block by block and paragraph by paragraph. It owns the writers that follow that story alone.
#pragma once

#include "export/fields/field_writer.h"
#include "export/lists/numbering.h"
#include "export/marks/bookmark_writer.h"
#include "export/marks/permission_writer.h"
#include "export/story/extensions.h"
#include "export/story/text_writer.h"
#include "export/tables/table_model.h"
#include "export/tables/table_permissions.h"
#include "export/tables/table_writer.h"
#include "export/text/content_controls.h"
#include "export/text/run_cursor.h"
#include "export/text/run_writer.h"

#include <memory>

namespace zk::exp {

class SectionWriter;
struct TextPlace;

/// What all the stories of an export share.
struct StoryServices {
    const HostDocument& document;
    const StyleSheet& styles;
    FontList& fonts;
    RunPropertiesWriter& runProperties;
    Numbering& numbering;
    MarkRegistry& marks;
    ExportExtensions& extensions;
};

class StoryWriter final : private ObjectSite {
public:
    /// The story goes below `root`.
    StoryWriter(const StoryServices& services, const HostStory& story, StoryObjects& objects, CQevDomNode root);

    /// The main text, with its section breaks.
    void WriteBody(SectionWriter& sections);

    /// Any other story; `textWidth` is that of the section in which it is shown.
    void WriteStory(std::int64_t textWidth);

private:
    CQevDomNode BeginRun(CQevDomNode parent) override;
    void WriteTextBoxBody(CQevDomNode content, const HostStory& story, StoryObjects& objects) override;

    void CollectMarks();
    void BeginBlock();
    void ResumeTable();
    void WriteBlockStartMarks();
    void WriteBlock();
    void SelectParagraph(const HostParagraph& paragraph, bool isRestOfCut);
    void WriteParagraph();
    void EndParagraph();
    void WriteSectionBreakBefore(TextPlace next);
    void WriteMarksUpTo();

    const StoryServices& services_;
    StoryObjects& objects_;
    SectionWriter* sections_ = nullptr;

    StoryState state_;
    ListCounters listCounters_;
    RunCursor cursor_{state_, services_.fonts, services_.styles};
    RunWriter runs_{state_, services_.styles, services_.runProperties};
    BookmarkWriter bookmarks_{state_, services_.marks};
    PermissionWriter permissions_{state_, services_.marks};
    FieldWriter fields_{state_, services_.document, runs_, bookmarks_};
    TableModel tableModel_;
    TablePermissions tablePermissions_{state_, tableModel_, permissions_};
    std::unique_ptr<ContentControlOutput> controlOutput_ =
        services_.extensions.MakeContentControlOutput(state_, tableModel_);
    ControlPlacer controls_{state_, *controlOutput_};
    TableWriter tables_{state_, tableModel_, runs_, bookmarks_, tablePermissions_, controls_};
    TextWriter text_{state_, cursor_, runs_, fields_, bookmarks_, permissions_, *controlOutput_, objects_, *this};
};

} // namespace zk::exp
