/*
 * Gives the start-up hooks bodies that do nothing and holds the one pointer through which callers
 * reach the installed link.
 */
#include "game/shell/launch/LaunchLink.h"

namespace game {
namespace {

LaunchLink*& Installed() {
    static LaunchLink* link = nullptr;
    return link;
}

} // namespace

void LaunchLink::ShopInit() {}
void LaunchLink::CoreplayInitialize() {}
void LaunchLink::AdInit() {}
engine::Routine LaunchLink::IslandMgrInitialize() {
    // Makes the function a coroutine that ends at once, so callers can await it like a real one.
    co_return;
}
void LaunchLink::ThemeInitialize() {}
void LaunchLink::RateInitialize() {}
void LaunchLink::GoldProgressInitialize() {}
void LaunchLink::HomeGuideInitialize() {}
void LaunchLink::FrameRateInit() {}
void LaunchLink::PlayerAssetInitialize() {}

void LaunchLink::CameraRenderInitialize(engine::Camera*, engine::Camera*, engine::Camera*,
                                        const std::shared_ptr<engine::RenderTexture>&) {}
void LaunchLink::IslandCameraInitScale(engine::Camera*) {}
engine::Routine LaunchLink::IslandCtrlInitialize(engine::GameObject*) {
    co_return;
}

LaunchLink& LaunchLink::Current() {
    // The fallback lives as long as the process, so the returned reference is never null.
    static LaunchLink none;
    LaunchLink* link = Installed();
    return link != nullptr ? *link : none;
}

void LaunchLink::Install(LaunchLink* InLink) {
    // Only the pointer is stored; ownership stays with the caller.
    Installed() = InLink;
}

} // namespace game
