#include "game/shell/tween/TweenManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Time.h"
#include "game/framework/core/ClassName.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"

namespace game {

TweenManager::TweenManager() : frameHandler_(FrameHandler::Get()), owner_(engine::Player::Current()) {}

TweenManager::~TweenManager() {
    if (frameHandler_ != nullptr && owner_ != nullptr && engine::Player::Current() == owner_)
        frameHandler_->Release();
}

void TweenManager::Initialize() {
    frameHandler_->RegisterUpdateAction(engine::Action<>::Bind<&TweenManager::UpdateLogic>(this));
}

void TweenManager::RegistTween(const std::shared_ptr<TweenBase>& t) {
    toAddTweens_.push_back(t);
}

void TweenManager::DisregistTween(const std::shared_ptr<TweenBase>& t) {
    toRemoveTweens_.push_back(t);
}

void TweenManager::ApplyRemoves() {
    if (toRemoveTweens_.size() <= 4) {
        for (const auto& t : toRemoveTweens_) {
            auto it = std::find(tweens_.begin(), tweens_.end(), t);
            if (it != tweens_.end()) tweens_.erase(it);
        }
        return;
    }
    // Many at once (a frame where a crowd of tweens ends): one pass, each removal taking the first
    // occurrence still left, as removing them one by one would.
    std::unordered_map<const TweenBase*, int32_t> pending;
    for (const auto& t : toRemoveTweens_) ++pending[t.get()];
    std::erase_if(tweens_, [&](const std::shared_ptr<TweenBase>& t) {
        auto it = pending.find(t.get());
        if (it == pending.end() || it->second == 0) return false;
        --it->second;
        return true;
    });
}

void TweenManager::UpdateLogic() {
    if (!toAddTweens_.empty()) {
        tweens_.insert(tweens_.end(), toAddTweens_.begin(), toAddTweens_.end());
        toAddTweens_.clear();
    }
    if (!toRemoveTweens_.empty()) {
        ApplyRemoves();
        toRemoveTweens_.clear();
    }
    if (isPause_ || tweens_.empty()) return;
    frameInterval_ = engine::Time::deltaTime();
    // By index: the callbacks of a step may register or remove tweens, which only reach the
    // pending lists, so the list stays as it is during the walk.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenBase>& t = tweens_[i];
        if (t->IsCompleted()) {
            // Completed from outside the walk, or by an earlier tween's callback in this one.
            toRemoveTweens_.push_back(t);
            continue;
        }
        if (t->CheckDestroyed()) {
            toRemoveTweens_.push_back(t);
            const TweenBase& dead = *t;
            LogUtil::LogWarning("The object was destroyed when doTween:" + ShortClassName(typeid(dead)),
                                LogModule::UtilModule);
            continue;
        }
        DoTween(frameInterval_, t);
    }
}

void TweenManager::DoTween(float deltaTime, const std::shared_ptr<TweenBase>& t) {
    t->AccumulationTime(deltaTime);
    if (t->CheckComplete()) {
        t->DoComplete();
        toRemoveTweens_.push_back(t);
    } else {
        t->DoUpdate(t->GetCureentProgress());
    }
}

} // namespace game
