// Render tests on the real GL path: a player drawing through a headless OpenGL context (Mesa's
// software rasteriser, no display), and screenshot checks against reference PNGs in testdata/.
// A failing check writes the new picture beside the reference ("NAME.actual.png").
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace testsupport {

// Compares a picture with testdata/<name>.png. With HEXISLE_UPDATE_SCREENSHOTS set, writes the
// reference instead; a mismatch writes the new picture beside it.
inline void ExpectPixels(const std::string& name, const engine::PixelData& actual, int32_t channelTolerance = 24,
                         double allowedFraction = 0.01) {
    const std::string reference = std::string(HEXISLE_TESTDATA) + "/" + name + ".png";
    const std::string beside = std::string(HEXISLE_TESTDATA) + "/" + name + ".actual.png";
    if (std::getenv("HEXISLE_UPDATE_SCREENSHOTS") != nullptr) {
        std::filesystem::create_directories(HEXISLE_TESTDATA);
        ASSERT_TRUE(engine::ScreenCapture::SavePng(actual, reference));
        return;
    }
    engine::PixelData expected;
    std::string error;
    if (!engine::ScreenCapture::LoadPng(reference, expected, &error)) {
        engine::ScreenCapture::SavePng(actual, beside);
        FAIL() << "no reference " << reference << " (" << error << "); the new picture is " << beside;
    }
    const engine::ImageDifference d = engine::ScreenCapture::Compare(actual, expected, channelTolerance);
    const bool same = d.sameSize && d.mismatchedFraction <= allowedFraction;
    if (!same) engine::ScreenCapture::SavePng(actual, beside);
    EXPECT_TRUE(same) << name << ": " << d.mismatchedFraction * 100 << "% of pixels differ (largest "
                      << d.largestChannelDifference << "); the new picture is " << beside;
    if (same) std::filesystem::remove(beside);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Seam<engine::Screen::State>::Reset();
        engine::Screen::SetSize(width_, height_);
        std::string error;
        context_ = engine::GLContext::CreateHeadless(error);
        ASSERT_NE(context_, nullptr) << error;
        player_ = std::make_unique<engine::Player>();
        render().SetBackend(std::make_unique<engine::GLBackend>());
    }
    void TearDown() override {
        player_.reset();
        context_.reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    // Call before SetUp runs (in the fixture's constructor) for another screen size.
    void UseScreenSize(int32_t w, int32_t h) {
        width_ = w;
        height_ = h;
    }

    engine::Player& player() { return *player_; }
    engine::RenderSystem& render() { return player_->System<engine::RenderSystem>(); }

    // Compares the last frame with testdata/<name>.png. With HEXISLE_UPDATE_SCREENSHOTS set, writes
    // the reference instead.
    void ExpectScreenshot(const std::string& name, int32_t channelTolerance = 24,
                          double allowedFraction = 0.01) {
        engine::PixelData actual;
        ASSERT_TRUE(render().ReadScreen(actual)) << "nothing was drawn";
        ExpectPixels(name, actual, channelTolerance, allowedFraction);
    }

    void ExpectPixels(const std::string& name, const engine::PixelData& actual, int32_t channelTolerance = 24,
                      double allowedFraction = 0.01) {
        testsupport::ExpectPixels(name, actual, channelTolerance, allowedFraction);
    }

    // The colour of one screen pixel of the last frame (x, y from the bottom left).
    engine::Color PixelAt(int32_t x, int32_t y) {
        engine::PixelData p;
        if (!render().ReadScreen(p) || x < 0 || y < 0 || x >= p.width || y >= p.height)
            return engine::Color::clear();
        const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
        return engine::Color::FromBytes(c[0], c[1], c[2], c[3]);
    }

private:
    int32_t width_ = 160;
    int32_t height_ = 120;
    std::unique_ptr<engine::GLContext> context_;
    std::unique_ptr<engine::Player> player_;
};

} // namespace testsupport
