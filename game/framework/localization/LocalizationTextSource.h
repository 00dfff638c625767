// Where the localisation files come from: one text asset of a packed local bundle, read
// synchronously through the local bundle manager, the bundle given back at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class LocalizationTextSource {
public:
    // The asset's text; empty when the bundle or the asset is missing.
    static std::optional<std::string> Load(std::string_view bundleKey, std::string_view assetName);
};

} // namespace game
