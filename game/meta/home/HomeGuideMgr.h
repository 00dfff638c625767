// The home guide's progress: finished once the player first pressed the finger target over the
// build button, or at a start-up past the guide's level; only a stored 1 counts as finished.
#pragma once

#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/meta/home/HomeGuideCtrl.h"

namespace game {

class HomeGuideMgr : public Singleton<HomeGuideMgr> {
public:
    void Initialize();
    void SetHomeGuideFinish();
    bool IsHomeGuideFinish() const { return ctrl_->finished == 1; }
    const HomeGuideCtrl& Ctrl() const { return *ctrl_; }

private:
    friend class Singleton<HomeGuideMgr>;
    HomeGuideMgr() : ctrl_(BaseSaveCtrl::Create<HomeGuideCtrl>()) {}
    std::unique_ptr<HomeGuideCtrl> ctrl_;
};

} // namespace game
