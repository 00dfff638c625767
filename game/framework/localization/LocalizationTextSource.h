// Where the localisation files come from: the text of one asset of a bundle, or nothing when the
// bundle or the asset is missing. Start-up installs the bundle-backed source.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

using LocalizationTextSource =
    std::function<std::optional<std::string>(std::string_view bundleKey, std::string_view assetName)>;

} // namespace game
