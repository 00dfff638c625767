// A missing island is fetched through the shipped download popup: all of its bundles with its
// preview in one request, closing by itself on success and then running the caller's action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/testing/WinScreenScene.h"
#include "game/shell/ui/DownloadPop.h"

namespace game {
namespace {

class IslandDownloadPopTest : public testsupport::WinScreenScene {
protected:
    void TearDown() override {
        testsupport::Forget<IslandSceneResMgr>();
        testsupport::WinScreenScene::TearDown();
    }
};

TEST_F(IslandDownloadPopTest, TheDownloadPopupFetchesTheWholeIslandWithItsMissingPreview) {
    // The second island ships with nothing on the device, its preview included.
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    ASSERT_FALSE(res.CheckPreResExist(2));
    bool ran = false;
    res.ShowDownloadPop(2, [&ran] { ran = true; });
    DownloadPop* pop = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        pop = dynamic_cast<DownloadPop*>(ui_->GetCached(UIView::DownloadPop));
        return pop != nullptr && pop->State() == UIState::Enabled;
    }));
    ASSERT_TRUE(pop->downloadUIData.has_value());
    // Without the preview the island would count as missing after a successful download.
    EXPECT_EQ(pop->downloadUIData->resAddressList,
              (std::vector<std::string>{"listisland/islandscene_2/so", "listisland/islandscene_2/scene",
                                        "listisland/islandscene_2/music", "listislandpre/islandpre2"}));
    EXPECT_TRUE(pop->downloadUIData->NeedCloseWhenSuccess);
    EXPECT_FALSE(ran);
    pop->downloadUIData->onCloseIfSuccessed();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace game
