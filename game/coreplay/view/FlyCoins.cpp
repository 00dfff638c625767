/*
 * Runs a coin burst as one coroutine that starts tweens as it goes. FlyCoinPlay sets the label and
 * pops it up, then starts the routine, which puts the coins on their start points, shows them and
 * launches them at fixed intervals without waiting for arrivals. Only the first launch carries the
 * CoinFlyHit trigger, so the counter is told at most once per burst. The label fade and the end
 * callback follow the routine's own waits, not the coins' tweens.
 */
#include "game/coreplay/view/FlyCoins.h"

#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/time/WaitCache.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

// The coins that appear together, and the order they fly in; the first to fly reports the hit.
constexpr int32_t kShowOrder[][2] = {{0, 2}, {1, 7}, {4, 6}, {3, 5}};
constexpr int32_t kLastShown = 8;
// Coin 4 leads, so its arrival sends the hit; each index from 0 to 8 occurs once.
constexpr int32_t kFlyOrder[] = {4, 5, 6, 7, 3, 8, 1, 0, 2};
constexpr float kShowStep = 0.05f;
constexpr float kBeforeFlight = 0.2f;
constexpr float kFlyStep = 0.0666f;
constexpr float kDropDistance = 105.0f;

} // namespace

void FlyCoins::SetCoinText(int32_t InNum) {
    // A gain of zero or less leaves the text and its colour as they were.
    if (InNum <= 0 || !m_CountText) return;
    if (m_CountBind) {
        m_CountBind->ChangeFormatValue({std::to_string(InNum)});
    } else {
        m_CountText->SetText("+" + std::to_string(InNum));
    }
    // A previous burst fades this text to textColorZero, so the colour is put back before the
    // label is shown again.
    m_CountText->SetColor(textColor);
}

void FlyCoins::FlyCoinPlay(const glm::vec3& InEndPos, int32_t InAddNum, int32_t InBeforeNum,
                           engine::Action<> InEndAction) {
    SetCoinText(InAddNum);
    if (m_CountObj) {
        m_CountObj->SetActive(true);
        m_CountObj->transform()->SetLocalScale({0.3f, 0.3f, 0.0f});
        engine::Tweens::Scale(m_CountObj->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
    }
    StartCoroutine(FlyManyCoinFreedomAni(InEndPos, InAddNum, InBeforeNum, std::move(InEndAction)));
}

void FlyCoins::ShowCoin(int32_t InIndex) {
    if (InIndex >= static_cast<int32_t>(m_ManyCoins.size()) || !m_ManyCoins[static_cast<size_t>(InIndex)])
        return;
    engine::GameObject* coin = m_ManyCoins[static_cast<size_t>(InIndex)].Get();
    coin->SetActive(true);
    if (auto* image = coin->GetComponent<engine::Image>())
        engine::Tweens::Color(image, glm::vec4(1.0f), 0.1f);
}

// InEndPos is taken by value because the routine outlives the call that starts it: a reference
// could dangle after the first co_await.
engine::Routine FlyCoins::FlyManyCoinFreedomAni(glm::vec3 InEndPos, int32_t InAddNum, int32_t InBeforeNum,
                                                engine::Action<> InEndAction) {
    // A flight leaves its coin at the target, so coins go back to their start points here; the
    // shorter list sets the limit.
    for (size_t i = 0; i < m_ManyCoins.size() && i < m_StartPoints.size(); ++i) {
        auto* coin =
            m_ManyCoins[i] ? dynamic_cast<engine::RectTransform*>(m_ManyCoins[i]->transform()) : nullptr;
        if (coin != nullptr && m_StartPoints[i])
            coin->SetAnchoredPosition(m_StartPoints[i]->anchoredPosition());
    }
    for (const auto& pair : kShowOrder) {
        ShowCoin(pair[0]);
        ShowCoin(pair[1]);
        co_await WaitCache::ForSeconds(kShowStep);
    }
    ShowCoin(kLastShown);
    // Four pairs at 0.05 s and this 0.2 s put the first launch at about 0.4 s.
    co_await WaitCache::ForSeconds(kBeforeFlight);
    bool first = true;
    for (const int32_t index : kFlyOrder) {
        engine::Action<> onArrive;
        if (first) {
            onArrive = [InAddNum, InBeforeNum] {
                GameEventHub::Instance().Trigger(GameEvent::CoinFlyHit, InAddNum, InBeforeNum);
            };
            first = false;
        }
        ManyCoinsFreedomMoveAction(index, InEndPos, std::move(onArrive));
        co_await WaitCache::ForSeconds(kFlyStep);
    }
    // Nine steps of 0.0666 s have passed since the first launch, so this is about 1.0 s in, and
    // the last coins are still on their way.
    if (m_CountText) {
        engine::Ref<engine::GameObject> label = m_CountObj;
        engine::Tweens::Color(m_CountText.Get(),
                              glm::vec4(textColorZero.r, textColorZero.g, textColorZero.b, textColorZero.a),
                              0.2f)
            ->OnComplete([label] {
                if (label) label->SetActive(false);
            });
    }
    // A coin takes 0.2 s to drop and 0.4 s to fly. The last one leaves at about 0.93 s and lands
    // near 1.53 s, just before the end callback at about 1.6 s.
    co_await WaitCache::ForSeconds(0.6f);
    if (InEndAction) InEndAction();
}

void FlyCoins::ManyCoinsFreedomMoveAction(int32_t InIndex, const glm::vec3& InEndPos,
                                          engine::Action<> InOnArrive) {
    if (InIndex >= static_cast<int32_t>(m_ManyCoins.size()) || !m_ManyCoins[static_cast<size_t>(InIndex)])
        return;
    engine::Ref<engine::GameObject> coin = m_ManyCoins[static_cast<size_t>(InIndex)];
    auto* rect = dynamic_cast<engine::RectTransform*>(coin->transform());
    const float dropTo =
        (rect != nullptr ? rect->anchoredPosition().y : coin->transform()->localPosition().y) - kDropDistance;
    engine::Tweens::LocalMoveY(coin->transform(), dropTo, 0.2f)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([coin, InEndPos, InOnArrive] {
            // If the coin is gone by the end of its drop, neither the flight nor the arrival
            // callback follows.
            if (!coin) return;
            engine::Tweens::Move(coin->transform(), InEndPos, 0.4f)
                ->SetEase(engine::Ease::InQuad)
                .OnComplete([coin, InOnArrive] {
                    if (coin) coin->SetActive(false);
                    if (InOnArrive) InOnArrive();
                });
        });
}

void FlyCoins::RegisterType() {
    engine::TypeRegistry::Register<FlyCoins>("FlyCoins")
        .Reference("m_CountObj", &FlyCoins::m_CountObj)
        .Reference("m_CountText", &FlyCoins::m_CountText)
        .Reference("m_CountBind", &FlyCoins::m_CountBind)
        .ReferenceList("m_ManyCoins", &FlyCoins::m_ManyCoins)
        .ReferenceList("m_StartPoints", &FlyCoins::m_StartPoints);
}

} // namespace game
