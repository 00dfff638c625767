// A text or data file from a bundle or the built-in resources: its bytes and its text.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset final : public Asset {
public:
    static constexpr const char* kAssetType = "TextAsset";
    TextAsset(std::string name, Bytes bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    // Every file can be read as text or bytes.
    static bool Accepts(std::string_view) { return true; }
    static std::unique_ptr<TextAsset> FromBytes(std::string name, Bytes bytes, std::string&) {
        return std::make_unique<TextAsset>(std::move(name), std::move(bytes));
    }

    const Bytes& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    const char* AssetType() const override { return kAssetType; }

private:
    Bytes bytes_;
};

} // namespace engine
