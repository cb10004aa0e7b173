// Takes the pictures and shapes of a group or canvas out of its coordinate space, and out of the group or canvas.
#pragma once

namespace zk {

struct CFIShape;

/// Moves and scales the members of a group into the space that the group itself lies in.
void TransformMembers(CFIShape& group);

/// Gives a picture or shape the box, and its record the size, that its transform says, if it has one.
void TakeBoxFromTransform(CFIShape& member);

/// Appends the members of a nested group to those of its parent.
void PassMembersToParent(CFIShape& group);

// These make a member a top-level object.
void MakeInline(CFIShape& member);
void FloatWithCanvas(CFIShape& member, const CFIShape& canvas);

} // namespace zk
