/*
 * Loads and names the saved guide flag, accepting only text that is an integer in full.
 */
#include "game/meta/home/HomeGuideCtrl.h"

#include <charconv>

#include "game/framework/save/SaveKeys.h"

namespace game {

std::string HomeGuideCtrl::SaveContentKey() const {
    return SaveKeys::HOME_GUIDE_MODEL_DATA_KEY;
}

void HomeGuideCtrl::LoadProfile(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1" is accepted, but "1x" stops before its end and counts as unreadable.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        finished = 0;
        IsNeedSave = true;
        return;
    }
    finished = value;
}

} // namespace game
