/*
 * Creates the mascots that stand in island scenes, remembers the latest as the current one and
 * destroys the rest on request. LoadNailMan finds a point in the scene and CreateNailMan puts a
 * copy of the prefab under it, loading the prefab on first need. nailManList tracks the copies
 * through references that may turn null, so each use checks them.
 */
#include "game/meta/island/IslandNailManMgr.h"

#include "engine/core/GameObject.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/meta/island/IslandConst.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

void IslandNailManMgr::Init() {
    nailManGo = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::NailMan);
}

NailManMono* IslandNailManMgr::LoadNailMan(int32_t InCurStep, engine::Transform* InScene) {
    engine::Transform* parent = nullptr;
    // The last point found wins, so gaps are allowed: for step 4 with points at 0 and 2 only, the
    // mascot stands at 2.
    for (int32_t i = 0; i < InCurStep && InScene != nullptr; ++i)
        if (engine::Transform* point = InScene->Find(IslandConst::GetNailManPath(i))) parent = point;
    if (parent == nullptr) {
        LogUtil::LogWarningFormat("nail man parent not found stepid {0}", LogModule::Island, InCurStep);
        return nullptr;
    }
    // A failed creation makes the current mascot null, while a missing point returns earlier and
    // leaves the previous one current.
    curNailMan = CreateNailMan(parent);
    // Alone under its point it stands on the ground; sharing the point, it stands on ice.
    if (NailManMono* mono = curNailMan.Get()) mono->SetShadow(parent->childCount() != 1);
    return curNailMan.Get();
}

NailManMono* IslandNailManMgr::CreateNailMan(engine::Transform* InParent) {
    if (!nailManGo) Init();
    engine::GameObject* go = nailManGo ? engine::Instantiate(nailManGo.get(), InParent) : nullptr;
    NailManMono* mono = go != nullptr ? go->GetComponentInChildren<NailManMono>() : nullptr;
    if (mono == nullptr) {
        LogUtil::LogError("The mascot asset has no NailManMono", LogModule::Island);
        // The copy is already in the scene at this point, so it is destroyed to leave no object
        // that nailManList does not track.
        if (go != nullptr) engine::Destroy(go);
        return nullptr;
    }
    nailManList.push_back(mono);
    return mono;
}

void IslandNailManMgr::NailManDoHi() {
    NailManMono* mono = GetCurNailMan();
    if (mono == nullptr) return;
    TimerManager::Instance()->StartTrigger(
        HELLO_SOUND_DELAY_F, engine::Action<>([] { AudioManager::Instance()->PlaySound(SoundId::island_hello); }));
    mono->OnHi();
}

void IslandNailManMgr::NailManOnClick() {
    if (NailManMono* mono = GetCurNailMan()) mono->OnClick();
}

void IslandNailManMgr::ReleaseOtherNailMan() {
    for (const engine::Ref<NailManMono>& ref : nailManList) {
        NailManMono* mono = ref.Get();
        if (mono == nullptr || mono == curNailMan.Get()) continue;
        mono->StopAni();
        engine::Destroy(mono->gameObject());
    }
    // Entries are erased after the loop, since removing them inside it would upset the iteration.
    std::erase_if(nailManList, [](const engine::Ref<NailManMono>& ref) { return ref.Get() == nullptr; });
}

void IslandNailManMgr::ReleasAllNailMan() {
    for (const engine::Ref<NailManMono>& ref : nailManList) {
        if (NailManMono* mono = ref.Get()) {
            mono->StopAni();
            engine::Destroy(mono->gameObject());
        }
    }
    nailManList.clear();
    curNailMan = nullptr;
}

void IslandNailManMgr::ReleaseNailManAB() {
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::NailMan.key, false);
}

} // namespace game
