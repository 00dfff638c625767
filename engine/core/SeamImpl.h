// The definitions behind engine::Seam, for the one .cpp that completes the state type; it then
// writes HEXISLE_SEAM(Type); at namespace scope.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Seam.h"

namespace engine {

template <class T> std::unique_ptr<T>& SeamSlot() {
    static std::unique_ptr<T> slot = std::make_unique<T>();
    return slot;
}

template <class T> T& Seam<T>::Get() {
    return *SeamSlot<T>();
}

template <class T> void Seam<T>::Reset() {
    Replace(nullptr);
}

template <class T> void Seam<T>::Replace(std::unique_ptr<T> next) {
    std::unique_ptr<T> old = std::exchange(SeamSlot<T>(), next ? std::move(next) : std::make_unique<T>());
    old.reset();
}

} // namespace engine

#define HEXISLE_SEAM(T) template class engine::Seam<T>
