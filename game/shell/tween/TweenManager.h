// The driver of the game's own tweens: one every-frame hook steps every running tween by the
// scaled frame time. Adds and removes wait in pending lists applied at the start of each run, so
// the walk never changes while it runs. This is separate from the engine's tween layer
// (engine/tween): its own float arithmetic, its own eases and its own driver; the two never meet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Player.h"
#include "game/framework/core/Singleton.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class FrameHandler;

class TweenManager : public Singleton<TweenManager> {
public:
    ~TweenManager() override;

    // Hooks UpdateLogic on the frame; tweens registered before wait until the first run.
    void Initialize();
    void RegistTween(const std::shared_ptr<TweenBase>& t);
    void DisregistTween(const std::shared_ptr<TweenBase>& t);
    // One run: pending adds, pending removes, then one step of every running tween.
    void UpdateLogic();
    void DoTween(float deltaTime, const std::shared_ptr<TweenBase>& t);
    void StopAllTweens() { isPause_ = true; }
    void StartAllTweens() { isPause_ = false; }

    bool isPause() const { return isPause_; }
    float frameInterval() const { return frameInterval_; }
    const std::vector<std::shared_ptr<TweenBase>>& tweens() const { return tweens_; }

private:
    friend class Singleton<TweenManager>;
    TweenManager();
    void ApplyRemoves();

    FrameHandler* frameHandler_;
    engine::Player* owner_; // the player whose frame loop holds the hook
    bool isPause_ = false;
    float frameInterval_ = 0.0f;
    std::vector<std::shared_ptr<TweenBase>> tweens_;
    std::vector<std::shared_ptr<TweenBase>> toAddTweens_;
    std::vector<std::shared_ptr<TweenBase>> toRemoveTweens_;
};

} // namespace game
