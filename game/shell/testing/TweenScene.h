// A player stepped by a fake clock with the game's tween manager hooked on its frame, for the tests
// of the tween library and of what moves with it. The manager is dropped before the player.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "game/shell/tween/TweenManager.h"

namespace game {

class TweenScene : public ::testing::Test {
protected:
    TweenScene() {
        engine::Time::SetMaximumDeltaTime(10.0f);
        TweenManager::Instance().Initialize();
    }
    ~TweenScene() override { TweenManager::DestroySelf(); }

    void Step(double seconds) { player.Step(seconds); }
    void Steps(int32_t n, double seconds) { player.StepFrames(n, seconds); }
    engine::Transform* NewTransform(const char* name = "t") { return engine::GameObject::Create(name)->transform(); }

    engine::Player player;
};

} // namespace game
