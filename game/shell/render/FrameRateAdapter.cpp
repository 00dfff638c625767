/*
 * Averages frame times while the level or the home page is current and settles a quality level for
 * each of the two modes. Init must run first, since it loads the levels and finish flags and takes
 * the frame hook. A start call marks its mode as started and registers the matching update after a
 * delay; that update feeds Sample until a mean is ready, then settles the level and sets the
 * finish flag. Both modes share one timer and one counter.
 */
#include "game/shell/render/FrameRateAdapter.h"

#include "engine/core/SeamImpl.h"
#include "engine/core/Time.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/time/TimerManager.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/CurrentScreen.h"

namespace game {

namespace {

// A stored value that is not a level leaves the level as it was.
void ReadLevel(const char* InKey, MSAALevel& InOutLevel) {
    // With nothing stored the default is High, so a first run starts from the highest level and
    // the measurement can only lower it.
    const int32_t stored = PrefsUtil::GetInt(InKey, static_cast<int32_t>(MSAALevel::High));
    if (stored >= static_cast<int32_t>(MSAALevel::Low) && stored <= static_cast<int32_t>(MSAALevel::High))
        InOutLevel = static_cast<MSAALevel>(stored);
}

void StoreLevel(const char* InKey, MSAALevel InLevel) {
    PrefsUtil::SetInt(InKey, static_cast<int32_t>(InLevel));
}

} // namespace

FrameRateAdapter::State& FrameRateAdapter::S() {
    return engine::Seam<State>::Get();
}

void FrameRateAdapter::Reset() {
    engine::Seam<State>::Reset();
}

void FrameRateAdapter::Init() {
    State& s = S();
    ReadLevel(COREPLAY_MSAA_KEY, s.CoreplayMSAAData);
    ReadLevel(ISLAND_MSAA_KEY, s.IslandMSAAData);
    s.IsCoreplayFinished = PrefsUtil::GetBool(COREPLAY_FINISH_KEY, false);
    s.IsIslandFinished = PrefsUtil::GetBool(ISLAND_FINISH_KEY, false);
    s.frameHander = FrameHandler::Get();
}

void FrameRateAdapter::StartCoreplayUpdate() {
    State& s = S();
    if (s.IsCoreplayStarted || s.IsCoreplayFinished) return;
    // Set before the delay begins, so a second call during the wait does not register the update
    // again.
    s.IsCoreplayStarted = true;
    // The hook is looked up when the timer fires, 1.5 s later, and not captured at the time of the
    // call.
    TimerManager::Instance()->StartTrigger(COREPLAY_START_DELAY, engine::Action<>([] {
        if (FrameHandler* hook = S().frameHander)
            hook->RegisterUpdateAction(engine::Action<>::Bind<&FrameRateAdapter::DoCoreplayUpdate>());
    }));
}

void FrameRateAdapter::StartIslandUpdate() {
    State& s = S();
    // Same gate as for the level, with the island's own flags and a shorter delay of 0.5 s.
    if (s.IsIslandStarted || s.IsIslandFinished) return;
    s.IsIslandStarted = true;
    TimerManager::Instance()->StartTrigger(ISLAND_START_DELAY, engine::Action<>([] {
        if (FrameHandler* hook = S().frameHander)
            hook->RegisterUpdateAction(engine::Action<>::Bind<&FrameRateAdapter::DoIslandUpdate>());
    }));
}

bool FrameRateAdapter::Sample(float& OutMean) {
    State& s = S();
    const float delta = engine::Time::deltaTime();
    // An over-long frame, say 0.3 s during a load, changes neither the sum nor the count, so it
    // cannot skew the mean.
    if (delta > FrameRate_5) return false;
    s.timer += delta;
    // Only the hundredth counted frame goes on: a sum of 3 s gives a mean of 0.03 s. Sum and count
    // are then cleared for the next measurement, in either mode.
    if (++s.count != max_count) return false;
    OutMean = s.timer / static_cast<float>(max_count);
    s.timer = 0.0f;
    s.count = 0;
    return true;
}

void FrameRateAdapter::DoCoreplayUpdate() {
    State& s = S();
    // Finishing or leaving the screen only changes flags; the action is taken off the hook here,
    // on a following call.
    if (s.IsCoreplayFinished || !s.IsCoreplayStarted) {
        if (s.frameHander != nullptr) s.frameHander->UnregisterUpdateAction();
        return;
    }
    if (!CurrentScreen::IsGamePanel()) {
        // Leaving the level discards the samples; the next start or resume measures afresh.
        s.timer = 0.0f;
        s.count = 0;
        s.IsCoreplayFinished = false;
        s.IsCoreplayStarted = false;
        return;
    }
    float mean = 0.0f;
    if (!Sample(mean)) return;
    // A mean of exactly 0.04 s still counts as fast enough: the level is kept, written out and
    // applied.
    if (mean <= FrameRate_25) {
        StoreLevel(COREPLAY_MSAA_KEY, s.CoreplayMSAAData);
        CameraRenderMgr::Instance().SetCoreplayPerformance();
    } else if (s.CoreplayMSAAData > MSAALevel::Low) {
        // Slow frames lower the level straight to Low. If it is Low already, nothing is stored or
        // applied, yet the measurement still counts as finished.
        s.CoreplayMSAAData = MSAALevel::Low;
        StoreLevel(COREPLAY_MSAA_KEY, s.CoreplayMSAAData);
        CameraRenderMgr::Instance().SetCoreplayPerformance();
    }
    s.IsCoreplayFinished = true;
    PrefsUtil::SetBool(COREPLAY_FINISH_KEY, true);
}

void FrameRateAdapter::DoIslandUpdate() {
    State& s = S();
    if (s.IsIslandFinished || !s.IsIslandStarted) {
        if (s.frameHander != nullptr) s.frameHander->UnregisterUpdateAction();
        return;
    }
    if (!CurrentScreen::IsHomePage()) {
        // Sum and count are shared with the level measurement, so leftovers from here would be
        // averaged into it.
        s.timer = 0.0f;
        s.count = 0;
        s.IsIslandFinished = false;
        s.IsIslandStarted = false;
        return;
    }
    float mean = 0.0f;
    if (!Sample(mean)) return;
    MSAALevel next = s.IslandMSAAData;
    bool apply = false;
    // The larger limit is tested first, because a mean of 0.05 s exceeds FrameRate_40 as well.
    if (mean > FrameRate_25) {
        apply = s.IslandMSAAData > MSAALevel::Low;
        next = MSAALevel::Low;
    } else if (mean > FrameRate_40) {
        // Between the limits only High steps down: 0.03 s turns High into Mid but leaves Mid and
        // Low alone.
        apply = s.IslandMSAAData == MSAALevel::High;
        next = MSAALevel::Mid;
    } else {
        // next still holds the current level, so fast frames store and apply it unchanged.
        apply = true;
    }
    if (apply) {
        s.IslandMSAAData = next;
        StoreLevel(ISLAND_MSAA_KEY, s.IslandMSAAData);
        CameraRenderMgr::Instance().SetIslandPerformance();
    }
    s.IsIslandFinished = true;
    PrefsUtil::SetBool(ISLAND_FINISH_KEY, true);
}

// A current screen other than the level, or none at all, counts as the island here. The forced
// level is not written to the store by this call.
void FrameRateAdapter::ForceSetPerformance(MSAALevel InLevel) {
    if (CurrentScreen::IsGamePanel()) {
        S().CoreplayMSAAData = InLevel;
        CameraRenderMgr::Instance().SetCoreplayPerformance();
    } else {
        S().IslandMSAAData = InLevel;
        CameraRenderMgr::Instance().SetIslandPerformance();
    }
}

void FrameRateAdapter::MaskSetMSAA() {
    // The started flags stay as they are, so a running measurement simply needs 100 new frames.
    S().timer = 0.0f;
    S().count = 0;
}

MSAALevel FrameRateAdapter::CoreplayMSAAData() { return S().CoreplayMSAAData; }
void FrameRateAdapter::SetCoreplayMSAAData(MSAALevel InLevel) { S().CoreplayMSAAData = InLevel; }
MSAALevel FrameRateAdapter::IslandMSAAData() { return S().IslandMSAAData; }
void FrameRateAdapter::SetIslandMSAAData(MSAALevel InLevel) { S().IslandMSAAData = InLevel; }
bool FrameRateAdapter::IsCoreplayFinished() { return S().IsCoreplayFinished; }
bool FrameRateAdapter::IsCoreplayStarted() { return S().IsCoreplayStarted; }
bool FrameRateAdapter::IsIslandFinished() { return S().IsIslandFinished; }
bool FrameRateAdapter::IsIslandStarted() { return S().IsIslandStarted; }
int32_t FrameRateAdapter::Count() { return S().count; }

} // namespace game

HEXISLE_SEAM(game::FrameRateAdapter::State);
