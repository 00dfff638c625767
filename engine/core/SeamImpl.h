// The definitions behind engine::Seam, for the one .cpp that completes the state type; it then
// writes HEXISLE_SEAM(Type); at namespace scope, or HEXISLE_SEAM_KEPT(Type); for the host's state
// that outlives a run (see RunRegistry).
#pragma once

#include <memory>
#include <utility>

#include "engine/core/RunRegistry.h"
#include "engine/core/Seam.h"

namespace engine {

template <class T> std::unique_ptr<T>& SeamSlot() {
    static std::unique_ptr<T> slot;
    return slot;
}

// The run's end for one seam: the state goes; the next Get() makes it afresh.
template <class T> void SeamEnd() {
    std::unique_ptr<T> old = std::move(SeamSlot<T>());
    old.reset();
}

template <class T> T& Seam<T>::Get() {
    std::unique_ptr<T>& slot = SeamSlot<T>();
    if (!slot) Replace(nullptr);
    return *slot;
}

template <class T> void Seam<T>::Reset() {
    Replace(nullptr);
}

template <class T> void Seam<T>::Replace(std::unique_ptr<T> next) {
    std::unique_ptr<T> old = std::exchange(SeamSlot<T>(), next ? std::move(next) : std::make_unique<T>());
    RunRegistry::Enrol(&SeamEnd<T>);
    old.reset();
}

} // namespace engine

#define HEXISLE_SEAM(T) template class engine::Seam<T>
#define HEXISLE_SEAM_JOIN2(a, b) a##b
#define HEXISLE_SEAM_JOIN(a, b) HEXISLE_SEAM_JOIN2(a, b)
#define HEXISLE_SEAM_KEPT(T)                                                                         \
    template class engine::Seam<T>;                                                                  \
    [[maybe_unused]] static const bool HEXISLE_SEAM_JOIN(hexisleSeamKept, __LINE__) =               \
        engine::RunRegistry::Keep(&engine::SeamEnd<T>)
