#include "game/services/backend/RegistHelper.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/HttpUtil.h"
#include "game/services/backend/AfConversionMgr.h"

namespace game {

void RegistHelper::CheckToRegister(RegisterReason registerType) {
    if (!PrivacyPolicyMgr::IsAgreePrivacyPolicy()) return;
    if (registerType == RegisterReason::Reboot && engine::PlayerPrefs::HasKey(KEY_USER_ID)) return;
    DoRegist();
}

std::string RegistHelper::BuildBody() {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    AfConversionMgr& conversion = AfConversionMgr::Instance();
    const std::string afcon = conversion.ConversionContent();
    const std::string apfuid = conversion.GetAppsflyerUID();
    if (!afcon.empty()) body["afcon"] = afcon;
    if (!apfuid.empty()) body["apfuid"] = apfuid;
    return body.dump();
}

void RegistHelper::DoRegist() {
    HttpUtil::Instance().Post(BackendEndpoints::Url(BackendEndpoints::PATH_SIGNUP), BuildBody(), true,
                              [](const std::string& reply) { CheckSaveRegistSuccessData(reply); });
}

void RegistHelper::CheckSaveRegistSuccessData(const std::string& server_data) {
    if (engine::PlayerPrefs::HasKey(KEY_USER_ID)) return;
    const nlohmann::json reply = nlohmann::json::parse(server_data, nullptr, false);
    if (!reply.is_object()) return;
    const auto it = reply.find("userId");
    // An object or a list names no player, and writing one out as text recurses once per level.
    if (it == reply.end() || it->is_null() || it->is_structured()) return;
    const std::string id = it->is_string() ? it->get<std::string>() : it->dump();
    // An empty id would stop every later sign-up while the backend never named the player.
    if (id.empty()) return;
    engine::PlayerPrefs::SetString(KEY_USER_ID, id);
    engine::PlayerPrefs::Save();
}

} // namespace game
