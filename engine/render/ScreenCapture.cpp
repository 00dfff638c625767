/*
 * Moves pictures between the renderer's pixels, PNG files and a comparison. PixelData holds
 * tightly packed RGBA rows from the bottom up, while SDL surfaces run from the top down, so saving
 * and loading both reverse the rows and a round trip keeps the orientation. Failures come back as
 * false, with text in the error string if the caller gave one.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderSystem* rs = RenderSystem::Find();
    PixelData pixels;
    if (rs == nullptr || !rs->ReadScreen(pixels)) {
        Log::Error("No frame was drawn to capture into " + path);
        return false;
    }
    std::string error;
    if (!SavePng(pixels, path, &error)) {
        Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    return true;
}

bool ScreenCapture::SavePng(const PixelData& pixels, const std::string& path, std::string* error) {
    // The copy below trusts this size: a 2 x 3 picture must hold exactly 24 bytes.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        if (error != nullptr) *error = "no pixels";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(surface);
    const size_t row = static_cast<size_t>(pixels.width) * 4;
    for (int32_t y = 0; y < pixels.height; ++y) {
        // Surface row 0 takes the last source row, so with height 3 the order read is 2, 1, 0.
        // Destination rows step by pitch, which may exceed the row's bytes because of padding.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    &pixels.rgba[static_cast<size_t>(pixels.height - 1 - y) * row], row);
    }
    SDL_UnlockSurface(surface);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error != nullptr) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

bool ScreenCapture::LoadPng(const std::string& path, PixelData& out, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        if (error != nullptr) *error = IMG_GetError();
        return false;
    }
    // Files may be palettised or lack alpha, so the pixels are converted to four bytes each before
    // the row copy. `out` is first written after this succeeds, so a failed load leaves it
    // unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t row = static_cast<size_t>(out.width) * 4;
    out.rgba.resize(row * out.height);
    SDL_LockSurface(rgba);
    for (int32_t y = 0; y < out.height; ++y) {
        std::memcpy(&out.rgba[static_cast<size_t>(out.height - 1 - y) * row],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

ImageDifference ScreenCapture::Compare(const PixelData& a, const PixelData& b, int32_t channelTolerance) {
    ImageDifference d;
    d.sameSize = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    // Sizes that differ, or empty pictures, return the defaults: fraction 1.0 and difference 255.
    if (!d.sameSize || a.rgba.empty()) return d;
    size_t bad = 0;
    int32_t largest = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int32_t worst = 0;
        // Alpha is left out: the screen's alpha says nothing about what a player sees.
        for (size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int32_t(a.rgba[i + c]) - int32_t(b.rgba[i + c])));
        largest = std::max(largest, worst);
        // A pixel counts once, by its worst channel: differences of 2, 9 and 4 under a tolerance
        // of 8 make it one bad pixel. A difference equal to the tolerance passes.
        if (worst > channelTolerance) ++bad;
    }
    d.mismatchedFraction = static_cast<double>(bad) / static_cast<double>(a.rgba.size() / 4);
    d.largestChannelDifference = largest;
    return d;
}

} // namespace engine
