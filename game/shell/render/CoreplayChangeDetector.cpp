/*
 * Lowers the frame rate when the watched picture stands still and raises it when it moves. Init
 * prepares the small copy and the frame hook, and StartUpdate registers DoUpdate, which shrinks
 * the picture and asks for its pixels each frame. The answer arrives later in OnCompleteReadback,
 * which compares it with the previous one and sets the rate.
 */
#include "game/shell/render/CoreplayChangeDetector.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/core/GameManager.h"

namespace game {

CoreplayChangeDetector::~CoreplayChangeDetector() {
    // A callback that has already locked the token then finds null instead of a dead detector.
    if (alive_) *alive_ = nullptr;
    // The hook belongs to the player's loop; a detector outliving the player leaves it alone.
    if (frameHandler != nullptr && engine::Player::Current() != nullptr) frameHandler->Release();
}

void CoreplayChangeDetector::Init(std::shared_ptr<engine::RenderTexture> InRT) {
    smallRT_ = std::make_shared<engine::RenderTexture>(downsampleSize, downsampleSize, 0, engine::RenderTextureFormat::R8,
                                                       "CoreplayChangeSmallRT");
    // All zeros, so the first picture that is not blank counts as a change.
    prevPixels.assign(static_cast<size_t>(downsampleSize) * downsampleSize, 0);
    rt_ = InRT;
    // Kept apart from the weak reference, which looks the same for a texture that died and for
    // none given: the first skips the frame, the second watches the screen.
    watchesScreen_ = !InRT;
    if (!alive_) alive_ = std::make_shared<CoreplayChangeDetector*>(this);
    if (frameHandler == nullptr) frameHandler = FrameHandler::Get();
}

void CoreplayChangeDetector::StartUpdate() {
    // None matches neither rate, so the first readback sets one. The last pixels are kept across a
    // restart.
    isIdleFrameRate_ = IdleState::None;
    sameCount_ = 0;
    if (frameHandler != nullptr)
        frameHandler->RegisterUpdateAction(engine::Action<>::Bind<&CoreplayChangeDetector::DoUpdate>(this));
}

void CoreplayChangeDetector::StopUpdate() {
    if (frameHandler != nullptr && engine::Player::Current() != nullptr) frameHandler->UnregisterUpdateAction();
}

void CoreplayChangeDetector::DoUpdate() {
    if (!needCheck || !smallRT_) return;
    if (watchesScreen_) {
        engine::Graphics::BlitScreen(smallRT_);
    } else {
        const std::shared_ptr<engine::RenderTexture> rt = rt_.lock();
        if (!rt) return;
        engine::Graphics::Blit(rt, smallRT_);
    }
    std::weak_ptr<CoreplayChangeDetector*> token = alive_;
    engine::AsyncGPUReadback::Request(smallRT_, engine::Action<engine::AsyncGPUReadbackRequest&>(
                                                    [token](engine::AsyncGPUReadbackRequest& InRequest) {
                                                        const auto self = token.lock();
                                                        if (self && *self != nullptr) (*self)->OnCompleteReadback(InRequest);
                                                    }));
}

void CoreplayChangeDetector::OnCompleteReadback(engine::AsyncGPUReadbackRequest& InRequest) {
    // A failed readback neither counts as unchanged nor replaces the stored pixels.
    if (InRequest.hasError()) return;
    const std::vector<uint8_t>& pixels = InRequest.GetData();
    const size_t count = std::min(pixels.size(), prevPixels.size());
    const bool changed = !std::equal(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count),
                                     prevPixels.begin());
    if (changed) {
        sameCount_ = 0;
        if (isIdleFrameRate_ != IdleState::NoIdle) SetFrameRate(ACTIVE_FRAME_RATE, IdleState::NoIdle);
    } else {
        // The count stops at 60: the 59th equal readback leaves the rate alone, the 60th lowers
        // it.
        if (sameCount_ < IDLE_THRESHOLD) ++sameCount_;
        if (sameCount_ >= IDLE_THRESHOLD) {
            if (isIdleFrameRate_ != IdleState::Idle) SetFrameRate(IDLE_FRAME_RATE, IdleState::Idle);
        } else if (isIdleFrameRate_ != IdleState::NoIdle) {
            // Reached from None when the first readback after a restart shows no change: the rate
            // is 120 until the count is full.
            SetFrameRate(ACTIVE_FRAME_RATE, IdleState::NoIdle);
        }
    }
    std::copy_n(pixels.begin(), count, prevPixels.begin());
}

void CoreplayChangeDetector::SetFrameRate(int32_t InFrameRate, IdleState InState) {
    GameManager::Instance()->UpdateTargetFrameRate(InFrameRate);
    isIdleFrameRate_ = InState;
}

} // namespace game
