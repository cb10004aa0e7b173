/*
 * Follows complex fields, simple fields and hyperlinks through a story on one stack, and decides
 * from the innermost entry whether content shows. A complex field gathers its instruction from the
 * begin mark on; the separate or end mark hands it to the interpreter, and the end mark pops the
 * entry. A simple field or hyperlink is interpreted at its start tag instead and popped when its
 * element ends.
 */
#include "import/fields/field_reader.h"

#include "import/fields/field_interpreter.h"
#include "import/fields/form_field_reader.h"
#include "import/fields/host_fields.h"
#include "import/fields/page_fields.h"
#include "import/formats/font_selector.h"
#include "import/story/run_output.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

#include <utility>

namespace zk {

bool FieldReader::AdmitContent()
{
    FieldStackEntry* field = stack_.Innermost();
    if (!field)
        return true;
    // The flag is cleared as it is read, so the marker takes its format once, from the first
    // content that asks for admission.
    if (std::exchange(field->restylesMarker, false))
        RestyleGeneratedFieldRun();
    return field->ShowsContent();
}

void FieldReader::OnFldChar()
{
    const auto type = sax_.FindAttribute(w::fldCharType);
    FieldStackEntry* field = stack_.Innermost();
    if (type == u"begin") {
        BeginField();
    } else if (field && type == u"separate") {
        EndInstruction(*field, FieldState::kResult);
    } else if (field && type == u"end" && !field->simple) {
        // A field without a separate mark is interpreted here, with its state already kEnded.
        // After a separate mark the instruction is no longer collected, so it is not interpreted
        // twice.
        EndInstruction(*field, FieldState::kEnded);
        stack_.PopField();
    }
}

void FieldReader::BeginField()
{
    if (!unended_)
        unended_ = FindUnendedFields(sax_.Document());
    FieldStackEntry& field = stack_.PushField(FieldState::kInstruction);
    const auto unended = unended_->find(sax_.Ordinal());
    field.unended = unended != unended_->end();

    if (field.unended && !unended->second.separated) {
        // Its instruction never ends, so it is no field: what follows is plain text.
        field.state = FieldState::kResult;
        field.mayBeKept = false;
    } else if (field.CollectsInstruction()) {
        instruction_.clear();
        formData_ = {};
        sax_.PushChildHandler({this, &FieldReader::OnFldCharChild});
    }
}

void FieldReader::OnFldCharChild()
{
    if (sax_.Element().Transitional() == w::ffData)
        ReadFormFieldData(sax_, formData_);
}

void FieldReader::EndInstruction(FieldStackEntry& field, FieldState next)
{
    // Read before the state changes, since CollectsInstruction() holds only in kInstruction.
    const bool collected = field.CollectsInstruction();
    field.state = next;
    if (collected)
        interpreter_.InterpretFieldInstruction(field, instruction_, formData_);
}

void FieldReader::OnInstrText()
{
    // Text counts as ordinary where no field is open, or in the shown result of a field that has
    // an end. In a field that drops its result it is lost.
    const FieldStackEntry* field = stack_.Innermost();
    if (field && field->CollectsInstruction())
        instruction_ += sax_.Text();
    else if (!field || (field->ShowsContent() && !field->unended))
        runs_.AppendText(sax_.Text());
}

void FieldReader::OnFldSimple()
{
    FieldStackEntry& field = stack_.PushField(FieldState::kResult);
    field.simple = true;
    if (!field.dropsResult)
        interpreter_.InterpretFieldInstruction(field, sax_.FindAttribute(w::instr).value_or(u""), {});
    ReadResultOfElement(field);
}

void FieldReader::ImportHyperlink()
{
    FieldStackEntry& field = stack_.PushField(FieldState::kResult);
    if (!field.dropsResult)
        interpreter_.InterpretHyperlinkElement(field);
    ReadResultOfElement(field);
}

void FieldReader::ReadResultOfElement(const FieldStackEntry& field)
{
    // A result that a marker stands for adds nothing, but gives the marker its format.
    Handler onChild;
    if (!field.dropsResult || field.restylesMarker)
        onChild = {&content_, &ContentDispatch::DispatchParagraphContent};
    sax_.PushHandlers(onChild, {this, &FieldReader::EndElement});
}

void FieldReader::EndElement()
{
    // Unended complex fields that began inside the element lie above its own entry. They have to
    // go first, or PopField() would take one of them instead.
    stack_.PopUnendedFields();
    stack_.PopField();
}

void FieldReader::OnPageNumber()
{
    pages_.AddPlainPageNumber();
}

void FieldReader::RestyleGeneratedFieldRun()
{
    fonts_.RecomputeFontSlot();
    hostFields_.RestyleMarker();
}

void FieldReader::RestyleBookmarkCarrierRun()
{
    if (stack_.Empty() && hostFields_.EndsWithBookmark())
        hostFields_.RestyleMarker();
}

void FieldReader::ClearFieldStack()
{
    // The search result is keyed by ordinals of the story just read, so the next story must search
    // anew.
    stack_.Clear();
    unended_.reset();
}

} // namespace zk
