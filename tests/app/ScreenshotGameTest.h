// The picture tests of whole screens: the game at quarter size on the software rasteriser, screens
// opened and closed through the UI manager's queue, each frame compared with its kept reference.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/core/testing/GameTestFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/testing/RenderTest.h"
#include "game/shell/ui/UIManager.h"

namespace testsupport {

class ScreenshotGameTest : public GameTest {
protected:
    ScreenshotGameTest() {
        options_.render = game::RenderMode::Headless;
        options_.requireDrawing = true;
        options_.screenWidth = 270;
        options_.screenHeight = 480;
    }
    void Shot(const std::string& name) {
        engine::PixelData pixels;
        ASSERT_TRUE(app_->player().System<engine::RenderSystem>().ReadScreen(pixels));
        ExpectPixels(name, pixels);
    }
    // Opens the screen and lets its opening motion settle for the given frames.
    void Open(game::UIView view, game::UIParam param = {}, int settleFrames = 20) {
        game::UIManager::Instance()->Open(view, game::UIView::None, std::move(param));
        ASSERT_TRUE(FramesUntil([view] { return Shown(view); })) << game::UIViewUtil::Name(view);
        Frames(settleFrames);
    }
    void Close(game::UIView view) {
        game::UIManager::Instance()->Close(view);
        ASSERT_TRUE(FramesUntil([view] {
            return !game::UIManager::Instance()->CheckUIExist(view) && !game::UIManager::Instance()->IsBlock();
        }));
    }
};

} // namespace testsupport
