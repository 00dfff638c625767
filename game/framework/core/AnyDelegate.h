// A handler of any signature, kept inline (no allocation): an engine::Action<A...> together with
// the identity of its signature, so one list can hold handlers of several signatures and a caller
// can pick exactly the ones of its own.
#pragma once

#include <cstddef>
#include <new>

#include "engine/core/Action.h"

namespace game {

class AnyDelegate {
public:
    AnyDelegate() = default;
    template <class... A> explicit AnyDelegate(const engine::Action<A...>& action) {
        static_assert(sizeof(engine::Action<A...>) <= kSize && alignof(engine::Action<A...>) <= kAlign);
        if (!action) return;
        new (storage_) engine::Action<A...>(action);
        ops_ = &kOps<A...>;
    }
    AnyDelegate(const AnyDelegate& other) { CopyFrom(other); }
    AnyDelegate& operator=(const AnyDelegate& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    ~AnyDelegate() { Reset(); }

    // The action when its signature is exactly A..., else null.
    template <class... A> const engine::Action<A...>* As() const {
        if (ops_ != &kOps<A...>) return nullptr;
        return std::launder(reinterpret_cast<const engine::Action<A...>*>(storage_));
    }

    explicit operator bool() const { return ops_ != nullptr; }
    void Reset() {
        if (ops_ != nullptr) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    // Equal when both have the same signature and their actions are equal (same target and function).
    friend bool operator==(const AnyDelegate& a, const AnyDelegate& b) {
        if (a.ops_ != b.ops_) return false;
        return a.ops_ == nullptr || a.ops_->equal(a.storage_, b.storage_);
    }

private:
    static constexpr size_t kSize = sizeof(engine::Action<>);
    static constexpr size_t kAlign = alignof(engine::Action<>);
    struct Ops {
        void (*destroy)(void*);
        void (*copy)(void* to, const void* from);
        bool (*equal)(const void* a, const void* b);
    };
    template <class... A> static void DestroyAs(void* p) {
        using Act = engine::Action<A...>;
        std::launder(static_cast<Act*>(p))->~Act();
    }
    template <class... A> static void CopyAs(void* to, const void* from) {
        using Act = engine::Action<A...>;
        new (to) Act(*std::launder(static_cast<const Act*>(from)));
    }
    template <class... A> static bool EqualAs(const void* a, const void* b) {
        using Act = engine::Action<A...>;
        return *std::launder(static_cast<const Act*>(a)) == *std::launder(static_cast<const Act*>(b));
    }
    template <class... A> static constexpr Ops kOps{&DestroyAs<A...>, &CopyAs<A...>, &EqualAs<A...>};

    void CopyFrom(const AnyDelegate& other) {
        if (other.ops_ == nullptr) return;
        other.ops_->copy(storage_, other.storage_);
        ops_ = other.ops_;
    }

    const Ops* ops_ = nullptr;
    alignas(kAlign) std::byte storage_[kSize];
};

} // namespace game
