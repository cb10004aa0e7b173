// What the SAX core calls at the start or the end of an element.
#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>

namespace zk {

/// A call held by value, without allocation: `{this, &Reader::OnChild}`, or a lambda with a few trivial captures
/// such as `[this, &line] { OnLineChild(line); }`, which is how a reader tells its handlers what they are filling.
class Handler {
public:
    /// No call.
    Handler() = default;

    template <class Object, class Owner>
    Handler(Object* object, void (Owner::*method)()) : Handler([object, method] { (object->*method)(); })
    {
    }

    template <class Call>
    requires(!std::same_as<Call, Handler> && std::invocable<const Call&>) Handler(Call call)
        : invoke_([](const void* stored) { (*static_cast<const Call*>(stored))(); })
    {
        static_assert(std::is_trivially_copyable_v<Call>, "capture only pointers, references and numbers");
        static_assert(sizeof(Call) <= sizeof(storage_), "capture less");
        static_assert(kAlignment % alignof(Call) == 0);
        new (storage_) Call(call);
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    void operator()() const { invoke_(storage_); }

private:
    static constexpr std::size_t kAlignment = 8;

    alignas(kAlignment) std::byte storage_[4 * sizeof(void*)]{};
    void (*invoke_)(const void*) = nullptr;
};

} // namespace zk
