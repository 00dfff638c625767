// The ad units' status machines on scripted SDK answers, stepped on the fake clock: the
// interstitial and rewarded status as tables of events, the reward's admission, expiry, the force
// fix, the orphaned callbacks; the banner's load and life status as a table; the device and banner
// size rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdRunState.h"
#include "game/services/ads/BaseBAD.h"
#include "game/services/ads/BaseIAD.h"
#include "game/services/ads/BaseVAD.h"
#include "game/services/ads/DeviceTypeUtil.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// An SDK that answers "ready" as the test says, and records what the unit asked of it.
template <class Base> class Scripted final : public Base {
public:
    // Both bases take a unit id, so one template serves interstitials and rewarded videos. The
    // overrides only record and never call back: the status moves just when a test fires the
    // unit's callback, which makes every transition explicit.
    Scripted() : Base("unit") {}
    bool inner_isReady(const std::string&) override { return ready; }
    void inner_load(const std::string&) override { calls.push_back("load"); }
    void inner_show(const std::string&) override { calls.push_back("show"); }
    void inner_destroy() override { calls.push_back("destroy"); }
    // Decides what happens to the SDK object after use: a unit that is not reusable destroys it
    // when the advert is dropped, a reusable one keeps it.
    bool inner_reusable() override { return reusable; }

    // Read each time the unit asks, so a test can change the answer between two events.
    bool ready = true;
    bool reusable = true;
    Calls calls;
};
using ScriptedIAD = Scripted<BaseIAD>;
using ScriptedVAD = Scripted<BaseVAD>;

// The banner counterpart of the template above. With autoShow_ it plays an SDK that displays a
// loaded banner by itself, which the unit has to counter when nobody asked for a show.
class ScriptedBAD final : public BaseBAD {
public:
    explicit ScriptedBAD(bool autoShow = true) : BaseBAD("banner", BADSize::AdaptivePhone), autoShow_(autoShow) {}
    bool inner_auto_retry() override { return false; }
    bool inner_auto_show() override { return autoShow_; }
    void inner_load(const std::string&) override { calls.push_back("load"); }
    void inner_show(const std::string&) override { calls.push_back("show"); }
    void inner_hide(const std::string&) override { calls.push_back("hide"); }
    void inner_destroy(const std::string&) override { calls.push_back("destroy"); }
    // 70 is the upper end of the range accepted for an adaptive phone banner.
    float inner_adaptive_height_after_init(BADSize) override { return 70.0f; }
    Calls calls;

private:
    bool autoShow_;
};

class AdUnitsTest : public ::testing::Test {
protected:
    AdUnitsTest() { AdRunState::Reset(); }
    // The tests subscribe lambdas that capture their locals by reference. The class-wide events
    // would keep them after the test has ended, so they are cleared here.
    ~AdUnitsTest() override { AdRunState::Reset(); }
    void Wait(double seconds) {
        // Large steps: the units read only the unscaled clock.
        for (double left = seconds; left > 1e-9; left -= 1.0)
            player_.Step(left < 1.0 ? left : 1.0);
    }
    engine::Player player_;
};

// Each row: the events applied from a fresh unit, the status after them.
TEST_F(AdUnitsTest, InterstitialStatusFollowsItsEvents) {
    // The failures column counts failures in a row, not in total: a fill sets it back to 0, and so
    // "failed then filled" ends at 0 while "failed twice" ends at 2.
    struct Row {
        const char* name;
        std::vector<std::string> events;
        ADStatus status;
        int32_t failures;
    };
    // A fill is trusted only if the SDK also says the advert is ready; otherwise the unit rests in
    // LoadFake until a later check finds it ready. A load failure that arrives during a show ends
    // the show as a close would, and is not added to the failures.
    const std::vector<Row> rows = {
        {"load", {"load"}, ADStatus::Loading, 0},
        {"filled", {"load", "loaded"}, ADStatus::Loaded, 0},
        {"filled, not ready", {"load", "notready", "loaded"}, ADStatus::LoadFake, 0},
        {"fake then ready", {"load", "notready", "loaded", "ready", "fake"}, ADStatus::Loaded, 0},
        {"fake check while not ready", {"load", "notready", "loaded", "fake"}, ADStatus::LoadFake, 0},
        {"failed twice", {"load", "failed", "load", "failed"}, ADStatus::None, 2},
        {"failed then filled", {"load", "failed", "load", "loaded"}, ADStatus::Loaded, 0},
        {"shown", {"load", "loaded", "show"}, ADStatus::Showing, 0},
        {"closed", {"load", "loaded", "show", "closed"}, ADStatus::None, 0},
        {"failed to show", {"load", "loaded", "show", "showfailed"}, ADStatus::None, 0},
        {"load failure while showing is a close", {"load", "loaded", "show", "failed"}, ADStatus::None, 0},
        {"show before any fill", {"show"}, ADStatus::None, 0},
    };
    for (const Row& row : rows) {
        // The listener added below refers to a counter that lives for one row. Clearing the events
        // here removes the previous row's listener before anything can fire it.
        AdRunState::Reset();
        ScriptedIAD unit;
        int events = 0;
        BaseIAD::OnADEvent() += engine::Action<bool>([&](bool) { ++events; });
        for (const std::string& e : row.events) {
            if (e == "load") unit.load();
            if (e == "loaded") unit.iadCallback->onAdLoaded("net", "text");
            // Changes the answer without telling the unit, which notices it only at the next
            // "loaded" or "fake" event.
            if (e == "notready") unit.ready = false;
            if (e == "ready") unit.ready = true;
            if (e == "fake") unit.checkFakeIAD();
            if (e == "failed") unit.iadCallback->onAdFailedToLoad("no fill");
            if (e == "show") unit.show({}, {}, {}, {});
            if (e == "closed") unit.iadCallback->onAdClosed("net");
            if (e == "showfailed") unit.iadCallback->onAdFailedToShow("net", "broken");
        }
        EXPECT_EQ(unit.adStatus, row.status) << row.name;
        EXPECT_EQ(unit.continue_failed_count, row.failures) << row.name;
    }
}

TEST_F(AdUnitsTest, AShowRunsItsActionsOnceInOrderAndTwoClicksCountOnce) {
    ScriptedIAD unit;
    unit.load();
    unit.iadCallback->onAdLoaded("net", "text");
    Calls order;
    std::vector<bool> events;
    // Subscribed after the load, so the list holds just the loss of availability caused by the
    // show.
    BaseIAD::OnADEvent() += engine::Action<bool>([&](bool available) { events.push_back(available); });
    unit.show(engine::Action<std::string>([&](const std::string& n) { order.push_back("before " + n); }),
              FullscreenADUnit::TextAction([&](const std::string& n, const std::string& m) { order.push_back("showed " + n + " " + m); }),
              FullscreenADUnit::TextAction([&](const std::string&, const std::string& m) { order.push_back("click " + m); }),
              engine::Action<>([&] { order.push_back("close"); }));
    unit.iadCallback->onAdShowed("net", "shown text");
    unit.iadCallback->onAdClicked("net", "first");
    // The second click and the second close stand for an SDK that repeats its reports; each action
    // may run only once for a show.
    unit.iadCallback->onAdClicked("net", "second");
    unit.iadCallback->onAdClosed("net");
    unit.iadCallback->onAdClosed("net");
    // The action before the show gets the network named by the load report, as nothing has been
    // reported about the show at that point.
    EXPECT_EQ(order, (Calls{"before net", "showed net shown text", "click first", "close"}));
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_EQ(unit.calls, (Calls{"load", "show"})); // reusable: never destroyed
}

TEST_F(AdUnitsTest, AnInterstitialLoadedLongerThanItsLifeIsDroppedWithoutRunningTheShowsActions) {
    ScriptedIAD unit;
    // Makes the drop visible as a "destroy" call; a reusable unit would leave no trace in the
    // record.
    unit.reusable = false;
    unit.load();
    unit.iadCallback->onAdLoaded("net", "text");
    std::vector<bool> events;
    BaseIAD::OnADEvent() += engine::Action<bool>([&](bool available) { events.push_back(available); });
    // One second short of the 3540 s life, so the check leaves the unit alone. Two seconds later
    // its age is 3541 s.
    Wait(3539.0);
    unit.checkFixOverTime();
    EXPECT_EQ(unit.adStatus, ADStatus::Loaded);
    Wait(2.0);
    EXPECT_FALSE(unit.isValid());
    int ran = 0;
    // Showing an expired advert drops it instead: the SDK gets no "show" call, and neither the
    // action before the show nor the close action runs. A caller cannot count on its close action
    // after asking for a show.
    unit.show(engine::Action<std::string>([&](const std::string&) { ++ran; }), {}, {}, engine::Action<>([&] { ++ran; }));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(unit.adStatus, ADStatus::None);
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_EQ(unit.calls, (Calls{"load", "destroy"}));
}

TEST_F(AdUnitsTest, RewardIsAdmittedByTheReportOrByShowingLongerThanTheAdmissionTime) {
    struct Row {
        double shownSeconds;
        bool report;
        bool rewarded;
    };
    // The time must exceed 15 s: 15.5 s earns the reward without a report and exactly 15.0 s does
    // not. A report counts at once, even after 1 s.
    for (const Row& row : std::vector<Row>{{15.5, false, true}, {14.0, false, false}, {1.0, true, true}, {15.0, false, false}}) {
        ScriptedVAD unit;
        unit.load();
        unit.radCallback->onAdLoaded("net", "text");
        Calls order;
        unit.show({}, {}, FullscreenADUnit::TextAction([&](const std::string& n, const std::string& m) { order.push_back("reward " + n + " " + m); }),
                  {}, engine::Action<>([&] { order.push_back("close"); }));
        Wait(row.shownSeconds);
        if (row.report) unit.radCallback->onAdRewarded("net", "coins");
        unit.radCallback->onAdClosed("net");
        // A repeated close must not give the reward or run the close action again.
        unit.radCallback->onAdClosed("net");
        // A reward admitted by time has no report to take its texts from, so both are empty and
        // only the two spaces remain after "reward". The reward comes before the close in either
        // case.
        const Calls expected = row.rewarded ? Calls{row.report ? "reward net coins" : "reward  ", "close"} : Calls{"close"};
        EXPECT_EQ(order, expected) << row.shownSeconds;
    }
}

TEST_F(AdUnitsTest, AShowStuckWithoutItsCloseIsFreedOnlyAfterTheToleratedTimeAndRunsNoAction) {
    testsupport::LogCapture log;
    ScriptedVAD unit;
    unit.load();
    unit.radCallback->onAdLoaded("net", "text");
    int ran = 0;
    unit.show({}, {}, FullscreenADUnit::TextAction([&](const std::string&, const std::string&) { ++ran; }), {},
              engine::Action<>([&] { ++ran; }));
    // At 9 s the fix is refused and logged as skipped; one more second reaches the tolerated 10 s,
    // which is already enough. This limit includes its end, unlike the reward's admission time.
    Wait(9.0);
    unit.checkFixShowing();
    EXPECT_EQ(unit.adStatus, ADStatus::Showing);
    EXPECT_TRUE(log.Contains("VAD force Fix Skip, please Check Timing"));
    Wait(1.0);
    unit.checkFixShowing();
    EXPECT_EQ(unit.adStatus, ADStatus::None);
    EXPECT_TRUE(log.Contains("VAD force Fix Success: net"));
    // Neither the reward nor the close action runs, so a forced release cannot be used to earn a
    // reward.
    EXPECT_EQ(ran, 0);
}

TEST_F(AdUnitsTest, CallbacksThatOutliveTheirUnitOnlyLogTheirError) {
    testsupport::LogCapture log;
    // These shared pointers stand for an SDK that still holds the callbacks after the units are
    // gone. A callback must notice that its unit no longer exists and log, not touch it.
    std::shared_ptr<BaseIADCallback> iad;
    std::shared_ptr<VADCallbackHandler> vad;
    std::shared_ptr<BaseBADCallback> bad;
    {
        // The units live only in this block, and their callbacks survive it through the copies
        // taken below.
        ScriptedIAD i;
        ScriptedVAD v;
        ScriptedBAD b;
        iad = i.iadCallback;
        vad = v.radCallback;
        bad = b.badCallback;
    }
    iad->onAdClosed("net");
    vad->onAdRewarded("net", "x");
    vad->onAdInfoChanged("net");
    bad->onAdLoaded("net", "x");
    EXPECT_TRUE(log.Contains("IAD Error in BaseIAD onAdClosed"));
    EXPECT_TRUE(log.Contains("VAD Error in BaseVAD onAdRewarded"));
    EXPECT_TRUE(log.Contains("IAD Error in BaseVAD onAdInfoChanged"));
    EXPECT_TRUE(log.Contains("BAD Error in BaseBAD onAdLoaded"));
}

// Each row: display requests and SDK events from a fresh run; the SDK calls and the life status.
TEST_F(AdUnitsTest, BannerCarriesOutTheLastRequestWhenItLoads) {
    // The calls column lists everything asked of the SDK, in order, so a superfluous call fails
    // the row as surely as a missing one.
    struct Row {
        const char* name;
        std::vector<std::string> steps;
        Calls calls;
        BADLifeStatus life;
        // Placed last with a default, so only the row about an SDK without auto show has to name
        // it.
        bool autoShow = true;
    };
    // Before a load only the last request counts: show, hide, show leads to a single show. With no
    // request the banner is hidden, and an SDK that shows by itself gets a second hide. Once
    // loaded, a repeated show, a refresh or a failed refresh adds no call and leaves the life
    // status alone.
    const std::vector<Row> rows = {
        {"shown, hidden, shown before the load", {"show", "hide", "show", "load", "loaded"}, {"load", "show"}, BADLifeStatus::Showing},
        {"hidden before the load", {"hide", "load", "loaded"}, {"load", "hide", "hide"}, BADLifeStatus::Hiding},
        {"nobody asked", {"load", "loaded"}, {"load", "hide", "hide"}, BADLifeStatus::Hiding},
        {"nobody asked, no auto show", {"load", "loaded"}, {"load", "hide"}, BADLifeStatus::Hiding, false},
        {"destroyed before the load", {"destroy", "load", "loaded"}, {"load", "destroy"}, BADLifeStatus::Destroy},
        {"refresh", {"show", "load", "loaded", "loaded"}, {"load", "show"}, BADLifeStatus::Showing},
        {"shown twice", {"load", "loaded", "show", "show"}, {"load", "hide", "hide", "show"}, BADLifeStatus::Showing},
        {"failure while loaded", {"show", "load", "loaded", "failed"}, {"load", "show"}, BADLifeStatus::Showing},
        {"destroyed when loaded", {"show", "load", "loaded", "destroy"}, {"load", "show", "destroy"}, BADLifeStatus::Destroy},
    };
    for (const Row& row : rows) {
        // The life status belongs to the class and not to the unit, so without this a new unit
        // would carry out the previous row's last request.
        AdRunState::Reset();
        ScriptedBAD unit(row.autoShow);
        std::vector<BADEvent> events;
        BaseBAD::OnADEvent() += engine::Action<BADEvent>([&](BADEvent e) { events.push_back(e); });
        for (const std::string& s : row.steps) {
            if (s == "show") unit.show();
            if (s == "hide") unit.hide();
            if (s == "destroy") unit.destroy();
            if (s == "load") unit.load();
            if (s == "loaded") unit.badCallback->onAdLoaded("net", "x");
            if (s == "failed") unit.badCallback->onAdFailedToLoad("x");
        }
        EXPECT_EQ(unit.calls, row.calls) << row.name;
        EXPECT_EQ(BaseBAD::lifeStatus(), row.life) << row.name;
        // The "refresh" row reports two loads, yet listeners hear of the first one only.
        EXPECT_EQ(std::count(events.begin(), events.end(), BADEvent::Loaded), 1) << row.name;
    }
}

TEST_F(AdUnitsTest, BannerFailuresBeforeAnyLoadCountAndClicksReachTheClassWideAction) {
    ScriptedBAD unit;
    unit.load();
    unit.badCallback->onAdFailedToLoad("no fill");
    // A failure before any load returns the unit to None, which lets it be loaded again, and is
    // counted. The fill that follows clears the count.
    EXPECT_EQ(unit.loadStatus, BADLoadStatus::None);
    EXPECT_EQ(unit.continue_failed_count, 1);
    unit.load();
    unit.badCallback->onAdLoaded("net", "x");
    EXPECT_EQ(unit.continue_failed_count, 0);
    Calls clicks;
    // Set after the load and on the class, not on the unit. Both clicks arrive: a banner stays on
    // screen, so its clicks are not limited to one as a full-screen show's are.
    BaseBAD::clickAction() = BaseBAD::TextAction([&](const std::string& n, const std::string& m) { clicks.push_back(n + m); });
    unit.badCallback->onAdClicked("a", "1");
    unit.badCallback->onAdClicked("b", "2");
    EXPECT_EQ(clicks, (Calls{"a1", "b2"}));
}

TEST_F(AdUnitsTest, DeviceKindAndBannerSize) {
    using Facts = DeviceTypeUtil::Facts;
    // 1900 px at 320 dpi is 950 units, 19 standard banners: a tablet; at 321 dpi a phone.
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::UnKnown, Facts{.dpi = 320.0f, .screenHeightPixels = 1900.0f}),
              DeviceType::AndroidPad);
    // 1900 * 160 / 321 is about 947 units, or 18.9 banners of 50, just under the threshold of 19.
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::UnKnown, Facts{.dpi = 321.0f, .screenHeightPixels = 1900.0f}),
              DeviceType::AndroidPhone);
    // An explicit "No" overrules the measurement, which would have said tablet for the same
    // screen.
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::No, Facts{.dpi = 320.0f, .screenHeightPixels = 1900.0f}),
              DeviceType::AndroidPhone);
    // Without a dpi the height in units cannot be worked out, so the type is unknown and not a
    // guess.
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::UnKnown, Facts{.dpi = 0.0f, .screenHeightPixels = 1900.0f}),
              DeviceType::UnKnown);
    const Facts ipad{.apple = true, .model = "iPad8,1", .appleScale = 2.0f};
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::UnKnown, ipad), DeviceType::iPad);
    // On Apple devices the model decides. Here it contradicts the explicit "No", and the result is
    // unknown, not a phone.
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::No, ipad), DeviceType::UnKnown);
    EXPECT_EQ(DeviceTypeUtil::getDeviceType(TabletCheckResult::UnKnown, Facts{.apple = true, .model = "iPhone99,9"}),
              DeviceType::UnKnown);

    // The flag chooses between the adaptive and the standard size of the device's kind; an unknown
    // device has no size either way.
    EXPECT_EQ(BannerSizeUtil::GetTargetBADSize(DeviceType::AndroidPhone, true), BADSize::AdaptivePhone);
    EXPECT_EQ(BannerSizeUtil::GetTargetBADSize(DeviceType::iPad, false), BADSize::StandardTablet);
    EXPECT_EQ(BannerSizeUtil::GetTargetBADSize(DeviceType::UnKnown, true), BADSize::UnKnown);
    // Android heights are scaled by dpi / 160: 70 * 400 / 160 = 175 px.
    EXPECT_FLOAT_EQ(BannerSizeUtil::GetValidBannerHeight(BADSize::AdaptivePhone, Facts{.dpi = 400.0f}), 175.0f);
    // Apple heights are multiplied by the screen's scale: 90 * 2 = 180 px.
    EXPECT_FLOAT_EQ(BannerSizeUtil::GetValidBannerHeight(BADSize::AdaptiveTablet, ipad), 180.0f);
    // An unknown size falls back to the fixed 150 px, whatever the dpi. The next line gets the
    // same value because a dpi of 0 gives nothing to scale by.
    EXPECT_FLOAT_EQ(BannerSizeUtil::GetValidBannerHeight(BADSize::UnKnown, Facts{.dpi = 400.0f}), 150.0f);
    EXPECT_FLOAT_EQ(BannerSizeUtil::GetValidBannerHeight(BADSize::StandardPhone, Facts{.dpi = 0.0f}), 150.0f);

    struct Valid {
        float height;
        BADSize size;
        bool valid;
    };
    // Both ends of the phone range, 50 and 70, are accepted, and one unit beyond either is not. A
    // tablet banner may be 90 high but not 91, and an unknown size accepts no height, not even 60.
    for (const Valid& v : std::vector<Valid>{{50, BADSize::AdaptivePhone, true},
                                             {70, BADSize::AdaptivePhone, true},
                                             {49, BADSize::AdaptivePhone, false},
                                             {71, BADSize::AdaptivePhone, false},
                                             {90, BADSize::AdaptiveTablet, true},
                                             {91, BADSize::AdaptiveTablet, false},
                                             {60, BADSize::UnKnown, false}})
        EXPECT_EQ(BannerSizeUtil::IsHeightValidForBannerSize(v.height, v.size), v.valid) << v.height;
}

} // namespace
} // namespace game
