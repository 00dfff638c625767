// Where the localisation files come from: one text asset of a packed local bundle, read
// synchronously, the bundle given back at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class LocalizationTextSource {
public:
    // The asset's text; empty when the bundle or the asset is missing.
    static std::optional<std::string> Load(std::string_view bundleKey, std::string_view assetName);

    // The packed-data folder the local bundles are read from: the build's own unless set.
    static void SetPackedDataFolder(std::string folder);
    static void ResetForTests();

private:
    static inline std::string packedDataFolder_;
};

} // namespace game
