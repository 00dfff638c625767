/*
 * Checks the configuration table along two routes: through Initialize, with a real bundle built by
 * the fixture, and through Read, with text passed directly. Log lines are counted as well as table
 * contents, since a skipped entry shows itself to the caller only in the log. The table is static
 * and outlives each test, so each one loads its own content before looking at it.
 */
#include "game/shell/ui/UIConfigMgr.h"

#include <gtest/gtest.h>

#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/shell/testing/ShellBundleScene.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class UIConfigMgrTest : public testsupport::ShellBundleScene {};

TEST_F(UIConfigMgrTest, ReadsTheShippedArrayAndGivesItsBundleBack) {
    WriteContent("common/1config/UIConfig.json",
                 R"([{"name": "GamePanel", "path": "coreplay/prefabs", "isLocal": true},
                     {"name": "ShopPage", "path": "shop/prefabs", "isLocal": false}])");
    BuildBundles();
    // Taken before loading, so the later comparison shows that Initialize leaves the hold count as
    // it found it, whatever that count was.
    const int32_t before = Holds(LocalAssetKeys::UIConfig.key);
    testsupport::LogCapture log;
    UIConfigMgr::Initialize();
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(Holds(LocalAssetKeys::UIConfig.key), before);
    const UIInfo* info = nullptr;
    ASSERT_TRUE(UIConfigMgr::GetUIInfo(UIView::ShopPage, info));
    EXPECT_EQ(info->name, "ShopPage");
    EXPECT_EQ(info->path, "shop/prefabs");
    // UIInfo defaults isLocal to true, so false here can only have come from the file.
    EXPECT_FALSE(info->isLocal);
    ASSERT_TRUE(UIConfigMgr::GetUIInfo(UIView::GamePanel, info));
    EXPECT_TRUE(info->isLocal);
    // A view the file omits is named in the error line, not numbered.
    EXPECT_FALSE(UIConfigMgr::GetUIInfo(UIView::ThemePop, info));
    // info still pointed at the GamePanel entry from the lookup above, so this shows that a failed
    // lookup resets it.
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(log.CountContaining("[UIModule]: Can't find the ui, which name is: ThemePop. You can try excute "
                                  "\"Tools/Custom/UI/CreateUIViewConfig\"."),
              1);
}

TEST_F(UIConfigMgrTest, BadEntriesAreNamedAndTheFirstOfTwoWins) {
    // Only the first of the five survives: the second repeats its view, the third differs in case,
    // the fourth is None and the fifth lacks "isLocal".
    UIConfigMgr::Read(R"([{"name": "WinPop", "path": "a", "isLocal": true},
                          {"name": "WinPop", "path": "b", "isLocal": true},
                          {"name": "winpop", "path": "c", "isLocal": true},
                          {"name": "None", "path": "d", "isLocal": true},
                          {"name": "ThemePage", "path": "e"}])");
    EXPECT_EQ(UIConfigMgr::uiPaths().size(), 1u);
    EXPECT_EQ(UIConfigMgr::uiPaths().at(UIView::WinPop).path, "a");
    // Created after the first Read so that only the second one's lines are counted. That Read
    // clears the table first, so its opening WinPop is no duplicate and the count below is 1.
    testsupport::LogCapture log;
    UIConfigMgr::Read(R"([{"name": "WinPop", "path": "a", "isLocal": true},
                          {"name": "WinPop", "path": "b", "isLocal": true},
                          {"name": "winpop", "path": "c", "isLocal": true}])");
    EXPECT_EQ(log.CountContaining("names WinPop twice; the first entry is kept."), 1);
    EXPECT_EQ(log.CountContaining("names winpop, which is no view."), 1);
}

// The error line wrote the bad entry out whole, which for an entry nested 100,000 deep recursed
// until the stack ran out; the entry is named by its place instead.
TEST_F(UIConfigMgrTest, ABadEntryIsNamedByItsPlaceWhateverItsDepth) {
    // Balanced brackets make valid JSON, so the text parses and the entry is refused later for
    // being an array and not an object.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    WriteContent("common/1config/UIConfig.json", R"([{"name": "GamePanel", "path": "coreplay/prefabs", "isLocal": true},)" +
                                                     deep + R"(, {"name": "ThemePage"}])");
    BuildBundles();
    testsupport::LogCapture log;
    UIConfigMgr::Initialize();
    // Places count from 0: GamePanel is entry 0, the nested array 1 and the incomplete ThemePage
    // 2. The second line also shows that reading went on past the nested one.
    EXPECT_EQ(log.CountContaining(R"(lacks its "name", "path" or "isLocal": entry 1)"), 1);
    EXPECT_EQ(log.CountContaining(R"(lacks its "name", "path" or "isLocal": entry 2)"), 1);
    EXPECT_EQ(UIConfigMgr::uiPaths().size(), 1u);
}

TEST_F(UIConfigMgrTest, AMissingOrUnreadableFileGivesAnEmptyTableAndAnErrorLine) {
    // The first text is valid JSON but an object, and the other two do not parse; all three end in
    // the same error line.
    for (const char* text : {"{}", "[{", "not json"}) {
        SCOPED_TRACE(text);
        // Fills the table first, so finding it empty afterwards proves that the failed Read
        // cleared it.
        UIConfigMgr::Read(R"([{"name": "WinPop", "path": "a", "isLocal": true}])");
        testsupport::LogCapture log;
        UIConfigMgr::Read(text);
        EXPECT_TRUE(UIConfigMgr::uiPaths().empty());
        EXPECT_EQ(log.CountContaining("The UI configuration is not a JSON array of entries."), 1);
    }
    // No file at all in the bundle.
    WriteContent("common/1config/Other.json", "[]");
    BuildBundles();
    testsupport::LogCapture log;
    UIConfigMgr::Initialize();
    EXPECT_TRUE(UIConfigMgr::uiPaths().empty());
    EXPECT_EQ(log.CountContaining("The UI configuration UIConfig.json could not be loaded."), 1);
}

} // namespace
} // namespace game
