/*
 * Fetches the ad settings from the backend, checks them, and keeps them both in one shared state
 * and in PlayerPrefs. Init loads the stored interstitial interval and hooks the check onto
 * BeginDeal; a deal then passes the gates of CheckFetchConfig into DoFetchConfig, whose reply
 * callback hands the text to ParseAndSaveData. The two time-outs take another way: their getters
 * read the store on first use, unless a reply has set them before. Until Init has run or a reply
 * has come, the interval is the built-in default.
 */
#include "game/services/backend/MgrRemoteConfig.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/SeamImpl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/log/LogExcerpt.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/HttpUtil.h"
#include "game/shell/ads/AdDealHook.h"

HEXISLE_SEAM(game::MgrRemoteConfig::State);

namespace game {
namespace {

// The static methods hold nothing of their own, so resetting this one state puts the whole class
// back to its start.
MgrRemoteConfig::State& Held() {
    return engine::Seam<MgrRemoteConfig::State>::Get();
}

// A JSON number without fraction within the 32-bit range; anything else is not an integer here.
std::optional<int32_t> IntMember(const nlohmann::json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
    // The parser keeps a number without a minus sign as unsigned, so each kind gets its own range
    // check. 2147483648 is refused here, one above the int32 maximum, while -5 takes the signed
    // path below. Reading a huge unsigned value as int64 first could wrap it into the accepted
    // range.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Only reports a member that is absent, not a string or empty; the text itself is not kept.
void CheckText(const nlohmann::json& reply, const char* key, const char* error) {
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_string() || it->get<std::string>().empty())
        LogUtil::LogError(error, LogModule::RemoteConfig);
}

double SecondsSince(const engine::DateTime& at) {
    return (engine::DateTime::Now() - at).TotalSeconds();
}

} // namespace

void MgrRemoteConfig::Init() {
    // The key test leaves the default of 10 in place when nothing was ever stored.
    if (engine::PlayerPrefs::HasKey(Interstitial_Interval_Sec_Key))
        Held().GlobalInterstitialIntervalSec = engine::PlayerPrefs::GetInt(Interstitial_Interval_Sec_Key);
    InitCallback();
}

void MgrRemoteConfig::InitCallback() {
    State& s = Held();
    // A second Init must not add another handler, or each deal would run the check twice.
    if (s.hooked) return;
    s.hooked = true;
    AdDealHook::BeginDeal += engine::Action<>([] { CheckFetchConfig(); });
}

void MgrRemoteConfig::CheckFetchConfig() {
    if (!PrivacyPolicyMgr::IsAgreePrivacyPolicy()) return;
    const State& s = Held();
    // Tries and answers are timed apart, and both times live only in the state, so a new run may
    // fetch at its first deal. With a try at 0 s that got no answer, a deal at 600 s stops here
    // and one at 1860 s goes on.
    if (s.last_DoFetch_Time && SecondsSince(*s.last_DoFetch_Time) < Interval_DoFetch_Seconds) return;
    if (s.last_SuccessFetch_Time && SecondsSince(*s.last_SuccessFetch_Time) < Interval_SuccessFetch_Seconds) return;
    DoFetchConfig();
}

void MgrRemoteConfig::DoFetchConfig() {
    // Stamped before the post, so deals that begin while the request is under way are already held
    // back.
    Held().last_DoFetch_Time = engine::DateTime::Now();
    HttpUtil::Instance().Post(BackendEndpoints::Url(BackendEndpoints::PATH_APP_CONFIG), "", false,
                              [](const std::string& reply) {
                                  if (!reply.empty()) {
                                      // An exception must not leave the callback, or the answer
                                      // time below would stay unset.
                                      try {
                                          ParseAndSaveData(reply);
                                      } catch (const std::exception&) {
                                          LogUtil::LogError("Error in MgrRemoteConfig ParseAndSaveData: " + LogExcerpt::Of(reply),
                                                            LogModule::RemoteConfig);
                                      }
                                  }
                                  // Also reached for an empty or unusable reply, which therefore
                                  // starts the 24-hour wait too.
                                  Held().last_SuccessFetch_Time = engine::DateTime::Now();
                              });
}

void MgrRemoteConfig::ParseAndSaveData(const std::string& responseStr) {
    // With exceptions off, malformed text gives a discarded value and ends quietly, as a JSON null
    // does; "[30]" parses, so it goes on to the throw.
    const nlohmann::json reply = nlohmann::json::parse(responseStr, nullptr, false);
    if (reply.is_discarded() || reply.is_null()) return;
    if (!reply.is_object()) throw std::runtime_error("the configuration is not an object");
    State& s = Held();
    bool written = false;
    // Each member is applied by itself: one that is absent or out of range keeps its earlier value
    // in the state and the store.
    if (const auto v = IntMember(reply, Key_aps_inter_timeout_seconds)) {
        written = true;
        s.Cur_aps_inter_timeout_seconds = *v;
        // Without the flag the getter's first call would load the store's value over this one.
        s.Read_aps_inter_timeout_seconds = true;
        engine::PlayerPrefs::SetInt(Key_aps_inter_timeout_seconds, *v);
    }
    if (const auto v = IntMember(reply, Key_aps_banner_timeout_seconds)) {
        written = true;
        s.Cur_aps_banner_timeout_seconds = *v;
        s.Read_aps_banner_timeout_seconds = true;
        engine::PlayerPrefs::SetInt(Key_aps_banner_timeout_seconds, *v);
    }
    if (const auto v = IntMember(reply, Interstitial_Interval_Sec_Key)) {
        written = true;
        s.GlobalInterstitialIntervalSec = *v;
        engine::PlayerPrefs::SetInt(Interstitial_Interval_Sec_Key, *v);
    }
    // On disk at once: a value received is kept even when the run ends without saving.
    if (written) engine::PlayerPrefs::Save();
    CheckText(reply, Key_NotificationTriggerInfo, "Error in ParseResponseConfigForNotify");
    CheckText(reply, Key_RateUsInfo, "Error in ParseResponseConfigForRateUs");
}

int32_t MgrRemoteConfig::Get_aps_inter_timeout_seconds() {
    State& s = Held();
    // Only the first call reads the store, falling back to the default of 8; a later change in the
    // store is not seen until the state is reset.
    if (!s.Read_aps_inter_timeout_seconds) {
        s.Cur_aps_inter_timeout_seconds =
            engine::PlayerPrefs::GetInt(Key_aps_inter_timeout_seconds, Def_aps_inter_timeout_seconds);
        s.Read_aps_inter_timeout_seconds = true;
    }
    return s.Cur_aps_inter_timeout_seconds;
}

int32_t MgrRemoteConfig::Get_aps_banner_timeout_seconds() {
    State& s = Held();
    if (!s.Read_aps_banner_timeout_seconds) {
        s.Cur_aps_banner_timeout_seconds =
            engine::PlayerPrefs::GetInt(Key_aps_banner_timeout_seconds, Def_aps_banner_timeout_seconds);
        s.Read_aps_banner_timeout_seconds = true;
    }
    return s.Cur_aps_banner_timeout_seconds;
}

int32_t MgrRemoteConfig::GlobalInterstitialIntervalSec() {
    return Held().GlobalInterstitialIntervalSec;
}

} // namespace game
