#include "game/meta/home/HomeGuideMgr.h"

#include "game/coreplay/level/CoreplayMgr.h"

namespace game {

void HomeGuideMgr::Initialize() {
    if (ctrl_->finished == 0 && CoreplayMgr::Instance().IsHomeGuideFinished()) {
        ctrl_->finished = 1;
        ctrl_->IsNeedSave = true;
    }
}

} // namespace game
