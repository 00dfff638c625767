/*
 * Runs the star popup and the thanks popup that follows a lower rating. UIWillShow takes the
 * prompt's parameter and clears hasClicked, which the close button and the stars share. A full
 * rating is recorded for its step before the show type picks the review or the store. Delayed and
 * review callbacks hold an engine::Ref and look the popup up again when they run, doing nothing if
 * it is gone.
 */
#include "game/shell/settings/RateEvaluatePop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/framework/time/TimerManager.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void RateEvaluatePop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&RateEvaluatePop::OnCloseAndShowWinPop>(this));
    for (size_t i = 0; i < m_StarBtnList.size(); ++i) {
        ButtonCustomized* star = m_StarBtnList[i].Get();
        // An empty slot is skipped without shifting the others, since the rating comes from the
        // index: the button at index 4 reports 5 stars.
        if (star == nullptr) continue;
        engine::Ref<RateEvaluatePop> self(this);
        const int32_t stars = static_cast<int32_t>(i) + 1;
        // One identity per star, so the star buttons never take each other's handler.
        star->SetClickEvent(engine::Action<>::WithIdentity(this, star, [self, stars] {
            if (RateEvaluatePop* pop = self.Get()) pop->OnClickStar(stars);
        }));
    }
}

void RateEvaluatePop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    const RateUIData* data = std::any_cast<RateUIData>(&InParam);
    // A parameter of another type, or none, counts as a step One prompt with the in-app review and
    // the store page behind it.
    rateUIData = data != nullptr ? *data : RateUIData{RateShowType::InAppAndJump, RateStep::One};
    // Without this reset, a choice made in an earlier showing would block the buttons when the
    // same popup is shown again.
    hasClicked = false;
}

void RateEvaluatePop::UIEnable(const UIParam& InParam) {
    UIBase::UIEnable(InParam);
    // OnClickStar hides both effects and stops the idle animation, so enabling puts them back.
    if (m_FiveStarEff1) m_FiveStarEff1->SetActive(true);
    if (m_FiveStarEff2) m_FiveStarEff2->SetActive(true);
    if (m_IdleAni) m_IdleAni->Play("Idle");
}

void RateEvaluatePop::CloseAndOpen(UIView InNext) {
    UIManager* ui = UIManager::Instance();
    // The manager is held in a local and no member of this popup is used after it is closed.
    ui->Close(this);
    ui->Open(InNext, UIView::None, {}, true);
}

void RateEvaluatePop::OnCloseAndShowWinPop() {
    if (hasClicked) return;
    hasClicked = true;
    CloseAndOpen(UIView::WinPop);
}

void RateEvaluatePop::OnClickStar(int32_t InStars) {
    if (hasClicked) return;
    hasClicked = true;
    // Low and full ratings are both logged; leaving by the close button logs nothing here.
    engine::Seam<ServicesPort>::Get().LogRatePopShow(engine::Seam<LevelProgressPort>::Get().CurLevelIndex(), InStars);
    if (m_IdleAni) m_IdleAni->Stop();
    if (m_FiveStarEff1) m_FiveStarEff1->SetActive(false);
    if (m_FiveStarEff2) m_FiveStarEff2->SetActive(false);
    for (size_t i = 0; i < m_StarImgList.size(); ++i) {
        if (engine::Image* img = m_StarImgList[i].Get()) {
            engine::Color c = img->color();
            // With 3 stars in a list of five, images 0 to 2 get alpha 1 and images 3 and 4 get
            // alpha 0.
            c.a = static_cast<int32_t>(i) < InStars ? 1.0f : 0.0f;
            img->SetColor(c);
        }
    }
    engine::Ref<RateEvaluatePop> self(this);
    // The full rating is the length of the image list, not a fixed number, so the button list must
    // have the same length for its last star to get past this branch.
    if (InStars != static_cast<int32_t>(m_StarImgList.size())) {
        TimerManager::Instance()->StartTrigger(THANKS_DELAY_F, engine::Action<>([self] {
            if (RateEvaluatePop* pop = self.Get()) pop->CloseAndOpen(UIView::RateThanksPop);
        }));
        return;
    }
    RateMgr& rate = RateMgr::Instance();
    // Recorded before the review or store is tried, so the rating counts whatever comes of that.
    // Steps Two and Three record nothing here.
    if (rateUIData.rateStep == RateStep::One) rate.RecordStepOneRate();
    if (rateUIData.rateStep == RateStep::Four) rate.AddStepFourRateNum();
    const engine::Action<> thenWinPop([self] {
        if (RateEvaluatePop* pop = self.Get()) pop->DelayCloseAndShowWinPop();
    });
    if (rateUIData.showRateType == RateShowType::OnlyJump) {
        rate.JumpToRate();
        DelayCloseAndShowWinPop();
    } else if (rateUIData.showRateType == RateShowType::InAppAndJump) {
        // The same action serves both outcomes, so the win popup follows either one; on failure
        // TryInAppReview opens the store page itself.
        rate.TryInAppReview(RateShowType::InAppAndJump, thenWinPop, thenWinPop);
    } else {
        DelayCloseAndShowWinPop();
    }
}

void RateEvaluatePop::DelayCloseAndShowWinPop() {
    engine::Ref<RateEvaluatePop> self(this);
    // The delay starts at this call, so after an in-app review it runs from the outcome and not
    // from the click.
    TimerManager::Instance()->StartTrigger(WIN_POP_DELAY_F, engine::Action<>([self] {
        if (RateEvaluatePop* pop = self.Get()) pop->CloseAndOpen(UIView::WinPop);
    }));
}

void RateEvaluatePop::RegisterType() {
    auto b = engine::TypeRegistry::Register<RateEvaluatePop>("RateEvaluatePop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &RateEvaluatePop::m_CloseBtn)
        .ReferenceList("m_StarBtnList", &RateEvaluatePop::m_StarBtnList)
        .ReferenceList("m_StarImgList", &RateEvaluatePop::m_StarImgList)
        .Reference("m_IdleAni", &RateEvaluatePop::m_IdleAni)
        .Reference("m_FiveStarEff1", &RateEvaluatePop::m_FiveStarEff1)
        .Reference("m_FiveStarEff2", &RateEvaluatePop::m_FiveStarEff2);
}

void RateThanksPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&RateThanksPop::OnCloseOrOkClick>(this));
    if (m_OkBtn) m_OkBtn->SetClickEvent(engine::Action<>::Bind<&RateThanksPop::OnCloseOrOkClick>(this));
}

void RateThanksPop::OnCloseOrOkClick() {
    UIManager* ui = UIManager::Instance();
    ui->Close(this);
    ui->Open(UIView::WinPop, UIView::None, {}, true);
}

void RateThanksPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<RateThanksPop>("RateThanksPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &RateThanksPop::m_CloseBtn).Reference("m_OkBtn", &RateThanksPop::m_OkBtn);
}

} // namespace game
