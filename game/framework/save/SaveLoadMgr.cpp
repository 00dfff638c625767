/*
 * Keeps an ordered list of keys and controllers and writes the dirty ones to PrefsUtil: all at
 * once on pause or quit, at once when one controller asks, or spread over frames by a run that a
 * timer starts. Each of these ways passes through WriteController and ends with PrefsUtil::Save.
 * The list holds plain pointers and owns nothing, so a controller has to leave it before it is
 * destroyed. Initialize connects the events and the timer, and OnDestroy disconnects them.
 */
#include "game/framework/save/SaveLoadMgr.h"

#include <algorithm>

#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {

void SaveLoadMgr::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    const auto save = engine::Action<>::Bind<&SaveLoadMgr::HighPrioritySave>(this);
    AppEventHub::Instance().Register(AppEvent::OnAppPause, save, 1);
    AppEventHub::Instance().Register(AppEvent::OnAppQuit, save, 1);
    frameHandler_ = FrameHandler::Get();
    frameHandler_->RegisterUpdateTimeIntervalAction(DETECTION_INTERVAL_F,
                                                    engine::Action<>::Bind<&SaveLoadMgr::ForeachSave>(this));
}

void SaveLoadMgr::RegistAutoSave(ISaveInterface* InSaveInterface) {
    if (InSaveInterface == nullptr) return;
    const std::string key = InSaveInterface->SaveContentKey();
    // A controller with an empty key is not entered, so the pause and periodic saves pass it by,
    // but it is still given a record below.
    if (!key.empty()) {
        const auto it = std::find_if(allSaveInterfaces_.begin(), allSaveInterfaces_.end(),
                                     [&](const auto& entry) { return entry.first == key; });
        if (it != allSaveInterfaces_.end()) {
            it->second = InSaveInterface;
        } else {
            allSaveInterfaces_.emplace_back(key, InSaveInterface);
        }
    }
    // An absent record and one that cannot be unscrambled both arrive as the empty text, so the
    // controller cannot tell them apart.
    InSaveInterface->RecoverSaveData(PrefsUtil::GetString(key, ""));
}

void SaveLoadMgr::UnregistAutoSave(ISaveInterface* InSaveInterface) {
    if (InSaveInterface == nullptr) return;
    const std::string key = InSaveInterface->SaveContentKey();
    if (key.empty()) return;
    // Removal goes by key, so a controller that was already replaced removes its successor's
    // entry. ForgetController compares pointers and leaves the successor in place.
    std::erase_if(allSaveInterfaces_, [&](const auto& entry) { return entry.first == key; });
}

void SaveLoadMgr::UnregistAllSaveDelegate() {
    allSaveInterfaces_.clear();
}

void SaveLoadMgr::ForgetController(const ISaveInterface* InSaveInterface) {
    std::erase_if(allSaveInterfaces_, [&](const auto& entry) { return entry.second == InSaveInterface; });
}

void SaveLoadMgr::HighPrioritySave() {
    // Comes first so that whatever the subscribers change and mark dirty is still written by this
    // save.
    BeforeSaveAll();
    WriteAllDirty();
    PrefsUtil::Save();
}

void SaveLoadMgr::SaveWithAllDirty(ISaveInterface& InFirst) {
    std::vector<const ISaveInterface*> failed;
    // A failed first controller is passed on, so that WriteAllDirty does not try it again and log
    // a second error for the same save.
    if (InFirst.GetIsNeedSave() && !WriteController(InFirst)) failed.push_back(&InFirst);
    WriteAllDirty(failed);
    PrefsUtil::Save();
}

void SaveLoadMgr::WriteAllDirty(const std::vector<const ISaveInterface*>& InFailed) {
    for (size_t i = 0; i < allSaveInterfaces_.size(); ++i) {
        ISaveInterface* controller = allSaveInterfaces_[i].second;
        if (!controller->GetIsNeedSave() || std::find(InFailed.begin(), InFailed.end(), controller) != InFailed.end())
            continue;
        WriteController(*controller);
    }
}

void SaveLoadMgr::SaveData(std::string_view key, std::string_view text) {
    PrefsUtil::SetString(key, text);
}

bool SaveLoadMgr::WriteController(ISaveInterface& controller) {
    const std::string key = controller.SaveContentKey();
    const auto content = controller.SaveContent();
    if (!content) {
        LogUtil::LogError("Error in SaveProfile of " + key +
                              ": no record was made, the stored record is kept",
                          LogModule::SaveLoadMgr);
        return false;
    }
    SaveData(key, *content);
    // Cleared only once the record is in the store. It reaches the disk with the next
    // PrefsUtil::Save.
    controller.SetIsNeedSave(false);
    return true;
}

void SaveLoadMgr::ForeachSave() {
    // A run takes a frame for each record it writes, and a second one beside it would walk the
    // same list.
    if (isPeriodicRunActive()) return;
    const bool anyDirty = std::any_of(allSaveInterfaces_.begin(), allSaveInterfaces_.end(),
                                      [](const auto& entry) { return entry.second->GetIsNeedSave(); });
    if (anyDirty) StartCoroutine(PeriodicSaveRun());
}

engine::Routine SaveLoadMgr::PeriodicSaveRun() {
    // The flag falls when the run ends in any way, also when it is stopped with its host, so a
    // later check can start a new run.
    struct Alive {
        // The run holds its own share of the flag, so clearing it works even if the manager is
        // gone first.
        std::shared_ptr<bool> flag;
        ~Alive() { *flag = false; }
    } const alive{periodicRunActive_};
    *alive.flag = true;
    BeforeSaveAll();
    std::vector<const ISaveInterface*> failed;
    // Walks by index because the list can change between frames. If an earlier entry is removed,
    // the rest move down and one may be passed over; the closing WriteAllDirty still picks it up
    // if it is dirty.
    for (size_t i = 0; i < allSaveInterfaces_.size(); ++i) {
        ISaveInterface* controller = allSaveInterfaces_[i].second;
        if (!controller->GetIsNeedSave()) continue;
        if (!WriteController(*controller)) failed.push_back(controller);
        // Reached only after an attempted write, so clean controllers cost no frame.
        co_await engine::NextFrame{};
    }
    // The walk took several frames; what changed meanwhile joins the flush, so the flush holds
    // one moment of every record (coins spent and the step they paid, say) and not a mix.
    WriteAllDirty(failed);
    PrefsUtil::Save();
}

void SaveLoadMgr::OnDestroy() {
    if (initialized_) {
        // UnRegister relies on a new Bind of the same method and object being equal to the one
        // given to Register.
        const auto save = engine::Action<>::Bind<&SaveLoadMgr::HighPrioritySave>(this);
        AppEventHub::Instance().UnRegister(AppEvent::OnAppPause, save);
        AppEventHub::Instance().UnRegister(AppEvent::OnAppQuit, save);
        if (frameHandler_ != nullptr) frameHandler_->Release();
        frameHandler_ = nullptr;
        initialized_ = false;
    }
    MonoSingleton::OnDestroy();
}

} // namespace game
