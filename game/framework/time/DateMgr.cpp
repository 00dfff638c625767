/*
 * Keeps the last seen calendar and turns clock changes into application events. Initialize loads
 * the stored state, or takes it from the clock, and registers for the application start; from that
 * event on the calendar is compared with the clock at once and then at a fixed interval. What was
 * last seen moves forward only, and a crossing is what writes it back to the preferences.
 * Initialize must therefore run before OnAppStart is triggered.
 */
#include "game/framework/time/DateMgr.h"

#include <vector>

#include "engine/core/Player.h"
#include "engine/system/NetworkReachability.h"
#include "engine/text/IntParser.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/time/DateTimeUtil.h"
#include "game/framework/util/StringUtil.h"

namespace game {

DateMgr::DateMgr() : frameHandler_(FrameHandler::Get()), owner_(engine::Player::Current()) {}

// Undoes just what was set up: without Initialize there is nothing to unregister, and
// isFirstStart_ doesn't change after Initialize, so it still tells whether MarkStarted was
// registered.
DateMgr::~DateMgr() {
    if (initialized_) {
        // The first-start mark is registered only on the very first start.
        if (isFirstStart_)
            AppEventHub::Instance().UnRegister(AppEvent::OnAppStart,
                                               engine::Action<>::Bind<&DateMgr::MarkStarted>(this));
        AppEventHub::Instance().UnRegister(AppEvent::OnAppStart,
                                           engine::Action<>::Bind<&DateMgr::ProofreadDate>(this));
    }
    // The hook lives in its player's loop: give it back only while that player runs.
    if (frameHandler_ != nullptr && owner_ != nullptr && engine::Player::Current() == owner_)
        frameHandler_->Release();
}

void DateMgr::Initialize() {
    // A second call would register the start handlers twice.
    if (initialized_) return;
    initialized_ = true;
    const engine::DateTime now = engine::DateTime::Now();
    // Only the key's presence counts. It is written at OnAppStart, so a run that ends before that
    // event leaves the next run a first start too.
    isFirstStart_ = !PrefsUtil::HasKey(KEY_FIRST_START);
    if (isFirstStart_)
        AppEventHub::Instance().Register(AppEvent::OnAppStart,
                                         engine::Action<>::Bind<&DateMgr::MarkStarted>(this), 0);

    // Missing or unparsable text, such as "12.5", gives nullopt; the install date then becomes now
    // and the bad value is overwritten.
    const auto storedStart =
        PrefsUtil::HasKey(KEY_FIRST_START_TIME_S)
            ? engine::IntParser::TryParseInt64(PrefsUtil::GetString(KEY_FIRST_START_TIME_S, ""))
            : std::nullopt;
    if (storedStart) {
        installDate_ = DateTimeUtil::DataParse_Seconds(*storedStart);
    } else {
        installDate_ = now;
        // Whole seconds are stored, so a later run reads the install date back without the
        // fraction this run still holds.
        PrefsUtil::SetString(KEY_FIRST_START_TIME_S, std::to_string(DateTimeUtil::ToData_Seconds(now)));
    }

    const auto parts = StringUtil::SplitStringToStringList(PrefsUtil::GetString(KEY_DATE_DATA, ""), SPLIT_OF_DATE_DATA_C);
    std::vector<int32_t> numbers;
    for (const auto& part : parts) {
        if (const auto n = engine::IntParser::TryParseInt32(part)) numbers.push_back(*n);
    }
    // Both counts are needed: "1,2,3,x" has four parts but three numbers, while "1,2,3,4,x" has
    // four numbers but five parts. The order is the one SaveDateData writes.
    if (parts.size() == 4 && numbers.size() == 4) {
        curDay_ = numbers[0];
        curWeek_ = numbers[1];
        curMonth_ = numbers[2];
        curYear_ = numbers[3];
    } else {
        // Taken from the clock but not saved here; the first crossing stores it.
        curDay_ = now.DayOfYear();
        curWeek_ = DateTimeUtil::ToData_Weeks(now);
        curMonth_ = now.Month();
        curYear_ = now.Year();
    }
    AppEventHub::Instance().Register(AppEvent::OnAppStart,
                                     engine::Action<>::Bind<&DateMgr::ProofreadDate>(this), 0);
}

void DateMgr::MarkStarted() {
    PrefsUtil::SetString(KEY_FIRST_START, "FALSE");
}

int64_t DateMgr::InstalledSeconds() const {
    // Integer division drops the fraction. The result is negative when the clock stands a second
    // or more before the install date.
    return (engine::DateTime::Now() - installDate_).Ticks() / engine::TimeSpan::TicksPerSecond;
}

bool DateMgr::InternetReachability() const {
    return engine::NetworkReachability::internetReachability() !=
           engine::NetworkReachabilityKind::NotReachable;
}

void DateMgr::ProofreadDate() {
    // Checks at once, so a day that changed while the game was closed is raised at the start and
    // not an interval later.
    RefreshData();
    frameHandler_->RegisterUpdateTimeIntervalAction(static_cast<float>(REFRESH_INTERVAL_I),
                                                    engine::Action<>::Bind<&DateMgr::RefreshData>(this));
}

void DateMgr::RefreshData() {
    const engine::DateTime now = engine::DateTime::Now();
    const int32_t day = now.DayOfYear();
    const int32_t week = DateTimeUtil::ToData_Weeks(now);
    const int32_t month = now.Month();
    const int32_t year = now.Year();
    AppEventHub& hub = AppEventHub::Instance();
    // A new year raises month and day too, even from May to May. The fields are set before the
    // events, so a listener that asks for the day, month or year gets the new one. Several days
    // skipped at once raise one event, not one per day.
    if (curYear_ < year) {
        curMonth_ = month;
        curYear_ = year;
        curDay_ = day;
        hub.Trigger(AppEvent::OnCrossYear);
        hub.Trigger(AppEvent::OnCrossMonth);
        hub.Trigger(AppEvent::OnCrossDay);
        SaveDateData();
    } else if (curYear_ == year) {
        if (curMonth_ < month) {
            curMonth_ = month;
            curDay_ = day;
            hub.Trigger(AppEvent::OnCrossMonth);
            hub.Trigger(AppEvent::OnCrossDay);
            SaveDateData();
        } else if (curDay_ < day) {
            curDay_ = day;
            hub.Trigger(AppEvent::OnCrossDay);
            // The day is the day of the year, so a clock set back by a month within the same year
            // also ends up in the branch below.
            SaveDateData();
        } else if (curDay_ > day) {
            BackwardClock();
        }
    } else {
        BackwardClock();
    }
    // Weeks count from the epoch and not within the year, so they are compared on their own. A day
    // listener still sees the old week, and the save above holds it until this one replaces it:
    // "1,51,1,2024", then "1,52,1,2024".
    if (curWeek_ < week) {
        curWeek_ = week;
        hub.Trigger(AppEvent::OnCrossWeek);
        SaveDateData();
    }
}

void DateMgr::BackwardClock() {
    // The clock may stay behind for many checks; the flag limits the log to one line for the life
    // of this object. The stored date is kept, so catching up with it raises nothing.
    if (!isNeedRemind) return;
    LogUtil::LogError("DateTime.now less than storage dateTime.", LogModule::DataModule);
    isNeedRemind = false;
}

void DateMgr::SaveDateData() {
    // The order day, week, month, year must match the indexes in Initialize. 4 February 2024
    // becomes "35,57,2,2024".
    PrefsUtil::SetString(KEY_DATE_DATA, std::to_string(curDay_) + SPLIT_OF_DATE_DATA_C +
                                            std::to_string(curWeek_) + SPLIT_OF_DATE_DATA_C +
                                            std::to_string(curMonth_) + SPLIT_OF_DATE_DATA_C +
                                            std::to_string(curYear_));
}

} // namespace game
