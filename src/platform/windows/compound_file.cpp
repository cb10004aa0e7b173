#include "platform/compound_file.h"

#include "platform/compound_file_check.h"
#include "platform/windows/gdi.h"
#include "platform/windows/memory_lock_bytes.h"

#include <ole2.h>

#include <bit>
#include <cwchar>
#include <utility>

namespace zk::platform {
namespace {

/// One reference to a COM object.
template <class Interface>
class Reference {
public:
    Reference() = default;
    Reference(Reference&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Reference()
    {
        if (object_)
            object_->Release();
    }

    explicit operator bool() const { return object_ != nullptr; }
    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }

    /// Where a call stores the reference that it makes.
    Interface** Slot() { return &object_; }
    void** UntypedSlot() { return reinterpret_cast<void**>(&object_); }

    template <class Other>
    Reference<Other> As(REFIID id) const
    {
        Reference<Other> other;
        if (object_)
            object_->QueryInterface(id, other.UntypedSlot());
        return other;
    }

private:
    Interface* object_ = nullptr;
};

/// A transfer medium that is released with everything that it holds.
struct Medium : STGMEDIUM {
    Medium() : STGMEDIUM{} {}
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;
    ~Medium() { ReleaseStgMedium(this); }
};

template <class Content>
class Locked {
public:
    explicit Locked(HGLOBAL block) : block_(block), content_(static_cast<Content*>(GlobalLock(block))) {}
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { GlobalUnlock(block_); }

    Content* Get() const { return content_; }

private:
    HGLOBAL block_;
    Content* content_;
};

/// A compound file, opened on a copy of its bytes. The system's reader is given no file that could keep it for ever.
class MemoryStorage {
public:
    explicit MemoryStorage(ByteSpan bytes) : memory_(bytes)
    {
        if (IsSoundCompoundFile(bytes))
            StgOpenStorageOnILockBytes(&memory_, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                       root_.Slot());
    }

    /// Null when the file did not open.
    IStorage* Root() const { return root_.Get(); }

    std::optional<ByteBlock> Commit() const
    {
        return SUCCEEDED(root_->Commit(STGC_DEFAULT)) ? std::optional(memory_.Bytes()) : std::nullopt;
    }

private:
    mutable MemoryLockBytes memory_;
    Reference<IStorage> root_;
};

Reference<IUnknown> NewCache()
{
    Reference<IUnknown> cache;
    CreateDataCache(nullptr, CLSID_NULL, IID_IUnknown, cache.UntypedSlot());
    return cache;
}

FORMATETC ContentAs(CLIPFORMAT format, TYMED medium)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, static_cast<DWORD>(medium)};
}

bool CachePresentation(IOleCache& cache, const Presentation& presentation)
{
    // The system reads a metafile's header before it looks at the size that it is given.
    if (presentation.metafile.size() < sizeof(METAHEADER))
        return false;

    FORMATETC format = ContentAs(CF_METAFILEPICT, TYMED_MFPICT);
    DWORD connection = 0;
    ScopedMetaFile metafile(
        SetMetaFileBitsEx(static_cast<UINT>(presentation.metafile.size()), presentation.metafile.data()));
    if (!metafile || FAILED(cache.Cache(&format, ADVFCACHE_FORCEBUILTIN, &connection)))
        return false;

    Medium medium;
    medium.hMetaFilePict = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, sizeof(METAFILEPICT));
    if (!medium.hMetaFilePict)
        return false;
    medium.tymed = TYMED_MFPICT;
    if (const Locked<METAFILEPICT> picture(medium.hMetaFilePict); picture.Get())
        *picture.Get() = {MM_ANISOTROPIC, presentation.width, presentation.height, metafile.release()};

    // The cache takes a copy, so that the medium has one owner whether the call succeeds or not.
    return SUCCEEDED(cache.SetData(&format, &medium, FALSE));
}

std::u16string ProgIdOf(const CLSID& classId)
{
    LPOLESTR text = nullptr;
    if (FAILED(ProgIDFromCLSID(classId, &text)) || !text)
        return {};
    const auto release = [](OLECHAR* block) { CoTaskMemFree(block); };
    const std::unique_ptr<OLECHAR, decltype(release)> owner(text);
    return {text, text + std::wcslen(text)};
}

ByteBlock CachedMetafile(IDataObject& cache)
{
    FORMATETC format = ContentAs(CF_METAFILEPICT, TYMED_MFPICT);
    Medium medium;
    if (FAILED(cache.GetData(&format, &medium)))
        return {};
    const Locked<METAFILEPICT> picture(medium.hMetaFilePict);
    if (!picture.Get())
        return {};
    return FetchBytes([&](UINT size, BYTE* buffer) { return GetMetaFileBitsEx(picture.Get()->hMF, size, buffer); });
}

ByteBlock CachedBitmap(IDataObject& cache)
{
    FORMATETC format = ContentAs(CF_DIB, TYMED_HGLOBAL);
    Medium medium;
    if (FAILED(cache.GetData(&format, &medium)))
        return {};
    const Locked<BYTE> bitmap(medium.hGlobal);
    return bitmap.Get() ? ByteBlock(bitmap.Get(), bitmap.Get() + GlobalSize(medium.hGlobal)) : ByteBlock();
}

} // namespace

std::optional<ByteBlock> AddPresentation(ByteSpan storage, const Presentation& presentation)
{
    const MemoryStorage file(storage);
    if (!file.Root())
        return std::nullopt;
    const auto cache = NewCache().As<IOleCache>(IID_IOleCache);
    const auto persistence = cache.As<IPersistStorage>(IID_IPersistStorage);
    if (!persistence || !CachePresentation(*cache.Get(), presentation) || FAILED(persistence->InitNew(file.Root())) ||
        FAILED(persistence->Save(file.Root(), FALSE)))
        return std::nullopt;
    return file.Commit();
}

std::optional<StorageFacts> InspectStorage(ByteSpan storage)
{
    const MemoryStorage file(storage);
    if (!file.Root())
        return std::nullopt;

    StorageFacts facts;
    if (STATSTG statistics{}; SUCCEEDED(file.Root()->Stat(&statistics, STATFLAG_NONAME))) {
        facts.classId = std::bit_cast<decltype(facts.classId)>(statistics.clsid);
        facts.progId = ProgIdOf(statistics.clsid);
    }

    const auto cache = NewCache().As<IDataObject>(IID_IDataObject);
    const auto persistence = cache.As<IPersistStorage>(IID_IPersistStorage);
    if (persistence && SUCCEEDED(persistence->Load(file.Root()))) {
        facts.metafile = CachedMetafile(*cache.Get());
        if (facts.metafile.empty())
            facts.bitmap = CachedBitmap(*cache.Get());
    }
    return facts;
}

} // namespace zk::platform
