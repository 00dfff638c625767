// Pictures of frames: saving the last frame (or any pixels) as PNG, loading PNGs back, and
// comparing two pictures with a per-channel tolerance, as the screenshot tests do.
#pragma once

#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

struct ImageDifference {
    bool sameSize = false;
    // Pixels whose largest channel difference is above the tolerance, as a fraction of all pixels.
    double mismatchedFraction = 1.0;
    int32_t largestChannelDifference = 255;
};

class ScreenCapture {
public:
    // Writes the current player's last frame; false with an error line when it cannot.
    static bool CaptureScreenshot(const std::string& path);
    static bool SavePng(const PixelData& pixels, const std::string& path, std::string* error = nullptr);
    static bool LoadPng(const std::string& path, PixelData& out, std::string* error = nullptr);
    static ImageDifference Compare(const PixelData& a, const PixelData& b, int32_t channelTolerance);
};

} // namespace engine
