/*
 * Keeps one shared pool of string buffers behind static calls. Get lends a builder, and both
 * ReleaseAndToString forms check it, take the text out and then hand it to Release. The text has
 * to be taken first, because a builder is cleared on its way back.
 */
#include "game/framework/util/StringBuilderPool.h"

#include <stdexcept>

#include "engine/text/TextEncoding.h"

namespace game {
namespace {
void RequireBuilder(const StringBuilderPool::Builder& sb) {
    if (!sb) {
        throw std::invalid_argument(
            "The objects returned to the object pool are already empty. Please ensure that "
            "all objects taken out from the object pool are returned to the object pool.");
    }
}
} // namespace

ObjectPool<StringBuilderPool::Builder>& StringBuilderPool::Pool() {
    // Built on the first call and shared by every later one.
    static ObjectPool<Builder> pool(
        POOL_CAPACITY_I,
        [] {
            auto sb = std::make_unique<std::string>();
            sb->reserve(STRING_BUILDER_COUNT_I);
            return sb;
        },
        {}, [](Builder& sb) { sb->clear(); });
    return pool;
}

StringBuilderPool::Builder StringBuilderPool::Get() {
    return Pool().Get();
}

void StringBuilderPool::Release(Builder InSb) {
    Pool().Release(std::move(InSb));
}

std::string StringBuilderPool::ReleaseAndToString(Builder InSb) {
    RequireBuilder(InSb);
    // Copied rather than moved, so the builder keeps its grown buffer for the next user.
    std::string text = *InSb;
    Release(std::move(InSb));
    return text;
}

std::string StringBuilderPool::ReleaseAndToString(Builder InSb, int32_t InStartIndex, int32_t InLength) {
    RequireBuilder(InSb);
    // Index and length count UTF-16 units, not bytes: "é" is two bytes here but one unit.
    const std::u16string units = engine::TextEncoding::Utf8ToUtf16(*InSb);
    // Negatives are refused before the casts, which would turn them into huge sizes. Start 3 with
    // length 0 on a three-unit text passes and gives "".
    if (InStartIndex < 0 || InLength < 0 ||
        static_cast<size_t>(InStartIndex) + static_cast<size_t>(InLength) > units.size()) {
        throw std::out_of_range("Index and length must refer to a location within the string.");
    }
    std::string text = engine::TextEncoding::Utf16ToUtf8(
        std::u16string_view(units).substr(static_cast<size_t>(InStartIndex), static_cast<size_t>(InLength)));
    Release(std::move(InSb));
    return text;
}

int32_t StringBuilderPool::CountAll() {
    return Pool().CountAll();
}
int32_t StringBuilderPool::CountInactive() {
    return Pool().CountInactive();
}

} // namespace game
