/*
 * Reads an outline: its own attributes at once, then its fill, dash, join and ends as child
 * elements arrive. Fills go to FillReader, and the rest is stored here in the record, which the
 * handlers hold by reference. Dash and join are variants, so a later child of the same group
 * replaces an earlier one.
 */
#include "drawing/import/paint/line_reader.h"

#include "core/values/measures.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/ooxml_names.h"

namespace zk {

using namespace ooxml;

void LineReader::ReadLineProperties(CT_LineProperties& line)
{
    const OwnAttributes attributes(sax_);
    line.w = attributes.Parsed(attr::w, ParseLineWidth);
    line.cap = attributes.Enum(attr::cap, kLineCapNames);
    line.cmpd = attributes.Enum(attr::cmpd, kCompoundLineNames);
    line.algn = attributes.Enum(attr::algn, kPenAlignmentNames);
    sax_.PushChildHandler([this, &line] { OnLineChild(line); });
}

void LineReader::OnLineChild(CT_LineProperties& line)
{
    switch (sax_.Element().Transitional()) {
    // `a:grpFill` and `a:blipFill` are not passed on, so a line ignores them although FillReader
    // knows them.
    case a::noFill:
    case a::solidFill:
    case a::gradFill:
    case a::pattFill: return fills_.ReadFillChoice(line.fill);
    case a::prstDash:
        // Without `val` the dash stays as it was; an unknown word still selects a preset dash, but
        // with no name.
        if (const auto val = sax_.ReadVal())
            line.dash = CT_PresetLineDashProperties{kPresetDashNames.Find(*val)};
        return;
    case a::custDash: return ReadCustomDash(line.dash.emplace<CT_DashStopList>());
    case a::round: line.join = CT_LineJoinRound{}; return;
    case a::bevel: line.join = CT_LineJoinBevel{}; return;
    case a::miter:
        // A miter without a readable limit is still a miter, with the limit unset.
        line.join = CT_LineJoinMiterProperties{OwnAttributes(sax_).Parsed(attr::lim, ParsePositivePercentage)};
        return;
    case a::headEnd: line.headEnd = ReadLineEnd(); return;
    case a::tailEnd: line.tailEnd = ReadLineEnd(); return;
    }
}

void LineReader::ReadCustomDash(CT_DashStopList& stops)
{
    sax_.PushChildHandler([this, &stops] {
        if (sax_.Element().Transitional() != a::ds)
            return;
        const OwnAttributes attributes(sax_);
        // A missing length counts as 0, so a stop with only `d` has an `sp` of 0.
        stops.push_back({.d = attributes.Parsed(attr::d, ParsePositivePercentage).value_or(0),
                         .sp = attributes.Parsed(attr::sp, ParsePositivePercentage).value_or(0)});
    });
}

CT_LineEndProperties LineReader::ReadLineEnd() const
{
    const OwnAttributes attributes(sax_);
    return {.type = attributes.Enum(attr::type, kLineEndTypeNames),
            .w = attributes.Enum(attr::w, kLineEndSizeNames),
            .len = attributes.Enum(attr::len, kLineEndSizeNames)};
}

} // namespace zk
