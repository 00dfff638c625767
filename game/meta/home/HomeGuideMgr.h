// The home guide's progress. Its least form: at start-up the guide counts as finished once the
// puzzle reports its level passed; the guide's panels come with the home page's island half.
#pragma once

#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/meta/home/HomeGuideCtrl.h"

namespace game {

class HomeGuideMgr : public Singleton<HomeGuideMgr> {
public:
    void Initialize();
    bool IsFinished() const { return ctrl_->finished != 0; }

private:
    friend class Singleton<HomeGuideMgr>;
    HomeGuideMgr() : ctrl_(BaseSaveCtrl::Create<HomeGuideCtrl>()) {}
    std::unique_ptr<HomeGuideCtrl> ctrl_;
};

} // namespace game
