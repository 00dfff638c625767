// The download popup against the loopback bundle server: ready, the progress bar while fetching,
// success closing with one follow-up, failure and retry, a close while fetching that lets no late
// callback through, and a reopened popup fetching its new caller's bundles.
#include "game/shell/ui/DownloadPop.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIObjects.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/testing/RemoteTestEnv.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/localization/LocalizationManager.h"

namespace game {
namespace {

using testsupport::RemoteTestEnv;

// The popup's hooks, called as the UI manager calls them around each showing.
class ShownDownloadPop : public DownloadPop {
public:
    void Show(const UIParam& param) {
        if (!awoken_) UIAwake(param);
        awoken_ = true;
        UIWillShow(param);
    }
    void Hide() { UIDisabled(); }

private:
    bool awoken_ = false;
};

class DownloadPopTest : public ::testing::Test {
protected:
    DownloadPopTest() : env_(3) {
        testsupport::Forget<LocalizationManager>();
        EXPECT_TRUE(env_.inited());
        engine::GameObject* root = engine::UIObjects::Create("DownloadPop");
        pop_ = root->AddComponent<ShownDownloadPop>();
        engine::GameObject* button = engine::UIObjects::Create("BottomButton", root->transform());
        pop_->m_BottomBtn = button->AddComponent<ButtonCustomized>();
        engine::GameObject* label = engine::UIObjects::Create("Label", button->transform());
        label->SetActive(false);
        label->AddComponent<engine::Text>();
        pop_->m_TextBind = label->AddComponent<LocalizationBind>();
        pop_->m_TextBind->TmpUGUI = label->GetComponent<engine::Text>();
        label->SetActive(true);
        engine::GameObject* bar = engine::UIObjects::Create("Progress", root->transform());
        pop_->m_LoadProgress = bar->AddComponent<CustomProgress>();
        engine::GameObject* fill = engine::UIObjects::Create("Fill", bar->transform());
        fill_ = fill->AddComponent<engine::Image>();
        fill_->SetType(engine::Image::Type::Filled);
        pop_->m_LoadProgress->progressBar = fill_;
    }
    ~DownloadPopTest() override { testsupport::Forget<LocalizationManager>(); }

    std::string Label() const { return pop_->m_TextBind->LocalizationKey; }
    bool ButtonShown() const { return pop_->m_BottomBtn->gameObject()->activeSelf(); }
    bool BarShown() const { return pop_->m_LoadProgress->gameObject()->activeSelf(); }
    DownloadUIData Data(std::vector<std::string> keys, bool closeWhenSuccess) {
        return DownloadUIData(std::move(keys), [this] { ++followUps_; }, closeWhenSuccess);
    }
    bool Saved(int i) const {
        return std::filesystem::exists(ABPathUtil::GetPersistentAssetBundleSavePath(RemoteTestEnv::Key(i)));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) env_.env().player().Step(1.0 / 60.0);
    }

    RemoteTestEnv env_;
    ShownDownloadPop* pop_ = nullptr;
    engine::Image* fill_ = nullptr;
    int followUps_ = 0;
};

TEST_F(DownloadPopTest, ReadyThenTheBarWhileFetchingThenSuccessClosesWithOneFollowUp) {
    pop_->Show(Data({RemoteTestEnv::Key(0), RemoteTestEnv::Key(1)}, true));
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_download");
    env_.server().Hold();
    pop_->OnBottomBtnClick();
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Label(), "common_download"); // the label keeps its text while fetching
    pop_->OnBottomBtnClick();               // nothing while fetching
    env_.server().Release();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 1.0f);
    EXPECT_TRUE(Saved(0));
    EXPECT_TRUE(Saved(1));
    EXPECT_EQ(followUps_, 1);
    Frames(30);
    pop_->CloseWindow(); // a second close runs no second follow-up
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, WithoutClosingOnSuccessTheButtonConfirmsAndClosesWithTheFollowUpOnce) {
    pop_->Show(Data({RemoteTestEnv::Key(0)}, false));
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_EQ(followUps_, 0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_ok");
    pop_->OnBottomBtnClick();
    EXPECT_EQ(followUps_, 1);
    pop_->Hide();
    pop_->CloseWindow();
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, AFailureOffersTheRetryWhichThenSucceeds) {
    env_.server().FailWith(RemoteTestEnv::Key(0), 500, 1);
    pop_->Show(Data({RemoteTestEnv::Key(0)}, true));
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadFailed; }));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Label(), "common_reload");
    EXPECT_EQ(followUps_, 0);
    pop_->OnBottomBtnClick();
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_EQ(followUps_, 1);
}

TEST_F(DownloadPopTest, HiddenWhileFetchingItCancelsAndNoLateCallbackReachesItAndReopenedItFetchesTheNewKeys) {
    pop_->Show(Data({RemoteTestEnv::Key(0)}, true));
    env_.server().Hold();
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return env_.server().open() > 0; }));
    pop_->Hide();
    EXPECT_FALSE(ABDownloadMgr::CheckIsDownloading(RemoteTestEnv::Key(0)));
    env_.server().Release();
    Frames(60);
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadGoing);
    EXPECT_EQ(followUps_, 0);
    EXPECT_FALSE(Saved(0));

    // Shown again for another caller: ready, and the new caller's bundle is the one fetched.
    int other = 0;
    pop_->Show(DownloadUIData(RemoteTestEnv::Key(2), [&other] { ++other; }, true));
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_EQ(Label(), "common_download");
    pop_->OnBottomBtnClick();
    ASSERT_TRUE(env_.StepUntil([this] { return pop_->downloadState == DownloadState::DownloadSuccessed; }));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(followUps_, 0);
    EXPECT_TRUE(Saved(2));
    EXPECT_FALSE(Saved(0));
}

TEST_F(DownloadPopTest, AnEmptyListClosesWithItsErrorLine) {
    const testsupport::LogCapture log;
    pop_->Show(Data({}, true));
    pop_->OnBottomBtnClick();
    EXPECT_TRUE(log.Contains("Download Address List is Empty"));
    EXPECT_EQ(pop_->downloadState, DownloadState::DownloadReady);
    EXPECT_EQ(followUps_, 0);
    // No parameter at all is the same.
    pop_->Show(UIParam{});
    pop_->OnBottomBtnClick();
    EXPECT_EQ(log.CountContaining("Download Address List is Empty"), 2);
}

} // namespace
} // namespace game
