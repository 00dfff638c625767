// The general flyer, the coin burst and the coin counter: the flyer's curve, scale and turn, the
// burst's timing and its one hit, and the counter's count-up, restarted by the next hit and deaf
// once it is gone.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/coreplay/testing/BoardTestScene.h"
#include "game/coreplay/view/FlyCoinBar.h"
#include "game/coreplay/view/FlyCoins.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/coreplay/view/FlyObject.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

class FlyEffects : public ::testing::Test {
protected:
    engine::Transform* Mark(const char* name, const glm::vec3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    FlyObject* MakeFlyer() {
        engine::GameObject* go = engine::GameObject::Create("Flyer");
        auto* flyer = go->AddComponent<FlyObject>();
        flyer->m_MovePoint = Mark("Mover", {9, 9, 0});
        flyer->m_StartPoint = Mark("Start", {0, 0, 0});
        flyer->m_EndPoint = Mark("End", {4, 0, 0});
        flyer->m_ControlPointList = {engine::Ref<engine::Transform>(Mark("Control", {2, 4, 0}))};
        flyer->m_OriginScale = 0.5f;
        flyer->m_TargetScale = 1.5f;
        return flyer;
    }
    FlyCoinBar* MakeCounter(engine::Text*& text) {
        engine::GameObject* go = engine::UIObjects::Create("CoinBar", scene.canvas->transform());
        go->SetActive(false);
        text = go->AddComponent<engine::Text>();
        auto* bar = go->AddComponent<FlyCoinBar>();
        bar->m_CountText = text;
        go->SetActive(true);
        return bar;
    }

    testsupport::BoardTestScene scene;
};

TEST_F(FlyEffects, TheFlyerFollowsItsCurveAndScalesWithoutTurningUnlessAsked) {
    FlyObject* flyer = MakeFlyer();
    engine::Transform& mover = *flyer->m_MovePoint;
    mover.SetLocalEulerAngles({10, 20, 30});
    flyer->Play();
    EXPECT_EQ(mover.position(), glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(mover.localScale().x, 0.5f);
    scene.Frames(15); // half of the 0.5 s flight
    EXPECT_NEAR(
        glm::distance(mover.position(), FlyNutEffect::BezierPoint({0, 0, 0}, {4, 0, 0}, {{2, 4, 0}}, 0.5f)),
        0.0f, 1e-3f);
    EXPECT_NEAR(mover.localScale().x, 1.0f, 1e-3f);
    scene.Seconds(0.5);
    EXPECT_NEAR(glm::distance(mover.position(), glm::vec3(4, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(mover.localScale().x, 1.5f, 1e-4f);
    EXPECT_FALSE(flyer->IsPathRunning());
    const glm::vec3 euler = mover.localEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 30.0f, 1e-3f);

    // Put back: at the start mark, at scale 1.
    flyer->ResetMovePoint();
    EXPECT_EQ(mover.localPosition(), flyer->m_StartPoint->localPosition());
    EXPECT_FLOAT_EQ(mover.localScale().x, 1.0f);
}

TEST_F(FlyEffects, AFlyerAskedToTurnStartsAtItsOwnAngleAndEndsAtTheTarget) {
    FlyObject* flyer = MakeFlyer();
    flyer->m_UseRotationZ = true;
    flyer->m_OriginZRotation = -40.0f;
    flyer->m_TargetZRotation = {0, 0, 25};
    engine::Transform& mover = *flyer->m_MovePoint;
    flyer->Play();
    EXPECT_NEAR(mover.localEulerAngles().z, 320.0f, 1e-3f); // -40 degrees
    scene.Seconds(0.6);
    EXPECT_NEAR(mover.eulerAngles().z, 25.0f, 1e-2f);
    flyer->RecoverRotation();
    EXPECT_NEAR(mover.localEulerAngles().z, 320.0f, 1e-3f);

    // A second flight while the first is on its way follows the new curve only.
    flyer->Play();
    scene.Frames(6);
    flyer->m_EndPoint->SetPosition({-4, 0, 0});
    flyer->Play();
    scene.Seconds(0.6);
    EXPECT_NEAR(glm::distance(mover.position(), glm::vec3(-4, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(FlyEffects, TheCounterCountsUpForHalfASecondAfterACoinHit) {
    engine::Text* text = nullptr;
    FlyCoinBar* bar = MakeCounter(text);
    bar->UpdateCoinNum(100);
    EXPECT_EQ(text->text(), "100");
    bar->UpdateCoinNum(-1);
    EXPECT_EQ(text->text(), "100");

    GameEventHub::Instance().Trigger(GameEvent::CoinFlyHit, int32_t{40}, int32_t{100});
    double t = 0.0;
    for (int i = 0; i < 29; ++i) {
        scene.Frame();
        t += testsupport::BoardTestScene::kFrame;
        const int32_t shown = 100 + static_cast<int32_t>(std::floor(std::min(1.0, 2.0 * t) * 40.0 + 1e-6));
        EXPECT_EQ(text->text(), std::to_string(shown)) << "frame " << i;
    }
    scene.Frames(3);
    EXPECT_EQ(text->text(), "140");
    EXPECT_FALSE(bar->IsCounting());

    // A hit in the middle of a count starts again from its own number before.
    GameEventHub::Instance().Trigger(GameEvent::CoinFlyHit, int32_t{10}, int32_t{500});
    scene.Frames(10);
    GameEventHub::Instance().Trigger(GameEvent::CoinFlyHit, int32_t{20}, int32_t{140});
    scene.Frame();
    EXPECT_EQ(text->text(), std::to_string(140 + static_cast<int32_t>(std::floor(2.0 / 60.0 * 20.0))));
    scene.Seconds(0.6);
    EXPECT_EQ(text->text(), "160");

    // Gone, it no longer hears the hits.
    engine::DestroyImmediate(bar);
    GameEventHub::Instance().Trigger(GameEvent::CoinFlyHit, int32_t{5}, int32_t{1});
    scene.Seconds(0.6);
    EXPECT_EQ(text->text(), "160");
}

// Nine coins appear in pairs over 0.4 s and fly one every 0.0666 s; the first (coin 4) arrives
// 1.0 s after the start and reports the hit once; the label fades and hides, and the end action
// runs about 1.6 s after the start.
TEST_F(FlyEffects, TheCoinBurstReportsOneHitWhenItsFirstCoinArrives) {
    engine::GameObject* root = engine::UIObjects::Create("Coins", scene.canvas->transform());
    root->SetActive(false);
    auto* burst = root->AddComponent<FlyCoins>();
    engine::GameObject* label = engine::UIObjects::Create("Label", root->transform());
    auto* text = label->AddComponent<engine::Text>();
    burst->m_CountObj = label;
    burst->m_CountText = text;
    for (int32_t i = 0; i < FlyCoins::COIN_COUNT_I; ++i) {
        engine::GameObject* place = engine::UIObjects::Create("Place", root->transform());
        static_cast<engine::RectTransform*>(place->transform())->SetAnchoredPosition({i * 30.0f, 100.0f});
        engine::GameObject* coin = engine::UIObjects::Create("Coin", root->transform());
        coin->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        coin->SetActive(false);
        burst->m_ManyCoins.emplace_back(coin);
        burst->m_StartPoints.emplace_back(static_cast<engine::RectTransform*>(place->transform()));
    }
    label->SetActive(false);
    root->SetActive(true);

    std::vector<std::pair<int32_t, int32_t>> hits;
    GameEventHub::Instance().Register(
        GameEvent::CoinFlyHit,
        engine::Action<int32_t, int32_t>([&](int32_t a, int32_t o) { hits.emplace_back(a, o); }));
    int32_t ended = 0;
    const glm::vec3 end = scene.nutCounter->position();
    // A label is only ever set to a gain.
    text->SetText("+7");
    burst->SetCoinText(0);
    burst->SetCoinText(-3);
    EXPECT_EQ(text->text(), "+7");
    burst->FlyCoinPlay(end, 40, 100, [&] { ++ended; });
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(text->text(), "+40");
    scene.Frame();
    EXPECT_TRUE(burst->m_ManyCoins[0]->activeSelf());
    EXPECT_TRUE(burst->m_ManyCoins[2]->activeSelf());
    EXPECT_FALSE(burst->m_ManyCoins[8]->activeSelf());
    EXPECT_EQ(static_cast<engine::RectTransform*>(burst->m_ManyCoins[3]->transform())->anchoredPosition(),
              glm::vec2(90.0f, 100.0f));
    scene.Seconds(0.4);
    for (int32_t i = 0; i < FlyCoins::COIN_COUNT_I; ++i)
        EXPECT_TRUE(burst->m_ManyCoins[static_cast<size_t>(i)]->activeSelf()) << i;
    scene.Seconds(0.5); // 0.92 s in: the first coin is still on its way
    EXPECT_TRUE(hits.empty());
    scene.Seconds(0.15);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], std::make_pair(40, 100));
    EXPECT_FALSE(burst->m_ManyCoins[4]->activeSelf());
    scene.Seconds(0.45); // 1.5 s in
    EXPECT_EQ(ended, 0);
    scene.Seconds(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(label->activeSelf());
    scene.Seconds(1.0);
    EXPECT_EQ(hits.size(), 1u);
    for (int32_t i = 0; i < FlyCoins::COIN_COUNT_I; ++i)
        EXPECT_FALSE(burst->m_ManyCoins[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_NEAR(glm::distance(burst->m_ManyCoins[2]->transform()->position(), end), 0.0f, 1e-3f);
}

} // namespace
} // namespace game
