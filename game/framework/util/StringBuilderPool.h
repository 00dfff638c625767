// Pooled text builders: Get, append, ReleaseAndToString. A builder starts with room for 4096
// characters and keeps what it grew to; a released one is emptied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/util/ObjectPool.h"

namespace game {

class StringBuilderPool {
public:
    using Builder = std::unique_ptr<std::string>;
    static constexpr int32_t POOL_CAPACITY_I = 8;
    static constexpr int32_t STRING_BUILDER_COUNT_I = 4096;

    static Builder Get();
    // An absent builder is ignored.
    static void Release(Builder InSb);
    // The whole text; the builder goes back afterwards. Throws std::invalid_argument for an
    // absent builder.
    static std::string ReleaseAndToString(Builder InSb);
    // InLength characters (UTF-16 code units) from InStartIndex. Throws std::out_of_range for a
    // range outside the text, before the builder goes back (the caller's builder is then lost
    // with it, not pooled).
    static std::string ReleaseAndToString(Builder InSb, int32_t InStartIndex, int32_t InLength);

    static int32_t CountAll();
    static int32_t CountInactive();

private:
    static ObjectPool<Builder>& Pool();
};

} // namespace game
