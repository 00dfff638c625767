// For tests of the UI: a player with an event system and a root canvas on a screen of a given
// size, the mouse as the one finger, and the rect transform of an object.
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"

namespace testsupport {

inline engine::RectTransform* Rt(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

class UITestScene : public ::testing::Test {
protected:
    explicit UITestScene(glm::ivec2 screen = {200, 400}) : screen_(screen) {}
    void SetUp() override {
        engine::Screen::SetSize(screen_.x, screen_.y);
        engine::Seam<engine::Input::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::UIObjects::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        player_.reset();
        engine::Seam<engine::Input::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
    }
    void Frame() { player_->Step(1.0 / 60.0); }
    // Press and release at a point, one frame each.
    void Tap(const glm::vec2& p) {
        engine::Input::ReportMousePosition(p);
        engine::Input::ReportMouseButton(0, true);
        Frame();
        engine::Input::ReportMouseButton(0, false);
        Frame();
    }

    glm::ivec2 screen_;
    std::unique_ptr<engine::Player> player_;
    engine::Canvas* canvas_ = nullptr;
};

} // namespace testsupport
