// The states of the ad units: the interstitial and rewarded status, the banner's load and life
// status and the banner's event; the mediation kinds and the device and banner-size codes.
#pragma once

#include <cstdint>

namespace game {

enum class ADStatus : int32_t { None = 0, Loading = 1, LoadFake = 2, Loaded = 3, Showing = 4 };

enum class BADLoadStatus : int32_t { None = 0, Loading = 1, Loaded = 2 };

enum class BADLifeStatus : int32_t {
    None = 0,
    PrepareToShow = 1,
    Showing = 2,
    PrepareToHide = 3,
    Hiding = 4,
    PrepareToDestroy = 5,
    Destroy = 6
};

enum class BADEvent : int32_t { Loaded = 0, Show = 1, Hide = 2, Destroy = 3 };

enum class MediationType : int32_t { MAX = 0, IronSource = 1, LevelPlay = 2 };
enum class MediationStatus : int32_t { None = 0, Loading = 1, Success = 2 };
enum class TabletCheckResult : int32_t { UnKnown = 0, Yes = 1, No = 2 };

enum class DeviceType : int32_t { UnKnown = 0, iPhone = 1, iPad = 2, AndroidPhone = 3, AndroidPad = 4 };
enum class BADSize : int32_t { UnKnown = 0, StandardPhone = 1, StandardTablet = 2, AdaptivePhone = 3, AdaptiveTablet = 4 };

const char* MediationTypeName(MediationType type);

} // namespace game
