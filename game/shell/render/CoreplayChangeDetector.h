// Watches the puzzle's picture while a level is shown: every frame a 32 x 32 single-channel copy of
// the puzzle's render texture (or of the screen, where the puzzle draws straight to it) is read
// back without waiting for the GPU; after 60 unchanged readbacks in a row the frame rate drops
// from 120 to 60, and the first change raises it again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/RenderTexture.h"

namespace game {

class FrameHandler;

enum class IdleState : int32_t { None = 0, Idle = 1, NoIdle = 2 };

class CoreplayChangeDetector {
public:
    static constexpr int32_t IDLE_THRESHOLD = 60;
    static constexpr int32_t IDLE_FRAME_RATE = 60;
    static constexpr int32_t ACTIVE_FRAME_RATE = 120;

    CoreplayChangeDetector() = default;
    ~CoreplayChangeDetector();
    CoreplayChangeDetector(const CoreplayChangeDetector&) = delete;
    CoreplayChangeDetector& operator=(const CoreplayChangeDetector&) = delete;

    // False stops every detector from copying and reading back.
    static inline bool needCheck = true;

    // Without a texture the detector watches the screen.
    void Init(std::shared_ptr<engine::RenderTexture> InRT);
    void StartUpdate();
    void StopUpdate();
    void DoUpdate();
    void OnCompleteReadback(engine::AsyncGPUReadbackRequest& InRequest);

    IdleState isIdleFrameRate() const { return isIdleFrameRate_; }
    int32_t sameCount() const { return sameCount_; }
    const std::shared_ptr<engine::RenderTexture>& smallRT() const { return smallRT_; }

private:
    void SetFrameRate(int32_t InFrameRate, IdleState InState);

    std::weak_ptr<engine::RenderTexture> rt_;
    bool watchesScreen_ = false;
    const int32_t downsampleSize = 32;
    std::shared_ptr<engine::RenderTexture> smallRT_;
    std::vector<uint8_t> prevPixels;
    IdleState isIdleFrameRate_ = IdleState::None;
    int32_t sameCount_ = 0;
    FrameHandler* frameHandler = nullptr;
    // Readbacks still in flight end in this token's death once the detector is gone.
    std::shared_ptr<CoreplayChangeDetector*> alive_;
};

} // namespace game
