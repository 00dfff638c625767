/*
 * Reads the text of one asset from a bundle file on disk, opening and unloading the bundle within
 * a single call and giving nullopt when the bundle or the asset can't be loaded.
 */
#include "game/framework/localization/LocalizationTextSource.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace game {

std::optional<std::string> LocalizationTextSource::Load(std::string_view bundleKey,
                                                        std::string_view assetName) {
    const std::string root =
        packedDataFolder_.empty() ? engine::Resources::BuiltPackedDataFolder() : packedDataFolder_;
    // With root "data" and key "x" this gives "data/local/x.ab".
    const std::string path = root + "/local/" + std::string(bundleKey) + ".ab";
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path, 0, 12);
    if (!bundle) return std::nullopt;
    std::shared_ptr<engine::TextAsset> asset = bundle->LoadAsset<engine::TextAsset>(assetName);
    std::optional<std::string> text;
    if (asset) text = asset->text();
    // The text was copied into its own string above, so the result no longer needs the asset. A
    // missing asset takes this path too, which leaves the bundle unloaded either way.
    bundle->Unload(true);
    return text;
}

void LocalizationTextSource::SetPackedDataFolder(std::string folder) {
    packedDataFolder_ = std::move(folder);
}

void LocalizationTextSource::ResetForTests() {
    packedDataFolder_.clear();
}

} // namespace game
