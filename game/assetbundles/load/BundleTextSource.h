// The localisation files' source on the bundle layer: one text asset of a packed local bundle,
// read synchronously through the local bundle manager, the bundle given back at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class BundleTextSource {
public:
    // The asset's text; empty when the bundle or the asset is missing.
    static std::optional<std::string> Load(std::string_view bundleKey, std::string_view assetName);
    // Makes it the localisation manager's source (a start-up step).
    static void Install();
};

} // namespace game
