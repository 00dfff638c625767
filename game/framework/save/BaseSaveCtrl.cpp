#include "game/framework/save/BaseSaveCtrl.h"

#include <exception>

#include "game/framework/save/SaveLoadMgr.h"

namespace game {

BaseSaveCtrl::~BaseSaveCtrl() {
    if (registered_ && SaveLoadMgr::HasInstance()) SaveLoadMgr::Instance()->ForgetController(this);
}

void BaseSaveCtrl::Register() {
    IsNeedSave = false;
    registered_ = true;
    SaveLoadMgr::Instance()->RegistAutoSave(this);
}

std::optional<std::string> BaseSaveCtrl::SaveContent() {
    try {
        std::string profile = GetSaveProfile();
        if (profile.empty()) return std::nullopt;
        return profile;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void BaseSaveCtrl::RecoverSaveData(std::string_view text) {
    IsNeedSave = false;
    LoadProfile(text);
}

void BaseSaveCtrl::ImmediateSave() {
    if (!IsNeedSave) return;
    SaveLoadMgr::Instance()->SaveWithAllDirty(*this);
}

bool BaseSaveCtrl::CheckKeyValid(std::string_view /*key*/) {
    return true;
}

} // namespace game
