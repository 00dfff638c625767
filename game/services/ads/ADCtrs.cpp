/*
 * Drives the ad units from per-frame updates, which do nothing until BeginLoop is set. The unit's
 * status picks the check that runs: an idle unit is loaded after a delay that depends on its
 * failures, a loaded one is checked for age and a fake load is looked into. Interstitial and
 * rewarded units belong to their controllers, while the banner unit lives in AdRunState.
 */
#include "game/services/ads/ADCtrs.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdSdkLog.h"
#include "game/services/ads/DeviceTypeUtil.h"
#include "game/services/ads/LvpUnits.h"

namespace game {

// The first load waits 0 seconds and one with no failures behind it 1 second. After that the wait
// grows by one base interval per failure, so 3 failures give 3 intervals, until the maximum count
// caps it.
float GetDelayInterval(bool firstLoad, int32_t continueFailedCount) {
    if (firstLoad) return 0.0f;
    if (continueFailedCount <= 0) return 1.0f;
    return std::min(AdConst::CHECKLOAD_MAXIMUM_TIMES, static_cast<float>(continueFailedCount)) *
           AdConst::CHECKLOAD_INTERVAL_BASE_SECONDS;
}

// ---- interstitial and rewarded ----

void FullscreenADCtr::DoUpdate() {
    FullscreenADUnit* unit = Unit();
    if (!Loop().BeginLoop || unit == nullptr) return;
    // Set before the checks, which all add it to their timers. Being unscaled, it keeps running
    // when the game's time scale is 0.
    deltaTime = engine::Time::unscaledDeltaTime();
    // Each check reads the status anew, so one changed by load() here already counts for the two
    // that follow.
    CheckNextLoad(*unit);
    CheckOverTime(*unit);
    CheckFixFake(*unit);
}

namespace {

// A check that runs once its timer passes `period` while its state lasts; the timer restarts
// whenever the state is left.
bool PeriodDue(bool inState, float& timer, float dt, float period) {
    if (!inState) {
        timer = 0.0f;
        return false;
    }
    timer += dt;
    // The period must be exceeded, not just reached. With a period of 1 and frames of 0.4 the
    // timer goes 0.4, 0.8, 1.2 and is due on the third; the extra 0.2 is dropped.
    if (timer <= period) return false;
    timer = 0.0f;
    return true;
}

} // namespace

void FullscreenADCtr::CheckNextLoad(FullscreenADUnit& unit) {
    AdRunState::Loop& loop = Loop();
    if (!PeriodDue(unit.adStatus == ADStatus::None, lastCheckLoadTimer, deltaTime,
                   GetDelayInterval(loop.FirstLoad, unit.continue_failed_count)))
        return;
    // Cleared before load(), so a failure reported from within it already falls under the normal
    // delay.
    loop.FirstLoad = false;
    unit.load();
}

void FullscreenADCtr::CheckOverTime(FullscreenADUnit& unit) {
    if (PeriodDue(unit.adStatus == ADStatus::Loaded, lastCheckOverTimer, deltaTime, AdConst::CHECKOVER_INTERVAL_SECONDS))
        unit.checkFixOverTime();
}

void FullscreenADCtr::CheckFixFake(FullscreenADUnit& unit) {
    if (PeriodDue(unit.adStatus == ADStatus::LoadFake, lastCheckFakeTimer, deltaTime, AdConst::CHECKFAKE_INTERVAL_SECONDS))
        CheckFake();
}

// Not part of DoUpdate: it acts only when called, and only on a unit whose status is Showing.
void FullscreenADCtr::CheckForceFix() {
    FullscreenADUnit* unit = Unit();
    if (unit != nullptr && unit->adStatus == ADStatus::Showing) unit->checkFixShowing();
}

IADCtr::IADCtr() {
    if (ADConfig::MediType() == MediationType::LevelPlay) curIAD = std::make_unique<LvpInterstitialAd>(ADConfig::IADUnit());
}
IADCtr::~IADCtr() = default;

void IADCtr::ShowIAD(const engine::Action<std::string>& beforeAction, const FullscreenADUnit::TextAction& showedAction,
                     const FullscreenADUnit::TextAction& clickAction, const engine::Action<>& closeAction) {
    // Without a unit, which is the case for any mediation but LevelPlay, none of the actions is
    // passed on, closeAction included.
    if (curIAD) curIAD->show(beforeAction, showedAction, clickAction, closeAction);
}

VADCtr::VADCtr() {
    if (ADConfig::MediType() == MediationType::LevelPlay) curVAD = std::make_unique<LvpRewardedAd>(ADConfig::VADUnit());
}
VADCtr::~VADCtr() = default;

void VADCtr::ShowVAD(const engine::Action<std::string>& beforeAction, const FullscreenADUnit::TextAction& showedAction,
                     const FullscreenADUnit::TextAction& rewardAction, const FullscreenADUnit::TextAction& clickAction,
                     const engine::Action<>& closeAction) {
    if (curVAD) curVAD->show(beforeAction, showedAction, rewardAction, clickAction, closeAction);
}

// ---- banner ----

BADCtr::BADCtr() {
    const BADSize size = ADConfig::BannerSize();
    if (size == BADSize::UnKnown) {
        AdSdkLog::LogError("BAD Return Because UnKnown Device!");
        return;
    }
    if (ADConfig::MediType() != MediationType::LevelPlay) {
        AdSdkLog::LogError("BAD Return Because Unknown MediType");
        return;
    }
    std::unique_ptr<BaseBAD>& unit = AdRunState::Get().curBAD;
    unit = std::make_unique<LvpApsBAD>(ADConfig::BADUnit(), size);
    if (size != BADSize::AdaptivePhone && size != BADSize::AdaptiveTablet) return;
    // An adaptive height can be asked only of a unit that exists, so the unit is made first and
    // dropped again if the height does not suit the size. Fixed sizes have returned by now.
    const float height = unit->inner_adaptive_height_after_init(size);
    if (BannerSizeUtil::IsHeightValidForBannerSize(height, size)) return;
    unit.reset();
    AdSdkLog::LogError("BAD Return Because Adaptive API Invalid: " + std::to_string(static_cast<int32_t>(height)));
}

void BADCtr::DoUpdate() {
    BaseBAD* unit = curBAD();
    AdRunState::Loop& loop = Loops();
    if (!loop.BeginLoop || unit == nullptr || unit->loadStatus != BADLoadStatus::None) return;
    // Time counts only while the unit is idle. Unlike in PeriodDue, leaving that state does not
    // set the timer back; only a load does.
    lastCheckLoadTimer += engine::Time::unscaledDeltaTime();
    if (lastCheckLoadTimer <= GetDelayInterval(loop.FirstLoad, unit->continue_failed_count)) return;
    lastCheckLoadTimer = 0.0f;
    loop.FirstLoad = false;
    unit->load();
}

// With no unit to act on, the request is kept as a prepared status on BaseBAD; hiding and
// destroying work the same way.
void BADCtr::ShowBAD() {
    if (BaseBAD* unit = curBAD())
        unit->show();
    else
        BaseBAD::SetPrepareLifeStatus(BADLifeStatus::PrepareToShow);
}

void BADCtr::HideBAD() {
    if (BaseBAD* unit = curBAD())
        unit->hide();
    else
        BaseBAD::SetPrepareLifeStatus(BADLifeStatus::PrepareToHide);
}

void BADCtr::DestroyBAD() {
    if (BaseBAD* unit = curBAD())
        unit->destroy();
    else
        BaseBAD::SetPrepareLifeStatus(BADLifeStatus::PrepareToDestroy);
}

} // namespace game
