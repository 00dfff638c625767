/*
 * Keeps one identity record in memory and mirrors it as JSON in the prefs. Init restores or
 * creates the record and then requests the advertising id; the answer updates the record and
 * stores it again. The advertising id is readable only while the tracking state is 1, and the
 * stored text obeys the same rule.
 */
#include "game/framework/device/UserIdInfo.h"

#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/SeamImpl.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {

struct UserIdInfo::State {
    UserIdInfo::Record record;
};

namespace {
UserIdInfo::Record& Current() {
    return engine::Seam<UserIdInfo::State>::Get().record;
}

// Parsing runs without exceptions, so broken text ends as no record. A member of the wrong type
// keeps its default, for example state 3, and only an empty GUID rejects the whole record.
std::optional<UserIdInfo::Record> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    UserIdInfo::Record r;
    const auto guid = j.find("UserGuid");
    const auto id = j.find("UserAdvertisingId");
    const auto state = j.find("UserAdvertisingTrackState");
    if (guid != j.end() && guid->is_string()) r.m_userGuid = guid->get<std::string>();
    if (id != j.end() && id->is_string()) r.m_userAdvertisingId = id->get<std::string>();
    if (state != j.end() && state->is_number_integer()) r.m_userAdvertisingTrackState = state->get<int32_t>();
    // A record without its GUID identifies nobody: it counts as no record.
    if (r.m_userGuid.empty()) return std::nullopt;
    return r;
}

void Store() {
    nlohmann::ordered_json j;
    // Read through the accessor, not the field: with "ad-1" held and state 2, an empty id is
    // written, while memory keeps "ad-1".
    j["UserAdvertisingId"] = UserIdInfo::UserAdvertisingId();
    j["UserAdvertisingTrackState"] = Current().m_userAdvertisingTrackState;
    j["UserGuid"] = Current().m_userGuid;
    // An identifier from the platform is outside text: an odd byte in it must not fail the write.
    PrefsUtil::SetString(UserIdInfo::USER_ID_INFO, j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace

void UserIdInfo::Init() {
    if (auto stored = Parse(PrefsUtil::GetString(USER_ID_INFO, ""))) {
        Current() = std::move(*stored);
    } else {
        Current() = Record{NewGuid(), "", 3};
        // Kept at once and written through, so an installation whose advertising-id answer
        // never comes keeps its GUID from one start to the next.
        Store();
        PrefsUtil::Save();
    }
    // Requested last, because the answer is written into the record that must already be in place.
    AndroidBridge::DoRequestAdvertisingId(&UserIdInfo::OnAdvertisingIdReceived);
}

const std::string& UserIdInfo::UserGuid() {
    return Current().m_userGuid;
}
int32_t UserIdInfo::UserAdvertisingTrackState() {
    return Current().m_userAdvertisingTrackState;
}
std::string UserIdInfo::UserAdvertisingId() {
    return Current().m_userAdvertisingTrackState == 1 ? Current().m_userAdvertisingId : std::string();
}
const UserIdInfo::Record& UserIdInfo::Info() {
    return Current();
}

void UserIdInfo::OnAdvertisingIdReceived(const std::string& id) {
    Record& r = Current();
    // The first non-empty id stays: "ad-1" followed by "ad-2" leaves "ad-1".
    if (r.m_userAdvertisingId.empty()) r.m_userAdvertisingId = id;
    // The state must be set before Store, which uses it to decide whether the id is written.
    r.m_userAdvertisingTrackState = id.empty() ? 2 : 1;
    Store();
}

std::string UserIdInfo::NewGuid() {
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b)
        x = static_cast<unsigned char>(byte(device));
    // Puts version 4 in the upper half of byte 6 and the variant bits 10 at the top of byte 8:
    // 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[b[i] >> 4]);
        out.push_back(kHex[b[i] & 0x0F]);
    }
    return out;
}

} // namespace game

HEXISLE_SEAM(game::UserIdInfo::State);
