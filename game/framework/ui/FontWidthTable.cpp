/*
 * Asks SDL_ttf for the metrics of the basic-plane characters a face provides and keeps their
 * advances in a map, then answers width queries from that map alone. The constructor also tracks
 * the largest advance, which both query methods use for a character not in the map, after logging
 * an error.
 */
#include "game/framework/ui/FontWidthTable.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/shaping/FontCache.h"
#include "engine/text/Format.h"
#include "engine/text/TextEncoding.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

std::string CharText(char16_t c) {
    return engine::TextEncoding::Utf16ToUtf8(std::u16string(1, c));
}

} // namespace

FontWidthTable::FontWidthTable(const engine::FontFace& InAsset, int32_t pointSize)
    : FontSize(static_cast<float>(pointSize)) {
    TTF_Font* face = engine::FontCache::Current().Get(InAsset, pointSize);
    // Without a face the table stays empty and MaxOfWidth 0, so a character looked up logs an
    // error and counts as 0.
    if (face == nullptr) return;
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and never
    // end the loop.
    for (uint32_t c = 1; c <= 0xFFFF; ++c) {
        // Surrogate units are halves of characters beyond the basic plane, never characters.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        if (!TTF_GlyphIsProvided32(face, c)) continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, c, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        const float width = static_cast<float>(advance);
        charWidthDict[static_cast<char16_t>(c)] = width;
        MaxOfWidth = std::max(MaxOfWidth, width);
        MaxOfHeight = std::max(MaxOfHeight, static_cast<float>(maxY - minY));
    }
}

float FontWidthTable::GetCharWidth(char16_t InCh) const {
    const auto it = charWidthDict.find(InCh);
    if (it != charWidthDict.end()) return it->second;
    LogUtil::LogError(engine::Format("3733:{0}", CharText(InCh)), LogModule::UIModule);
    return MaxOfWidth;
}

float FontWidthTable::CalcStrWidth(std::string_view InText) const {
    // Advances are simply added, so kerning between neighbours is not counted.
    float width = 0.0f;
    for (const char16_t unit : engine::TextEncoding::Utf8ToUtf16(InText)) {
        const auto it = charWidthDict.find(unit);
        if (it != charWidthDict.end()) {
            width += it->second;
            continue;
        }
        LogUtil::LogError(engine::Format("5239:{0}", CharText(unit)), LogModule::UIModule);
        width += MaxOfWidth;
    }
    return width;
}

} // namespace game
