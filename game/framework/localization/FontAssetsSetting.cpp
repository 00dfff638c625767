/*
 * Loads the font settings asset and turns its three font entries into engine fonts, looked up by
 * language. The new setting is completed locally and published only when every font was read, so
 * Options returns either a full setting or null.
 */
#include "game/framework/localization/FontAssetsSetting.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "game/framework/log/LogUtil.h"

namespace game {

namespace {

// {"name": ..., "faces": [{"file": path under the system font folder, "index": face}, ...]}
std::shared_ptr<engine::Font> ReadFont(const nlohmann::json& settings, const char* field) {
    // One malformed face rejects the whole font rather than being skipped. An absent index means
    // face 0, and an absent name is replaced by the field name.
    const auto it = settings.find(field);
    if (it == settings.end() || !it->is_object() || !it->contains("faces") || !(*it)["faces"].is_array())
        return nullptr;
    std::vector<engine::FontFace> faces;
    for (const nlohmann::json& face : (*it)["faces"]) {
        if (!face.is_object() || !face.contains("file") || !face["file"].is_string()) return nullptr;
        const std::string file = face["file"].get<std::string>();
        // Faces come from the system font folder only.
        if (!engine::IsPlainRelativePath(file)) return nullptr;
        const int32_t index =
            face.contains("index") && face["index"].is_number_integer() ? face["index"].get<int32_t>() : 0;
        faces.push_back({engine::Font::SystemFontFolder() + "/" + file, index});
    }
    if (faces.empty()) return nullptr;
    const std::string name =
        it->contains("name") && (*it)["name"].is_string() ? (*it)["name"].get<std::string>() : field;
    return std::make_shared<engine::Font>(name, std::move(faces));
}

} // namespace

struct FontAssetsSetting::State {
    std::unique_ptr<FontAssetsSetting> options;
};

std::unique_ptr<FontAssetsSetting>& FontAssetsSetting::Held() {
    return engine::Seam<State>::Get().options;
}

void FontAssetsSetting::Initilize() {
    // The old setting goes first, so a failed reload leaves null instead of outdated fonts.
    // Pointers obtained from Options before this call are no longer valid.
    Held().reset();
    const std::string path = std::string(SETTINGS_FOLDER_S) + "/" + SETTINGS_INSTANCE_NAME_S;
    const engine::ScriptableSettings* asset = engine::Resources::Load<engine::ScriptableSettings>(path);
    if (asset == nullptr) {
        LogUtil::LogError("Can not load the font settings " + path, LogModule::LocalizationModule);
        return;
    }
    auto setting = std::make_unique<FontAssetsSetting>();
    setting->EN_Font = ReadFont(asset->data(), "EN_Font");
    setting->CN_Font = ReadFont(asset->data(), "CN_Font");
    setting->DefaultFont = ReadFont(asset->data(), "DefaultFont");
    // All three are required, so GetFont on a published setting never returns null for the
    // languages entered below or for the default.
    if (!setting->EN_Font || !setting->CN_Font || !setting->DefaultFont) {
        LogUtil::LogError("The font settings " + path + " lack a font", LogModule::LocalizationModule);
        return;
    }
    setting->AllFontAssets[LocalizationType::en] = setting->EN_Font;
    setting->AllFontAssets[LocalizationType::zh_cn] = setting->CN_Font;
    Held() = std::move(setting);
}

// Null until Initilize has succeeded; the setting remains owned here.
FontAssetsSetting* FontAssetsSetting::Options() {
    return Held().get();
}

// English and zh_cn have their own entries; another type gets DefaultFont, unless an entry for it
// has been added to AllFontAssets.
std::shared_ptr<engine::Font> FontAssetsSetting::GetFont(LocalizationType type) const {
    const auto it = AllFontAssets.find(type);
    return it != AllFontAssets.end() ? it->second : DefaultFont;
}

} // namespace game

HEXISLE_SEAM(game::FontAssetsSetting::State);
