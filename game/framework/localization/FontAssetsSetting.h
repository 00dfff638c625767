// The fonts of the user interface by language: EN_Font for English, CN_Font for simplified
// Chinese and DefaultFont, which covers every other script of the game's languages. Each is a
// chain of system font faces tried in order. Loaded once from the built-in resources.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/shaping/Font.h"
#include "game/framework/localization/LocalizationType.h"

namespace game {

class FontAssetsSetting {
public:
    static constexpr const char* SETTINGS_FOLDER_S = "Settings";
    static constexpr const char* SETTINGS_INSTANCE_NAME_S = "FontAssetsSetting";

    std::shared_ptr<engine::Font> EN_Font;
    std::shared_ptr<engine::Font> CN_Font;
    std::shared_ptr<engine::Font> DefaultFont;
    std::unordered_map<LocalizationType, std::shared_ptr<engine::Font>> AllFontAssets;

    // Loads the settings asset and builds the language table; run once before the first scene.
    // A missing or broken asset leaves Options() empty, with an error line.
    static void Initilize();
    // The loaded instance, or null before Initilize or after it failed.
    static FontAssetsSetting* Options();
    // The loaded instance, in one object; a test starts afresh with
    // engine::Seam<game::FontAssetsSetting::State>::Reset().
    struct State;

    // The language's own font, else DefaultFont.
    std::shared_ptr<engine::Font> GetFont(LocalizationType type) const;

private:
    static std::unique_ptr<FontAssetsSetting>& Held();
};

} // namespace game
