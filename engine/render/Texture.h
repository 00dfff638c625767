// Textures the renderer samples: the common base (size, filtering, wrapping, identity for the GPU
// copy) and Texture2D, an RGBA8 image held in memory, loaded from PNG or filled from code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    Texture(std::string name, int32_t width, int32_t height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) {
        filterMode_ = mode;
        ++version_;
    }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) {
        wrapMode_ = mode;
        ++version_;
    }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    virtual bool IsRenderTexture() const { return false; }

protected:
    void Resize(int32_t width, int32_t height) {
        width_ = width;
        height_ = height;
        ++version_;
    }
    void Touch() { ++version_; }

private:
    std::string name_;
    int32_t width_;
    int32_t height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    uint64_t id_;
    uint64_t version_ = 1;
};

class Texture2D final : public Texture {
public:
    Texture2D(int32_t width, int32_t height, std::string name = "Texture2D");

    // Reads a PNG (any colour type) into RGBA8; null and an error text when it cannot.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Texture2D> FromPngBytes(const std::vector<uint8_t>& bytes, std::string name,
                                                   std::string* error = nullptr);
    // A 1x1 texture of one colour; white is what untextured materials sample.
    static std::shared_ptr<Texture2D> Solid(const Color& color);
    static const std::shared_ptr<Texture2D>& whiteTexture();

    // Rows from the bottom up, 4 bytes per pixel.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels(std::vector<uint8_t> rgba, int32_t width, int32_t height);
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, const Color& c);
    // Uploads changes made with SetPixel.
    void Apply() { Touch(); }

private:
    std::vector<uint8_t> pixels_;
};

// PNG files of bundles read as textures.
template <> struct AssetTraits<Texture2D> {
    static constexpr const char* kAssetType = "Texture2D";
    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    static std::shared_ptr<Texture2D> FromBytes(std::string name, Bytes bytes, std::string& error) {
        return Texture2D::FromPngBytes(bytes, std::move(name), &error);
    }
};

} // namespace engine
