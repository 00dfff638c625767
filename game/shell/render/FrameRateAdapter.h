// Measures the frame time once per device on the first 100 usable frames of a level and of the
// home island, and lowers that mode's quality level when frames are slow. The levels and the
// "measured" flags are kept in the key-value store; the camera manager applies the levels.
#pragma once

#include <cstdint>

#include "game/shell/render/MSAALevel.h"

namespace game {

class FrameHandler;

class FrameRateAdapter {
public:
    static constexpr const char* COREPLAY_MSAA_KEY = "FrameRateAdapter_Coreplay_MSAAKey";
    static constexpr const char* ISLAND_MSAA_KEY = "FrameRateAdapter_Island_MSAAKey";
    static constexpr const char* COREPLAY_FINISH_KEY = "FrameRateAdapter_Coreplay_Finish_Key";
    static constexpr const char* ISLAND_FINISH_KEY = "FrameRateAdapter_Island_Finish_Key";
    // A frame longer than this (seconds) is not counted.
    static constexpr float FrameRate_5 = 0.2f;
    // A mean frame time above this is slow (below 25 frames a second).
    static constexpr float FrameRate_25 = 0.04f;
    // On the island a mean above this, up to FrameRate_25, is middling.
    static constexpr float FrameRate_40 = 0.025f;
    static constexpr int32_t max_count = 100;
    static constexpr float COREPLAY_START_DELAY = 1.5f;
    static constexpr float ISLAND_START_DELAY = 0.5f;

    // Reads the levels and flags, takes the frame hook. The puzzle's start and resume events are
    // wired to StartCoreplayUpdate by the puzzle's own start-up, which this layer cannot see.
    static void Init();
    static void StartCoreplayUpdate();
    static void StartIslandUpdate();
    static void DoCoreplayUpdate();
    static void DoIslandUpdate();
    static void ForceSetPerformance(MSAALevel InLevel);
    static void MaskSetMSAA();

    static MSAALevel CoreplayMSAAData();
    static void SetCoreplayMSAAData(MSAALevel InLevel);
    static MSAALevel IslandMSAAData();
    static void SetIslandMSAAData(MSAALevel InLevel);
    static bool IsCoreplayFinished();
    static bool IsCoreplayStarted();
    static bool IsIslandFinished();
    static bool IsIslandStarted();
    // Frames counted by the running measurement.
    static int32_t Count();

    // Back to the state before Init (a new game in the same process).
    static void Reset();

private:
    struct State {
        float timer = 0.0f;
        int32_t count = 0;
        MSAALevel CoreplayMSAAData = MSAALevel::Low;
        MSAALevel IslandMSAAData = MSAALevel::Low;
        bool IsCoreplayFinished = false;
        bool IsCoreplayStarted = false;
        bool IsIslandFinished = false;
        bool IsIslandStarted = false;
        FrameHandler* frameHander = nullptr;
    };
    static State& S();
    // One counted frame; true when it was the last of the measurement, with the mean frame time.
    static bool Sample(float& OutMean);
};

} // namespace game
