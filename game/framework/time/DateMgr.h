// The calendar of the game: first start and install date, and the day, week, month and year as
// last seen, compared with the clock every 10 s from the application start on, raising
// OnCrossYear, OnCrossMonth, OnCrossDay and OnCrossWeek on the application event hub.
#pragma once

#include <cstdint>

#include "engine/system/DateTime.h"
#include "game/framework/core/Singleton.h"

namespace engine {
class Player;
}

namespace game {

class FrameHandler;

class DateMgr : public Singleton<DateMgr> {
public:
    static constexpr const char* KEY_FIRST_START = "KEY_FIRST_START";
    static constexpr const char* KEY_FIRST_START_TIME_S = "KEY_FIRST_START_TIME_S";
    static constexpr const char* KEY_DATE_DATA = "KEY_DATE_DATA";
    static constexpr char SPLIT_OF_DATE_DATA_C = ',';
    static constexpr int32_t REFRESH_INTERVAL_I = 10;

    ~DateMgr() override;

    void Initialize();

    bool IsFirstStart() const { return isFirstStart_; }
    engine::DateTime InstallDate() const { return installDate_; }
    int32_t CurDay() const { return curDay_; }
    int32_t CurWeek() const { return curWeek_; }
    int32_t CurMonth() const { return curMonth_; }
    int32_t CurYear() const { return curYear_; }
    int64_t InstalledSeconds() const;
    bool InternetReachability() const;

    void ProofreadDate();
    void RefreshData();
    void SaveDateData();

private:
    friend class Singleton<DateMgr>;
    DateMgr();
    void MarkStarted();
    void BackwardClock();

    bool isFirstStart_ = false;
    engine::DateTime installDate_;
    int32_t curDay_ = 0;
    int32_t curWeek_ = 0;
    int32_t curMonth_ = 0;
    int32_t curYear_ = 0;
    FrameHandler* frameHandler_ = nullptr;
    engine::Player* owner_ = nullptr; // the player whose loop the hook belongs to
    bool isNeedRemind = true;
    bool initialized_ = false;
};

} // namespace game
