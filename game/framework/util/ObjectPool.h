// A pool of reusable objects of one type: a stack of given-back objects, a creation function and
// two optional hooks. It never refuses: an empty pool makes a new object, and creating beyond the
// capacity writes an error line so that a leak shows up. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/framework/log/LogUtil.h"

namespace game {

// The error line of a pool that made more objects than its capacity.
inline void LogPoolExceeded(int32_t countAll, int32_t capacity) {
    LogUtil::LogErrorFormat(
        "The size of the object pool({0}) exceeds the initial size({1}). Please check the logic "
        "or modify the initial size of the object pool.",
        LogModule::PoolModule, countAll, capacity);
}

template <class T> class ObjectPool {
public:
    using CreateFunc = std::function<T()>;
    using Callback = std::function<void(T&)>;

    // A capacity of 8 or less is stored as 8; the stack reserves the capacity as asked.
    ObjectPool(int32_t InCapacity, CreateFunc InCreatFunc, Callback InOnGetCallback = {},
               Callback InOnReleaseCallback = {})
        : capacity_(InCapacity > 8 ? InCapacity : 8), createFunc_(std::move(InCreatFunc)),
          onGetCallback_(std::move(InOnGetCallback)), onReleaseCallback_(std::move(InOnReleaseCallback)) {
        if (!createFunc_) throw std::invalid_argument("Create func can not be null.");
        if (InCapacity > 0) pool_.reserve(static_cast<size_t>(InCapacity));
    }

    T Get() {
        T item = [this] {
            if (!pool_.empty()) {
                T top = std::move(pool_.back());
                pool_.pop_back();
                return top;
            }
            T made = createFunc_();
            ++countAll_;
            if (countAll_ > capacity_) {
                LogUtil::LogErrorFormat(
                    "The size of the object pool({0}) exceeds the initial size({1}). Please "
                    "check the logic or modify the initial size of the object pool.",
                    LogModule::PoolModule, countAll_, capacity_);
            }
            return made;
        }();
        if (onGetCallback_) onGetCallback_(item);
        return item;
    }

    // An absent object is ignored. The pool does not check where an object came from: giving one
    // back twice puts it on the stack twice.
    void Release(T InT) {
        if constexpr (requires(const T& t) { t == nullptr; }) {
            if (InT == nullptr) return;
        }
        if (onReleaseCallback_) onReleaseCallback_(InT);
        pool_.push_back(std::move(InT));
    }

    void Clear() { pool_.clear(); }

    int32_t capacity() const { return capacity_; }
    int32_t CountAll() const { return countAll_; }
    int32_t CountInactive() const { return static_cast<int32_t>(pool_.size()); }
    int32_t CountActive() const { return countAll_ - CountInactive(); }

private:
    int32_t capacity_;
    std::vector<T> pool_;
    CreateFunc createFunc_;
    Callback onGetCallback_;
    Callback onReleaseCallback_;
    int32_t countAll_ = 0;
};

} // namespace game
