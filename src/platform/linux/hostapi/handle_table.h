// The live objects behind one kind of handle.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <optional>

namespace zk::hostapi {

/// Handles are numbers that are never used twice, so a stale or made-up one finds nothing. Safe on any thread.
template <class Object>
class HandleTable {
public:
    /// Null when memory is exhausted.
    void* Add(const Object& object) noexcept
    {
        const std::lock_guard lock(mutex_);
        try {
            void* handle = reinterpret_cast<void*>(++lastHandle_);
            objects_.emplace(handle, object);
            return handle;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    std::optional<Object> Find(void* handle) noexcept
    {
        std::optional<Object> found;
        Update(handle, [&](const Object& object) { found = object; });
        return found;
    }

    template <class Change>
    void Update(void* handle, Change change) noexcept
    {
        const std::lock_guard lock(mutex_);
        if (const auto entry = objects_.find(handle); entry != objects_.end())
            change(entry->second);
    }

    std::optional<Object> Remove(void* handle) noexcept
    {
        const std::lock_guard lock(mutex_);
        const auto entry = objects_.extract(handle);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

private:
    std::mutex mutex_;
    std::map<void*, Object> objects_;
    std::uintptr_t lastHandle_ = 0x10000; // Above every interface version, which travels in the same word.
};

} // namespace zk::hostapi
