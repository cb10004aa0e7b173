/*
 * Reads w:sdt elements during the import. A control that can be kept has its XML captured and a
 * host field opened before its children are read; its content then goes to the ordinary reader for
 * its level, and its end closes the field. A transparent control takes the same path through its
 * content but touches neither field nor state. ForceEndContentControl lets other code close the
 * field while the element is still being read.
 */
#include "contentcontrols/import/control_reader.h"

#include "contentcontrols/stored/stored_control.h"
#include "core/narrow.h"
#include "import/import_readers.h"
#include "package/xml/xml_capture.h"

namespace zk {
namespace {

/// What the runs of a control carry as their field's sub-kind.
constexpr auto kLocks =
    MakeVocabulary<std::uint8_t>({{u"contentLocked", 2}, {u"sdtContentLocked", 3}, {u"sdtLocked", 1}});

/// Every control repeats the namespace declarations in scope, so a small document can ask for any amount. This many
/// code units hold some 40,000 ordinary controls; those beyond are transparent.
constexpr std::size_t kMostStoredXml = std::size_t{128} << 20;

// The last recognised value wins, and an unknown one such as "unlocked" changes nothing, so
// without a lock the result is 0.
std::uint8_t ReadSdtLock(XmlElement sdt)
{
    std::uint8_t lock = 0;
    for (const XmlElement properties : sdt.Children()) {
        if (properties.Name().Transitional() != w::sdtPr)
            continue;
        for (const XmlElement property : properties.Children()) {
            if (property.Name().Transitional() != w::lock)
                continue;
            for (const XmlAttribute& attribute : property.Attributes()) {
                // An attribute without a prefix is in no namespace, so it cannot be w:val.
                if (attribute.HasPrefix() && attribute.name.Transitional() == w::val)
                    lock = kLocks.Find(attribute.value).value_or(lock);
            }
        }
    }
    return lock;
}

// Relies on both enums listing the levels in the same order, from kSdtCell on: a level of value 1
// gives the type right behind kSdtCell. Reordering one of them would store wrong types, which the
// export then reads back.
FieldType FieldTypeOf(ContentControlLevel level)
{
    return static_cast<FieldType>(ToUnderlying(FieldType::kSdtCell) + ToUnderlying(level));
}

/// Keeps the outermost control as a host field around its content. Any other is transparent.
class ControlReader final : public ContentControlImport {
public:
    ControlReader(SaxCore& sax, ContentDispatch& content, HostFields& fields, const KeptFields& kept)
        : sax_(sax), content_(content), fields_(fields), kept_(kept)
    {
    }

    void BeginContentControl(ContentControlLevel level) override
    {
        const Handler onChild = [this, level] { OnSdtChild(level); };
        // No end handler is pushed here, so the end of a nested control cannot close the field of
        // the outer one.
        if (!CanKeep(level))
            return sax_.PushChildHandler(onChild);

        StoreContentControlXml(level);
        sax_.PushHandlers(onChild, {this, &ControlReader::EndContentControl});
    }

    bool ForceEndContentControl() override
    {
        if (state_ != State::kOpen || !fields_.Current())
            return false;
        // Not kIdle, because the element has yet to end: until then no control nested in the rest
        // is kept, and EndContentControl must not close a field that was opened since.
        state_ = State::kClosedEarly;
        fields_.CloseHostField(EmptyField::kIsDropped);
        return true;
    }

private:
    enum class State { kIdle, kOpen, kClosedEarly };

    // Any open host field rules a control out, so kept controls never nest in one. The amount is
    // compared before the new XML is added, so the last control kept may go past the limit of
    // 134,217,728 units.
    bool CanKeep(ContentControlLevel level) const
    {
        return state_ == State::kIdle && !fields_.Current() && kept_.IsContentControlKept(level) &&
               storedXml_ < kMostStoredXml;
    }

    void StoreContentControlXml(ContentControlLevel level)
    {
        const std::u16string xml = CaptureContentControl(sax_.Current());
        fields_.OpenHostField({.kind = FieldKind::kKept, .data = MakeControlData({FieldTypeOf(level), xml})},
                              ReadSdtLock(sax_.Current()));
        storedXml_ += xml.size();
        // Set only once the field is open; an exception before this leaves the state idle.
        state_ = State::kOpen;
    }

    void EndContentControl()
    {
        if (state_ == State::kOpen)
            fields_.CloseHostField();
        state_ = State::kIdle;
    }

    // Other children, such as w:sdtPr, get no handler because the captured XML already covers
    // them.
    void OnSdtChild(ContentControlLevel level)
    {
        if (sax_.Element().Transitional() == w::sdtContent)
            sax_.PushChildHandler([this, level] { OnSdtContent(level); });
    }

    void OnSdtContent(ContentControlLevel level)
    {
        // The level says what the control stands among, so its content is read as the parent's
        // would be: a cell control holds cells, as a row does.
        switch (level) {
        case ContentControlLevel::kCell: return content_.DispatchRowContent();
        case ContentControlLevel::kRun: return content_.DispatchParagraphContent();
        case ContentControlLevel::kBlock: return content_.DispatchBlockContent();
        case ContentControlLevel::kRow: return content_.DispatchTableContent();
        }
    }

    SaxCore& sax_;
    ContentDispatch& content_;
    HostFields& fields_;
    const KeptFields& kept_;
    State state_ = State::kIdle;
    // Counts over the reader's whole life and is never reset.
    std::size_t storedXml_ = 0;
};

} // namespace

// The result keeps references to what `import` names here, so these must outlive it.
std::unique_ptr<ContentControlImport> MakeContentControlImport(ImportReaders& import)
{
    return std::make_unique<ControlReader>(import.sax, import.content, import.hostFields, import.keptFields);
}

} // namespace zk
