/*
 * Posts the attribution data as a sign-up and stores the user id from the answer. CheckToRegister
 * decides whether to post, DoRegist sends what BuildBody collects from AfConversionMgr, and
 * CheckSaveRegistSuccessData vets the reply. The stored id is both the result and the switch: once
 * it exists, a plain start no longer signs up and no answer can replace it.
 */
#include "game/services/backend/RegistHelper.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/util/JsonText.h"
#include "game/services/backend/AfConversionMgr.h"

namespace game {
namespace {

// Walks the text one character at a time, taking the length from the lead byte and requiring the
// form 10xxxxxx of the bytes that follow. Empty text passes.
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0xC3 shifted right by 5 is 6, so two bytes; a stray 0x80 or a 0xFF matches no pattern
        // and gives 0.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Tested before the inner loop, so a character cut off by the end of the text is not read
        // past it.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace

void RegistHelper::CheckToRegister(RegisterReason registerType) {
    if (!PrivacyPolicyMgr::IsAgreePrivacyPolicy()) return;
    // Only a start is held back by a stored id; the attribution reasons still post, so the backend
    // hears of new data.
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
    return JsonText::Dump(body);
}

void RegistHelper::DoRegist() {
    HttpUtil::Instance().Post(BackendEndpoints::Url(BackendEndpoints::PATH_SIGNUP), BuildBody(), true,
                              [](const std::string& reply) { CheckSaveRegistSuccessData(reply); });
}

void RegistHelper::CheckSaveRegistSuccessData(const std::string& server_data) {
    // Asked again when the answer arrives, since an earlier sign-up may have stored an id in the
    // meantime.
    if (engine::PlayerPrefs::HasKey(KEY_USER_ID)) return;
    const nlohmann::json reply = nlohmann::json::parse(server_data, nullptr, false);
    if (!reply.is_object()) return;
    const auto it = reply.find("userId");
    // An object or a list names no player, and writing one out as text recurses once per level.
    if (it == reply.end() || it->is_null() || it->is_structured()) return;
    // A number is stored as its text, 12345 as "12345".
    const std::string id = it->is_string() ? it->get<std::string>() : it->dump();
    // An empty id would stop every later sign-up while the backend never named the player; an id
    // is a short text, and anything else is not stored for good.
    if (id.empty()) return;
    // The size is tested first, so an overlong text is never scanned, and the log names its length
    // instead of its content.
    if (id.size() > MAX_USER_ID_BYTES || !IsUtf8(id)) {
        LogUtil::LogError("RegistHelper: the sign-up answer's userId is not a short text id (" + std::to_string(id.size()) +
                              " bytes); nothing stored",
                          LogModule::Register);
        return;
    }
    engine::PlayerPrefs::SetString(KEY_USER_ID, id);
    engine::PlayerPrefs::Save();
}

} // namespace game
