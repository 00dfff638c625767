/*
 * Builds analytics events as named parameters in one shared list and hands that list to the event
 * sender. Each event builder takes the same path: clear the list, add the parameters in the order
 * the record is to carry them, then send, which clears the list again. Cleared records go to a
 * bounded pool, and the next parameters are taken from there before new ones are allocated.
 * Because list and pool are shared by all callers, one event has to be built and sent before the
 * next is begun.
 */
#include "game/services/analytics/GameAnalytics.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "engine/system/DateTime.h"
#include "engine/text/CultureInfo.h"
#include "game/coreplay/level/GameDataCtrl.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/time/DateMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/services/analytics/EventSender.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/settings/SettingMgr.h"

HEXISLE_SEAM(game::GameAnalytics::State);

namespace game {
namespace {

GameAnalytics::State& Shared() {
    return engine::Seam<GameAnalytics::State>::Get();
}

// The fixed pattern and the invariant culture keep the text independent of the device language:
// 7:05:09 on 30 December 2026 gives "2026-12-30-07-05-09".
std::string StampText(const engine::DateTime& at) {
    return at.ToString("yyyy-MM-dd-HH-mm-ss", engine::CultureInfo::InvariantCulture());
}

// A comma goes in front of each record but the first, so no records give "", one gives itself, and
// "a" and "b" give "a,b".
std::string JoinRecords(const std::vector<std::string>& records) {
    std::string out;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) out += ',';
        out += records[i];
    }
    return out;
}

// The prefix keeps the two numberings apart: special level 1 and main level 1 become "special_1"
// and "main_1".
std::string LevelId(const GameDataCtrl& data) {
    return data.curLevelKind == LevelKind::SpecialLevel ? "special_" + std::to_string(data.CurSpecialLevelIndex())
                                                        : "main_" + std::to_string(data.CurLevelIndex());
}

// Without consent the id is an empty text, but the caller still adds the parameter, so the record
// keeps the same set of names.
std::string UserId() {
    return PrivacyPolicyMgr::IsAgreeCollectData() ? DeviceInfo::DeviceIdentifier() : std::string();
}

const char* Bit(bool on) {
    return on ? "1" : "0";
}

// A manager that does not exist yet counts as switched on, and HasInstance is asked first so that
// Instance is not called for it. With vibration off and the rest on, the text is
// "sound_1,vibrate_0,notif_1".
std::string SettingsText() {
    const bool sound = !AudioManager::HasInstance() || AudioManager::Instance()->SoundSwitch();
    // Before the settings are loaded the player has the default ones: vibration on.
    const bool vibrate = !SettingMgr::HasInstance() || SettingMgr::Instance().GetVibrateSwitch();
    return std::string("sound_") + Bit(sound) + ",vibrate_" + Bit(vibrate) + ",notif_" +
           Bit(AndroidBridge::CheckHasNotificationPermission());
}

int32_t AssetCount(AssetType type) {
    return PlayerAssetMgr::Instance().GetAssetCount(type);
}

} // namespace

const GameAnalytics::State& GameAnalytics::Held() {
    return Shared();
}

// Moves the records of the finished event into the pool until it holds MAX_POOL_COUNT; those left
// over are destroyed by the final clear. With an empty pool and 25 records, 20 are kept and 5
// freed.
void GameAnalytics::ClearParams() {
    GameAnalytics::State& s = Shared();
    for (auto& record : s.anaParams) {
        if (s.pool.size() >= MAX_POOL_COUNT) break;
        // Blanked before pooling, so a spare record does not hold on to the name and value of an
        // event already sent.
        record->ResetValue();
        s.pool.push_back(std::move(record));
    }
    s.anaParams.clear();
}

// Takes the oldest spare record, or allocates one when the pool is empty. Ownership moves from
// pool to list, so a record is never in both.
template <class T> void GameAnalytics::Add(const std::string& name, T value) {
    GameAnalytics::State& s = Shared();
    std::unique_ptr<AnalyticsParam> record;
    if (!s.pool.empty()) {
        // The move leaves a null pointer at the front of the pool, so the pop has to follow before
        // anyone else takes a record.
        record = std::move(s.pool.front());
        s.pool.pop_front();
        record->ResetValue(name, std::move(value));
    } else {
        record = std::make_unique<AnalyticsParam>(name, std::move(value));
    }
    s.anaParams.push_back(std::move(record));
}

void GameAnalytics::AddParam(const std::string& name, int32_t value) {
    Add(name, value);
}
void GameAnalytics::AddParam(const std::string& name, int64_t value) {
    Add(name, value);
}
void GameAnalytics::AddParam(const std::string& name, double value) {
    Add(name, value);
}
// Sent as the number 1 or 0. A string literal would convert to bool sooner than to std::string, so
// the const char* overload in the header must stay, or literal values would end up here.
void GameAnalytics::AddParam(const std::string& name, bool value) {
    Add(name, static_cast<int32_t>(value ? 1 : 0));
}
void GameAnalytics::AddParam(const std::string& name, std::string value) {
    Add(name, std::move(value));
}

// The sender gets the address of the shared list, which is emptied right after the call, so it has
// to take what it needs before it returns.
void GameAnalytics::LogEvent(const std::string& eventName, bool onlySelf) {
    EventSender::LogEvent(eventName, &Shared().anaParams, onlySelf);
    ClearParams();
}

void GameAnalytics::SendSelfEventAtOnce(const std::string& eventName) {
    EventSender::SendSelfEventAtOnce(eventName, &Shared().anaParams);
    ClearParams();
}

// The event has no parameters of its own; clearing first keeps any that were added earlier and
// never sent from travelling with it.
void GameAnalytics::LogCoolStart() {
    ClearParams();
    LogEvent("C_S", true);
}

void GameAnalytics::LogHotStart() {
    ClearParams();
    LogEvent("H_S", true);
}

void GameAnalytics::LogExitToBack(int64_t InGameTime) {
    ClearParams();
    AddParam("GameTime", InGameTime);
    LogEvent("E_T_B", true);
}

// Adds the four parameters that open both level records. Call it right after ClearParams, since
// the order of adding is the order in the record. The attempt count goes as text, not as a number.
void GameAnalytics::AddCommonLevelParams(const GameDataCtrl& data) {
    AddParam("user_id", UserId());
    AddParam("level_version", "1");
    AddParam("level_id", LevelId(data));
    AddParam("attempt_id", std::to_string(data.curLevelAttemptCount));
}

void GameAnalytics::LogLevelStartEvent(const GameDataCtrl& InGameData, const std::string& InEntryType) {
    ClearParams();
    AddCommonLevelParams(InGameData);
    AddParam("entry_type", InEntryType);
    AddParam("registration_version", PrivacyPolicyMgr::InstallVersion());
    AddParam("current_version", engine::Application::version());
    const engine::DateTime install = DateMgr::Instance().InstallDate();
    // Read once and used twice, so that play_time and timestamp describe the same moment.
    const engine::DateTime now = engine::DateTime::Now();
    AddParam("registration_time", StampText(install));
    // The cast drops any fraction of a second: 90.7 seconds is sent as "90".
    AddParam("play_time", std::to_string(static_cast<int64_t>((now - install).TotalSeconds())));
    AddParam("timestamp", StampText(now));
    AddParam("experiment_key", "");
    AddParam("experiment_group", "");
    SendSelfEventAtOnce("level_start");
}

void GameAnalytics::LogLevelEndEvent(const GameDataCtrl& InGameData, const std::string& InEndReason) {
    ClearParams();
    AddCommonLevelParams(InGameData);
    AddParam("registration_version", PrivacyPolicyMgr::InstallVersion());
    AddParam("current_version", engine::Application::version());
    // Only the exact text "Win" counts as won; "Restart", "Quit" and any other reason are reported
    // as "fail".
    AddParam("result", InEndReason == "Win" ? "win" : "fail");
    AddParam("end_reason", InEndReason);
    AddParam("duration", InGameData.curLevelDuration);
    // A quit can be reported later than it happened, so it carries the moment stored in the game
    // data; the other reasons take the current time.
    AddParam("timestamp", InEndReason == "Quit" ? InGameData.specialQuitTime : StampText(engine::DateTime::Now()));
    AddParam("step", std::to_string(InGameData.curLevelStep));
    AddParam("items_used", JoinRecords(InGameData.toolUsedRecord));
    // The reason is the last entry, and its comma is added even when there are no actions: "a" and
    // "b" give "a,b,Win", none gives ",Win".
    AddParam("act", JoinRecords(InGameData.actRecord) + "," + InEndReason);
    AddParam("settings", SettingsText());
    AddParam("items_number", "Undo_" + std::to_string(AssetCount(AssetType::Undo)) + ",ExtraContainer_" +
                                 std::to_string(AssetCount(AssetType::ExtraContainer)));
    AddParam("coins_number", AssetCount(AssetType::GoldCoin));
    AddParam("islandnuts_number", AssetCount(AssetType::BuildingCoin));
    AddParam("experiment_key", "");
    AddParam("experiment_group", "");
    SendSelfEventAtOnce("level_end");
}

void GameAnalytics::LogIslandFinishStep(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex,
                                        int32_t InCurStep) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("id", InCurSceneId);
    // The index counts from 0 and the reported order from 1, so index 1 is sent as 2. The two
    // island events below do the same.
    AddParam("order", InCurSceneIndex + 1);
    AddParam("step", InCurStep);
    LogEvent("I_B", true);
}

void GameAnalytics::LogFinishIsland(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("id", InCurSceneId);
    AddParam("order", InCurSceneIndex + 1);
    LogEvent("I_F", true);
}

void GameAnalytics::LogUnlockIsland(int32_t InLevel, int32_t InCurSceneId, int32_t InCurSceneIndex) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("id", InCurSceneId);
    AddParam("order", InCurSceneIndex + 1);
    LogEvent("I_N", true);
}

void GameAnalytics::LogADEvent(const std::string& adEventName, const std::string& pos, const std::string& adinfo) {
    ClearParams();
    AddParam("pos", pos);
    AddParam("msg", adinfo);
    LogEvent(adEventName, true);
}

void GameAnalytics::LogUnlockThemeByLevel(int32_t InLevel, int32_t InUnlockThemeId, const std::string& InOption,
                                          int32_t InPreUsingThemeId) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("id", InUnlockThemeId);
    AddParam("opt", InOption);
    AddParam("pre", InPreUsingThemeId);
    LogEvent("T_U_L", true);
}

// Carries only level and id; the option and the previous theme belong to the unlock by level.
void GameAnalytics::LogUnlockThemeByCoin(int32_t InLevel, int32_t InUnlockThemeId) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("id", InUnlockThemeId);
    LogEvent("T_U_C", true);
}

void GameAnalytics::LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("opt", InOption);
    LogEvent("S_E_P", true);
}

void GameAnalytics::LogGoldBoxOpen(int32_t InLevel, const std::string& InOption) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("opt", InOption);
    LogEvent("C_N_L", true);
}

void GameAnalytics::LogRatePopShow(int32_t InLevel, int32_t InStarNumber) {
    ClearParams();
    AddParam("level", InLevel);
    AddParam("star", InStarNumber);
    LogEvent("R_U_P", true);
}

} // namespace game
