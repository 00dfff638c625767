#include "game/shell/launch/LaunchLink.h"

#include "game/shell/services/ServiceCalls.h"

namespace game {
namespace {

LaunchLink*& Installed() {
    static LaunchLink* link = nullptr;
    return link;
}

} // namespace

void LaunchLink::ShopInit() { ServiceCallLog::Record("ShopMgr.Init"); }
void LaunchLink::CoreplayInitialize() { ServiceCallLog::Record("CoreplayMgr.Initialize"); }
void LaunchLink::AdInit() { ServiceCallLog::Record("ADManager.Init"); }
engine::Routine LaunchLink::IslandMgrInitialize() {
    ServiceCallLog::Record("IslandMgr.Initialize");
    co_return;
}
void LaunchLink::ThemeInitialize() { ServiceCallLog::Record("ThemeMgr.Initialize"); }
void LaunchLink::RateInitialize() { ServiceCallLog::Record("RateMgr.Initialize"); }
void LaunchLink::GoldProgressInitialize() { ServiceCallLog::Record("GoldProgressMgr.Initialize"); }
void LaunchLink::HomeGuideInitialize() { ServiceCallLog::Record("HomeGuideMgr.Initialize"); }
void LaunchLink::FrameRateInit() { ServiceCallLog::Record("FrameRateAdapter.Init"); }
void LaunchLink::PlayerAssetInitialize() { ServiceCallLog::Record("PlayerAssetMgr.Initialize"); }

void LaunchLink::CameraRenderInitialize(engine::Camera*, engine::Camera*, engine::Camera*,
                                        const std::shared_ptr<engine::RenderTexture>&) {
    ServiceCallLog::Record("CameraRenderMgr.Initialize");
}
void LaunchLink::IslandCameraInitScale(engine::Camera*) { ServiceCallLog::Record("IslandCameraScale.InitScale"); }
engine::Routine LaunchLink::IslandCtrlInitialize(engine::GameObject*) {
    ServiceCallLog::Record("IslandCtrl.Initialize");
    co_return;
}

LaunchLink& LaunchLink::Current() {
    static LaunchLink none;
    LaunchLink* link = Installed();
    return link != nullptr ? *link : none;
}

void LaunchLink::Install(LaunchLink* InLink) {
    Installed() = InLink;
}

} // namespace game
