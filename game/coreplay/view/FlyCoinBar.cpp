/*
 * Turns a coin hit into a number that climbs on a text. The component listens for CoinFlyHit from
 * Awake to OnDestroy; PlayMore starts the hit clip and stores the two numbers, and Update then
 * rewrites the text until the time is up. UpdateCoinNum sets the number directly, without a count.
 */
#include "game/coreplay/view/FlyCoinBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/shell/events/GameEventHub.h"

namespace game {

void FlyCoinBar::Awake() {
    GameEventHub::Instance().Register(GameEvent::CoinFlyHit,
                                      engine::Action<int32_t, int32_t>::Bind<&FlyCoinBar::PlayMore>(this), 0);
    listening_ = true;
}

void FlyCoinBar::OnDestroy() {
    // Unregisters only what Awake registered, with a binding built from the same method and
    // object.
    if (!listening_) return;
    GameEventHub::Instance().UnRegister(GameEvent::CoinFlyHit,
                                        engine::Action<int32_t, int32_t>::Bind<&FlyCoinBar::PlayMore>(this));
    listening_ = false;
}

void FlyCoinBar::UpdateCoinNum(int32_t InNum) {
    if (InNum < 0) return;
    ShowCount(InNum);
}

void FlyCoinBar::ShowCount(int32_t InNum) {
    if (m_CountText) m_CountText->SetText(std::to_string(InNum));
}

void FlyCoinBar::PlayOne() {
    if (m_HitAni) m_HitAni->Play(HitOneAniName);
}

void FlyCoinBar::PlayMore(int32_t InAddNum, int32_t InBeforeNum) {
    if (m_HitAni) m_HitAni->Play(HitMoreAniName);
    // A new hit restarts the count from its own numbers.
    counting_ = false;
    StartRefreshItemCountAnimation(InAddNum, InBeforeNum);
}

void FlyCoinBar::StartRefreshItemCountAnimation(int32_t InAddNum, int32_t InBeforeNum) {
    addNum_ = InAddNum;
    beforeNum_ = InBeforeNum;
    elapsed_ = 0.0f;
    counting_ = true;
}

void FlyCoinBar::Update() {
    if (!counting_) return;
    // Tested before time is added, so the frame that reaches the full time still draws through the
    // clamp below and the next one ends the count.
    if (elapsed_ >= COUNT_UP_SECONDS_F) {
        ShowCount(beforeNum_ + addNum_);
        counting_ = false;
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    // Adding 40 to 100, at 0.25 s part is 0.5 and the text shows 120.
    const float part = std::min(1.0f, std::max(0.0f, elapsed_ / COUNT_UP_SECONDS_F));
    ShowCount(beforeNum_ + static_cast<int32_t>(std::floor(part * static_cast<float>(addNum_))));
}

void FlyCoinBar::RegisterType() {
    engine::TypeRegistry::Register<FlyCoinBar>("FlyCoinBar")
        .Reference("m_CountText", &FlyCoinBar::m_CountText)
        .Reference("m_HitAni", &FlyCoinBar::m_HitAni);
}

} // namespace game
