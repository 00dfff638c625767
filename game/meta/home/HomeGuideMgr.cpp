#include "game/meta/home/HomeGuideMgr.h"

#include "game/coreplay/level/CoreplayMgr.h"

namespace game {

void HomeGuideMgr::Initialize() {
    // Past the guide's level the guide is done, whatever was stored (a 2 is not done).
    if (CoreplayMgr::Instance().IsHomeGuideFinished()) SetHomeGuideFinish();
}

void HomeGuideMgr::SetHomeGuideFinish() {
    ctrl_->finished = 1;
    ctrl_->IsNeedSave = true;
}

} // namespace game
