// Creates, tracks and releases the island mascots: one stands on the mascot point of the most
// recently built step of each island shown; the one of the island in view greets and answers taps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/meta/island/NailManMono.h"

namespace game {

class IslandNailManMgr {
public:
    static constexpr float HELLO_SOUND_DELAY_F = 0.3f;

    // Loads the mascot asset shipped with the game.
    void Init();
    // The mascot on the last point below curStep, or none (with a warning) when the scene has none.
    NailManMono* LoadNailMan(int32_t InCurStep, engine::Transform* InScene);
    NailManMono* CreateNailMan(engine::Transform* InParent);
    NailManMono* GetCurNailMan() const { return curNailMan.Get(); }
    void ClearCurNailMan() { curNailMan = nullptr; }
    void NailManDoHi();
    void NailManOnClick();
    void ReleaseOtherNailMan();
    void ReleasAllNailMan();
    void ReleaseNailManAB();

    std::shared_ptr<engine::Prefab> nailManGo;
    std::vector<engine::Ref<NailManMono>> nailManList;
    engine::Ref<NailManMono> curNailMan;
};

} // namespace game
