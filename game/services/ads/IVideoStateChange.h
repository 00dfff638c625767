// A listener of rewarded-video readiness, told by the ad policy when a video becomes ready and when
// none is.
#pragma once

namespace game {

class IVideoStateChange {
public:
    virtual ~IVideoStateChange() = default;
    virtual void SetHasVideoState() = 0;
    virtual void SetNoVideoState() = 0;
};

} // namespace game
