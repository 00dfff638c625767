// For tests: a fake in place of a port (or of any state held in engine::Seam), handed back so the
// test can set it up and read what it recorded; Seam<Port>::Reset() puts the port's own back.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Seam.h"

namespace testsupport {

template <class Port, class Fake = Port, class... Args> Fake& BindFake(Args&&... args) {
    auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
    Fake& bound = *fake;
    engine::Seam<Port>::Replace(std::move(fake));
    return bound;
}

} // namespace testsupport
