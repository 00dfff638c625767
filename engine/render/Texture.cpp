/*
 * Turns PNG files, PNG bytes or plain colours into RGBA8 pixels in memory, bottom row first. Both
 * PNG routes end in one helper that converts the decoded surface, flips it and stores it. Accepted
 * pixel writes raise the texture's version while its id stays the same, so the holder of a copy
 * can tell when that copy is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {
// Atomic, so textures made on different threads still get distinct ids; the first one is 1.
std::atomic<uint64_t> g_nextTextureId{1};

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
// cut to 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Takes ownership of the surface and frees it on both outcomes of the conversion. A null surface
// means decoding failed, so callers can pass a loader's result straight in.
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* loaded, std::string name, std::string* error) {
    if (loaded == nullptr) {
        if (error != nullptr) *error = IMG_GetError();
        return nullptr;
    }
    // The format names a packed 32-bit value; on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    const int32_t w = rgba->w, h = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Flip so row 0 is the bottom, as the GPU samples it.
    for (int32_t y = 0; y < h; ++y) {
        // Rows are copied one at a time because pitch may be larger than w * 4. With h = 3, source
        // row 0 lands in row 2.
        std::memcpy(&pixels[static_cast<size_t>(h - 1 - y) * w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    auto tex = std::make_shared<Texture2D>(w, h, std::move(name));
    tex->SetPixels(std::move(pixels), w, h);
    return tex;
}
} // namespace

Texture::Texture(std::string name, int32_t width, int32_t height)
    : name_(std::move(name)), width_(width), height_(height), id_(g_nextTextureId.fetch_add(1)) {}

// Negative sizes count as 0, and the 255 fill makes a new texture opaque white.
Texture2D::Texture2D(int32_t width, int32_t height, std::string name)
    : Texture(std::move(name), std::max(0, width), std::max(0, height)),
      pixels_(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4, 255) {}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path, std::string* error) {
    return FromSurface(IMG_Load(path.c_str()), path, error);
}

std::shared_ptr<Texture2D> Texture2D::FromPngBytes(const std::vector<uint8_t>& bytes, std::string name,
                                                   std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_image, which closes it whether or not decoding succeeds.
    return FromSurface(rw == nullptr ? nullptr : IMG_Load_RW(rw, 1), std::move(name), error);
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& color) {
    auto tex = std::make_shared<Texture2D>(1, 1, "Solid");
    tex->SetPixel(0, 0, color);
    return tex;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = Solid(Color::white());
    return white;
}

void Texture2D::SetPixels(std::vector<uint8_t> rgba, int32_t width, int32_t height) {
    // A buffer that does not fit the size is ignored, leaving picture and version as they were; 2
    // x 2 needs exactly 16 bytes.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return;
    pixels_ = std::move(rgba);
    Resize(width, height);
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    // Must precede the clamps, whose upper bound would be -1 for an empty texture. Otherwise
    // coordinates outside read the nearest edge pixel, unlike SetPixel, which ignores them.
    if (width() == 0 || height() == 0) return Color::clear();
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width() + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int32_t x, int32_t y, const Color& c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width() + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    Touch();
}

} // namespace engine
