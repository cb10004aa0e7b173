// Puts objects into the text of the story as characters.
#pragma once

#include "drawing/model/shape.h"

namespace zk {

class HostFields;
class RunOutput;
class StoryBuilder;

class InlinePlacer {
public:
    InlinePlacer(StoryBuilder& story, RunOutput& runs, HostFields& fields) : story_(story), runs_(runs), fields_(fields)
    {
    }

    /// Appends the object character in the current run format, and lists the record under that position, which
    /// becomes the node's too.
    void PlaceInline(CFIShape& shape, std::shared_ptr<CFObj> record);

    /// Makes the characters that follow a link to the record's target. False, and nothing to close, when it has none or
    /// a host field is open already.
    bool OpenLinkField(const CFObj& record);
    void CloseLinkField();

private:
    StoryBuilder& story_;
    RunOutput& runs_;
    HostFields& fields_;
};

} // namespace zk
