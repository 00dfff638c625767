// A theme's missing background is fetched through the shipped download popup, which closes by
// itself on success and then runs the theme screen's action.
#include <gtest/gtest.h>

#include "game/meta/testing/WinScreenScene.h"
#include "game/meta/theme/ThemeBgDownloader.h"
#include "game/shell/ui/DownloadPop.h"

namespace game {
namespace {

class ThemeDownloadPopTest : public testsupport::WinScreenScene {};

TEST_F(ThemeDownloadPopTest, TheDownloadPopupOpensForTheThemesBackgroundBundle) {
    bool ran = false;
    ThemeBgDownloader::DownloadWindowPop(30027, [&ran] { ran = true; });
    DownloadPop* pop = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        pop = dynamic_cast<DownloadPop*>(ui_->GetCached(UIView::DownloadPop));
        return pop != nullptr && pop->State() == UIState::Enabled;
    }));
    ASSERT_TRUE(pop->downloadUIData.has_value());
    EXPECT_EQ(pop->downloadUIData->resAddressList, std::vector<std::string>{"listthemebg/bg_30027"});
    EXPECT_TRUE(pop->downloadUIData->NeedCloseWhenSuccess);
    pop->downloadUIData->onCloseIfSuccessed();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace game
