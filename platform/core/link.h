#pragma once
// A reference from one component to a single instance (the purse, a pool, the level
// controller): a weak handle that, whenever its target is gone or was never set, asks
// T::Instance() again. A link taken before its target existed, or kept while the target was
// removed and made anew, leads to the current instance; a target set by hand is kept for as
// long as it lives.

#include "platform/core/check.h"
#include "platform/core/handle.h"

#include <cstddef>
#include <type_traits>

namespace platform {

template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(T* target) : target_(target) {}

    T* get() const {
        if (T* target = target_.get()) return target;
        target_ = Ref<T>(std::remove_const_t<T>::Instance());
        return target_.get();
    }
    // For a target the design guarantees; test with `if (link)` or get() where it may be gone.
    T* operator->() const { return present(); }
    T& operator*() const { return *present(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* present() const {
        T* target = get();
        expect(target != nullptr, "a link used while no instance of its type exists");
        return target;
    }

    mutable Ref<T> target_;
};

}  // namespace platform
