#include "platform/compound_file.h"

#include "platform/compound_file_check.h"
#include "platform/linux/little_endian.h"
#include "platform/linux/ole_streams.h"

#include <gsf/gsf.h>

#include <mutex>

namespace zk::platform {
namespace {

constexpr int kDeepestStorage = 32;
constexpr std::size_t kMostEntries = 2000;
constexpr std::size_t kMetafileHeaderSize = 18;

struct Unreference {
    void operator()(GsfInput* input) const { g_object_unref(input); }
    void operator()(GsfOutput* output) const
    {
        if (!gsf_output_is_closed(output))
            gsf_output_close(output);
        g_object_unref(output);
    }
};

using Input = std::unique_ptr<GsfInput, Unreference>;
using Output = std::unique_ptr<GsfOutput, Unreference>;

/// Admits one thread at a time to libgsf, and keeps its complaints off the host's terminal meanwhile.
class QuietTurn {
public:
    QuietTurn()
    {
        const GLogFunc ignore = [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {};
        for (std::size_t i = 0; i < kDomains.size(); ++i)
            handlers_[i] = g_log_set_handler(kDomains[i], G_LOG_LEVEL_MASK, ignore, nullptr);
    }
    QuietTurn(const QuietTurn&) = delete;
    QuietTurn& operator=(const QuietTurn&) = delete;
    ~QuietTurn()
    {
        for (std::size_t i = 0; i < kDomains.size(); ++i)
            g_log_remove_handler(kDomains[i], handlers_[i]);
    }

private:
    static constexpr std::array kDomains{"libgsf", "libgsf:msole", "GLib", "GLib-GObject", ""};
    static inline std::mutex mutex_;

    std::scoped_lock<std::mutex> lock_{mutex_};
    std::array<guint, kDomains.size()> handlers_{};
};

/// libgsf follows the links between directory entries by recursion. This counts what could be an entry with a link,
/// wherever it lies, so that a crafted chain never reaches it.
bool HasModestDirectory(ByteSpan storage)
{
    constexpr std::size_t kEntrySize = 128;
    constexpr std::size_t kTypeAt = 66;
    constexpr std::array<std::size_t, 3> kLinksAt{68, 72, 76};
    constexpr std::array<std::uint8_t, 3> kTypes{1, 2, 5}; // storage, stream, root

    const std::size_t slots = storage.size() / kEntrySize;
    std::size_t entries = 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const ByteSpan entry = Slice(storage, slot * kEntrySize, kEntrySize);
        const auto isLink = [&](std::size_t at) { return LongAt(entry, at) > 0 && LongAt(entry, at) < slots; };
        entries += std::ranges::count(kTypes, entry[kTypeAt]) > 0 && std::ranges::any_of(kLinksAt, isLink);
    }
    return entries <= kMostEntries;
}

/// An open compound file. Streams can share sectors, so no more is read in all than the file holds. A file that the
/// Windows back end would refuse is refused here too, so that both give the same answers.
class StorageReader {
public:
    explicit StorageReader(ByteSpan storage) : unread_(static_cast<gsf_off_t>(storage.size()))
    {
        if (!IsSoundCompoundFile(storage) || !HasModestDirectory(storage))
            return;
        if (const Input memory{gsf_input_memory_new(storage.data(), unread_, FALSE)})
            root_.reset(GSF_INPUT(gsf_infile_msole_new(memory.get(), nullptr)));
    }

    /// Null when the file did not open.
    GsfInfile* Root() const { return GSF_INFILE(root_.get()); }

    /// The bytes stay valid while the stream is open.
    std::optional<ByteSpan> Read(GsfInput* stream)
    {
        const gsf_off_t size = stream ? gsf_input_size(stream) : -1;
        if (size < 0 || size > unread_)
            return std::nullopt;
        if (size == 0)
            return ByteSpan();
        unread_ -= size;
        const guint8* bytes = gsf_input_read(stream, size, nullptr);
        return bytes ? std::optional(ByteSpan(bytes, size)) : std::nullopt;
    }

private:
    Input root_;
    gsf_off_t unread_;
};

std::array<std::uint8_t, 16> ClassIdOf(GsfInfile* storage)
{
    std::array<std::uint8_t, 16> classId{};
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(storage), classId.data());
    return classId;
}

std::string_view NameOf(GsfInfile* storage, int index)
{
    const char* name = gsf_infile_name_by_index(storage, index);
    return name ? name : "";
}

/// `name` is followed by a terminator.
bool WriteStream(GsfOutfile* storage, std::string_view name, ByteSpan bytes)
{
    const Output stream(gsf_outfile_new_child(storage, name.data(), FALSE));
    return stream && (bytes.empty() || gsf_output_write(stream.get(), bytes.size(), bytes.data())) &&
           gsf_output_close(stream.get());
}

/// Copies everything but the root's first presentation.
bool CopyStorage(StorageReader& reader, GsfInfile* source, GsfOutfile* target, int depth)
{
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(target), ClassIdOf(source).data());
    const int count = gsf_infile_num_children(source);
    for (int index = 0; index < count; ++index) {
        const std::string_view name = NameOf(source, index);
        if (depth == 0 && name == kFirstPresentationStream)
            continue;
        const Input child(gsf_infile_child_by_index(source, index));
        if (!child || depth == kDeepestStorage)
            return false;

        if (gsf_infile_num_children(GSF_INFILE(child.get())) < 0) {
            const std::optional<ByteSpan> bytes = reader.Read(child.get());
            if (!bytes || !WriteStream(target, name, *bytes))
                return false;
        } else {
            const Output copy(gsf_outfile_new_child(target, name.data(), TRUE));
            if (!copy || !CopyStorage(reader, GSF_INFILE(child.get()), GSF_OUTFILE(copy.get()), depth + 1))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<ByteBlock> AddPresentation(ByteSpan storage, const Presentation& presentation)
{
    // Too short for the header of a metafile, as the Windows back end refuses it too.
    if (presentation.metafile.size() < kMetafileHeaderSize)
        return std::nullopt;

    const QuietTurn turn;
    StorageReader reader(storage);
    if (!reader.Root())
        return std::nullopt;

    const Output memory(gsf_output_memory_new());
    const Output file(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
    GsfOutfile* root = GSF_OUTFILE(file.get());
    if (!root || !CopyStorage(reader, reader.Root(), root, 0) ||
        !WriteStream(root, kFirstPresentationStream, MakePresentationStream(presentation)) ||
        !gsf_output_close(file.get()))
        return std::nullopt;

    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return ByteBlock(bytes, bytes + gsf_output_size(memory.get()));
}

std::optional<StorageFacts> InspectStorage(ByteSpan storage)
{
    const QuietTurn turn;
    StorageReader reader(storage);
    GsfInfile* root = reader.Root();
    if (!root)
        return std::nullopt;

    StorageFacts facts{.classId = ClassIdOf(root)};
    const int count = gsf_infile_num_children(root);
    for (int index = 0; index < count; ++index) {
        const std::string_view name = NameOf(root, index);
        if (name != kClassStream && !name.starts_with(kPresentationStreamPrefix))
            continue;
        const Input stream(gsf_infile_child_by_index(root, index));
        const ByteSpan bytes = reader.Read(stream.get()).value_or(ByteSpan());
        if (name == kClassStream)
            facts.progId = ReadProgId(bytes);
        else
            ReadPresentationStream(bytes, facts);
    }
    if (!facts.metafile.empty())
        facts.bitmap.clear();
    return facts;
}

} // namespace zk::platform
