/*
 * Runs the theme manager against small or shipped catalogues and checks the record, the level
 * grants, the reward data and the downloads. A test builds a ThemeTestEnv, may store a record, and
 * then calls Start with a played count, which yields an initialised manager. Tests of saving go
 * through RestartAfterPause and compare the stored text exactly, so the order of obtained ids
 * matters. Win tests repeat the win order by hand: update the reward data, then grant.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/log/testing/LogCapture.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/testing/ThemeTestEnv.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/meta/theme/ThemeMgr.h"

namespace game {
namespace {

using testsupport::ThemeCatalogue;
using testsupport::ThemeEntry;
using testsupport::ThemeTestEnv;

// These are the numbers the catalogue's ObtainWay field carries. ThemeEntry takes id, index, way,
// cost and unlock level, in that order.
constexpr int32_t kCoin = 0;
constexpr int32_t kLevel = 1;

// Level themes at 5, 12 and 20 (and one never reached by playing), two gold-coin themes.
std::string SmallCatalogue() {
    // The entries are not listed by index: 30028 has index 3 but comes second, so the expected
    // orders below hold only if the catalogue is sorted.
    return ThemeCatalogue({ThemeEntry(30025, 0, kLevel, 0, 0), ThemeEntry(30028, 3, kLevel, 0, 20),
                           ThemeEntry(30026, 1, kLevel, 0, 5), ThemeEntry(30027, 2, kLevel, 0, 12),
                           ThemeEntry(30031, 6, kLevel, 0, 0), ThemeEntry(30032, 7, kCoin, 500, 0),
                           ThemeEntry(30033, 8, kCoin, 800, 0)});
}

// Reads the raw saved text, past the manager, so a test sees what was really written and not what
// is in memory.
std::string Stored() {
    return PrefsUtil::GetString(SaveKeys::THEME_MODEL_DATA_KEY);
}

// Call it after the environment is built and before Start, since the record is read while the
// manager starts.
void StoreRecord(const std::string& record) {
    PrefsUtil::SetString(SaveKeys::THEME_MODEL_DATA_KEY, record);
    PrefsUtil::Save();
    engine::PrefsTestFolder::Restart();
}

// Given no catalogue, the environment uses the shipped one. Of its 12 themes 5 cost gold and one
// is the default, which leaves 6 waiting for a level.
TEST(ThemeMgr, TheShippedCatalogueStartsANewPlayerOnTheDefaultTheme) {
    ThemeTestEnv env;
    ASSERT_TRUE(env.inited());
    ThemeMgr& mgr = ThemeTestEnv::Start(0);
    EXPECT_EQ(mgr.GetSortedBgId().size(), 12u);
    EXPECT_EQ(mgr.GetSortedBgId().front(), 30025);
    EXPECT_EQ(mgr.GetUsingBgId(), 30025);
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30025));
    EXPECT_EQ(mgr.GetAllThemeIdObtainedByGold(), (std::vector<int32_t>{30032, 30033, 30034, 30035, 30036}));
    EXPECT_EQ(mgr.configMgr.SortedUnlockByLevelItems.size(), 6u);
    // The first level theme is the next reward.
    EXPECT_TRUE(mgr.HasTheme);
    EXPECT_EQ(mgr.NextLevel, 5);
    EXPECT_EQ(mgr.ItemId, 30026);
    EXPECT_EQ(mgr.ResAddress, "listthemebgthumb/pre_30026");
    EXPECT_TRUE(ThemeBgDownloader::CheckHasDownloadThemeBg(30025));
    EXPECT_FALSE(ThemeBgDownloader::CheckHasDownloadThemeBg(30026));
    // The new record lives in memory until this call has it saved; only then does the stored text
    // show it.
    env.RestartAfterPause(0);
    EXPECT_EQ(Stored(), R"({"obtainedBgId":[30025],"usingBgId":30025})");
}

// Indexes at both ends of the int range catch a comparison made by subtraction: INT_MIN minus
// INT_MAX overflows and could sort the two the wrong way round.
TEST(ThemeMgr, TheCatalogueSortsByOrderWithoutOverflowingAtTheExtremes) {
    ThemeTestEnv env({ThemeCatalogue({ThemeEntry(30026, INT_MAX, kCoin, 1, 0), ThemeEntry(30025, 0, kLevel, 0, 0),
                                      ThemeEntry(30027, INT_MIN, kCoin, 1, 0), ThemeEntry(30028, -1, kCoin, 1, 0),
                                      ThemeEntry(30029, INT_MAX - 1, kCoin, 1, 0)})});
    ThemeMgr& mgr = ThemeTestEnv::Start(0);
    EXPECT_EQ(mgr.GetSortedBgId(), (std::vector<int32_t>{30027, 30028, 30025, 30029, 30026}));
}

// A readable catalogue without the default theme and text that does not parse must end alike: the
// default is added in front and one error line is written.
TEST(ThemeMgr, ACatalogueWithoutTheDefaultThemeGetsItWithAnErrorLine) {
    for (const std::string& catalogue :
         {ThemeCatalogue({ThemeEntry(30026, 1, kLevel, 0, 5), ThemeEntry(30032, 2, kCoin, 500, 0)}),
          std::string("not a catalogue")}) {
        SCOPED_TRACE(catalogue);
        ThemeTestEnv env({catalogue});
        // The capture has to start before the manager does, because the line about the added theme
        // is written during start-up.
        testsupport::LogCapture log;
        ThemeMgr& mgr = ThemeTestEnv::Start(0);
        EXPECT_EQ(log.CountContaining("[Theme]: ThemeConfig has no default theme 30025: it is added"), 1);
        EXPECT_EQ(mgr.GetSortedBgId().front(), 30025);
        EXPECT_EQ(mgr.GetUsingBgId(), 30025);
        // An id the catalogue does not list falls back to the default entry.
        EXPECT_EQ(mgr.GetBgConfig(4711).Id, 30025);
        EXPECT_EQ(log.CountContaining("[Theme]: Error In Theme Ctrl GetBgConfig 4711"), 1);
        // Listed in no catalogue, 4711 is refused before it can reach the record.
        EXPECT_FALSE(mgr.ObtainTheme(4711));
    }
}

// Placing the default theme before an entry at the lowest index overflowed; it now stays at that
// lowest index, ahead of the entry by the stable sort. A fractional index does not read at all.
TEST(ThemeMgr, TheDefaultThemeAddedBeforeTheLowestIndexDoesNotOverflow) {
    {
        ThemeTestEnv env({ThemeCatalogue({ThemeEntry(30026, INT_MIN, kCoin, 1, 0), ThemeEntry(30027, 4, kCoin, 1, 0)})});
        ThemeMgr& mgr = ThemeTestEnv::Start(0);
        EXPECT_EQ(mgr.GetSortedBgId(), (std::vector<int32_t>{30025, 30026, 30027}));
        // The added entry shares the lowest index with 30026 and does not go one below it.
        EXPECT_EQ(mgr.GetBgConfig(30025).Index, INT_MIN);
    }
    ThemeTestEnv fractional({R"({"themeItemList":[{"Id":30026,"Index":0.5,"ObtainWay":0,"Cost":1,"UnlockLevel":0}]})"});
    testsupport::LogCapture log;
    ThemeMgr& read = ThemeTestEnv::Start(0);
    EXPECT_EQ(log.CountContaining("Exception in JsonUtil DeserializeObject: field Index: 0.5"), 1);
    // One unreadable field costs the whole catalogue: 30026 is gone too, and the added default
    // theme is all that is left.
    EXPECT_EQ(read.GetSortedBgId(), std::vector<int32_t>{30025});
}

// The stored text shows the repair was saved and that the default id went in at the front. Seven
// played levels grant nothing beyond 30026, which the record already held.
TEST(ThemeMgr, ARecordThatLostTheDefaultThemeGetsItBack) {
    ThemeTestEnv env;
    StoreRecord(R"({"obtainedBgId":[30026],"usingBgId":30025})");
    testsupport::LogCapture log;
    ThemeMgr& mgr = ThemeTestEnv::Start(7);
    EXPECT_EQ(log.CountContaining("[Theme]: ThemeData does not own the default theme 30025: it is given back"), 1);
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30025));
    env.RestartAfterPause(7);
    EXPECT_EQ(Stored(), R"({"obtainedBgId":[30025,30026],"usingBgId":30025})");
}

TEST(ThemeMgr, BlankShortOrUnreadableRecordsGiveTheDefaultRecord) {
    // The first two are stopped as blank and "{}" by its length, while "[]x" and "not json" are
    // long enough to reach the parser and fail there.
    for (const char* record : {"", "   ", "{}", "[]x", "not json"}) {
        SCOPED_TRACE(record);
        ThemeTestEnv env;
        StoreRecord(record);
        ThemeMgr& mgr = ThemeTestEnv::Start(0);
        EXPECT_EQ(mgr.GetUsingBgId(), 30025);
        // A default record made in place of an unusable one counts as a change, so it is due to be
        // saved.
        EXPECT_TRUE(mgr.themeDataCtrl->IsNeedSave);
        env.RestartAfterPause(0);
        EXPECT_EQ(Stored(), R"({"obtainedBgId":[30025],"usingBgId":30025})");
    }
}

// Follows one player through 11, 12, 13 and 400 played levels. At 12 the reward data must still
// name 30027 although the grant comes straight after it.
TEST(ThemeMgr, AWinThatReachesALevelThemeShowsItThenObtainsIt) {
    ThemeTestEnv env({SmallCatalogue()});
    // With 11 played, the theme at 5 is behind the player and the one at 12 ahead, so the bar runs
    // from 5 to 12.
    ThemeMgr& mgr = ThemeTestEnv::Start(11);
    EXPECT_EQ(mgr.LastLevel, 5);
    EXPECT_EQ(mgr.NextLevel, 12);
    // The 12th win, in the win record's order.
    ThemeTestEnv::SetPlayed(12);
    mgr.UpdateThemeProgressUIData();
    mgr.CheckAndUnlockThemeItem();
    EXPECT_TRUE(mgr.HasTheme);
    EXPECT_EQ(mgr.LastLevel, 5);
    EXPECT_EQ(mgr.NextLevel, 12);
    EXPECT_EQ(mgr.ItemId, 30027);
    EXPECT_EQ(mgr.ResAddress, "listthemebgthumb/pre_30027");
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30027));
    // Themes passed before this run were obtained at start-up.
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30026));
    // One level further, 12 is behind the player and becomes the start of the bar towards 20.
    ThemeTestEnv::SetPlayed(13);
    mgr.UpdateThemeProgressUIData();
    mgr.CheckAndUnlockThemeItem();
    EXPECT_EQ(mgr.LastLevel, 12);
    EXPECT_EQ(mgr.NextLevel, 20);
    EXPECT_EQ(mgr.ItemId, 30028);
    // The level theme at 0 is never obtained by playing, nor a gold theme.
    ThemeTestEnv::SetPlayed(400);
    mgr.UpdateThemeProgressUIData();
    mgr.CheckAndUnlockThemeItem();
    EXPECT_FALSE(mgr.HasTheme);
    EXPECT_FALSE(mgr.CheckThemeItemObtained(30031));
    EXPECT_FALSE(mgr.CheckThemeItemObtained(30032));
    env.RestartAfterPause(400);
    // Ids appear in the order they were granted, after the default one; 30031 and the gold themes
    // are absent despite the high count.
    EXPECT_EQ(Stored(), R"({"obtainedBgId":[30025,30026,30027,30028],"usingBgId":30025})");
}

// The rows sit on both sides of each threshold. At 5 played the bar still starts at 0 but aims at
// 12, since start-up has granted the theme at 5; at 6 it starts at 5.
TEST(ThemeMgr, NextRewardTableByPlayedLevels) {
    ThemeTestEnv env({SmallCatalogue()});
    struct Case {
        int32_t played;
        bool has;
        int32_t last, next, item;
    };
    const std::vector<Case> cases = {
        {1, true, 0, 5, 30026},  {4, true, 0, 5, 30026},    {5, true, 0, 12, 30027},
        {6, true, 5, 12, 30027}, {19, true, 12, 20, 30028}, {20, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        // Each row needs a fresh player, or themes granted in an earlier row would still be owned.
        ThemeTestEnv::Reset();
        ThemeMgr& mgr = ThemeTestEnv::Start(c.played);
        // Start-up already obtained what the count reached; the data shows what is still ahead.
        EXPECT_EQ(mgr.HasTheme, c.has);
        // Without a next theme the other fields are not compared.
        if (!c.has) continue;
        EXPECT_EQ(mgr.LastLevel, c.last);
        EXPECT_EQ(mgr.NextLevel, c.next);
        EXPECT_EQ(mgr.ItemId, c.item);
    }
}

// Ten played levels fetch just the next level theme, and the eleventh adds the gold ones.
TEST(ThemeMgr, TheNextThemeDownloadsAndGoldThemesFromElevenPlayedLevels) {
    ThemeTestEnv env({SmallCatalogue()});
    ThemeTestEnv::Start(10);
    // The next level theme (12) is fetched; no gold theme yet.
    EXPECT_TRUE(ThemeBgDownloader::IsDownloadingThemeBg(30027));
    EXPECT_FALSE(ThemeBgDownloader::IsDownloadingThemeBg(30032));
    EXPECT_FALSE(ThemeBgDownloader::IsDownloadingThemeBg(30033));
    // The first download must finish before the next request, so that 30027 counts as being on the
    // device and not as still on its way.
    ASSERT_TRUE(env.StepUntil([] { return ThemeBgDownloader::CheckHasDownloadThemeBg(30027); }));
    ThemeTestEnv::SetPlayed(11);
    ThemeBgDownloader::TryDownloadMoreTheme();
    EXPECT_TRUE(ThemeBgDownloader::IsDownloadingThemeBg(30032));
    EXPECT_TRUE(ThemeBgDownloader::IsDownloadingThemeBg(30033));
    // A theme on the device or already on its way is not asked for again.
    EXPECT_FALSE(ThemeBgDownloader::IsDownloadingThemeBg(30027));
    ThemeBgDownloader::TryDownloadMoreTheme();
    // Asking twice leaves two downloads, one for each gold theme, so the repeated request added
    // none.
    EXPECT_EQ(ABDownloadMgr::abDic().size(), 2u);
    ASSERT_TRUE(env.StepUntil([] {
        return ThemeBgDownloader::CheckHasDownloadThemeBg(30032) && ThemeBgDownloader::CheckHasDownloadThemeBg(30033);
    }));
}

TEST(ThemeMgr, OnlyAnOwnedDownloadedThemeOtherThanTheOneInUseCanBeUsed) {
    // The second argument lists the themes whose backgrounds are on the device, so 30032 can be
    // owned here and still lack its picture.
    ThemeTestEnv env({SmallCatalogue(), {30025, 30026}});
    ThemeMgr& mgr = ThemeTestEnv::Start(6);
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30026));
    // The refusals are tried one at a time, for being in use, not owned and not downloaded; the
    // theme in use must be unchanged after them.
    EXPECT_FALSE(mgr.UseTheme(30025)); // already in use
    EXPECT_FALSE(mgr.UseTheme(30032)); // not owned
    EXPECT_TRUE(mgr.ObtainTheme(30032));
    EXPECT_FALSE(mgr.ObtainTheme(30032));
    EXPECT_FALSE(mgr.UseTheme(30032)); // owned, not downloaded
    EXPECT_EQ(mgr.GetUsingBgId(), 30025);
    EXPECT_TRUE(mgr.UseTheme(30026));
    EXPECT_EQ(mgr.GetUsingBgId(), 30026);
    env.RestartAfterPause(6);
    EXPECT_EQ(Stored(), R"({"obtainedBgId":[30025,30026,30032],"usingBgId":30026})");
    // Taken from Instance after the restart, so the choice is seen to come back from the saved
    // record.
    EXPECT_EQ(ThemeMgr::Instance().GetUsingBgId(), 30026);
}

// The record is valid and owns 30032, but its background is not on the device. Start-up changes
// the theme in use and leaves ownership alone.
TEST(ThemeMgr, AThemeInUseWhoseBackgroundIsGoneFallsBackToTheDefault) {
    ThemeTestEnv env({SmallCatalogue()});
    StoreRecord(R"({"obtainedBgId":[30025,30032],"usingBgId":30032})");
    ThemeMgr& mgr = ThemeTestEnv::Start(3);
    EXPECT_EQ(mgr.GetUsingBgId(), 30025);
    EXPECT_TRUE(mgr.CheckThemeItemObtained(30032));
}

TEST(ThemeMgr, TheDeveloperCommandObtainsEveryTheme) {
    ThemeTestEnv env;
    ThemeMgr& mgr = ThemeTestEnv::Start(0);
    mgr.UnlockAllTheme();
    // The id is printed on failure, as the loop would otherwise not tell which theme was missed.
    for (const int32_t id : mgr.GetSortedBgId()) EXPECT_TRUE(mgr.CheckThemeItemObtained(id)) << id;
}

} // namespace
} // namespace game
