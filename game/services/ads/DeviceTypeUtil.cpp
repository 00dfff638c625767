/*
 * Classifies the device for banner sizing and turns the result into a banner size and height.
 * Current() gathers the facts, getDeviceType picks the kind, GetTargetBADSize maps it to a size,
 * and GetValidBannerHeight converts that size's height to pixels. Unusable input gives UnKnown
 * along the way, which ends in a default pixel height.
 */
#include "game/services/ads/DeviceTypeUtil.h"

#include "engine/core/Application.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/services/ads/AdConst.h"
#include "game/shell/render/AppleModelScaleConst.h"

namespace game {
namespace {

bool IsIPadModel(const DeviceTypeUtil::Facts& facts) {
    // Matches the prefix only: "iPad8,1" passes, a name with iPad further in does not.
    return facts.apple && facts.model.rfind("iPad", 0) == 0;
}

bool InRange(BADSize size) {
    // Compares by enum order, so the four real sizes must stay contiguous, with UnKnown outside
    // them.
    return size >= BADSize::StandardPhone && size <= BADSize::AdaptiveTablet;
}

} // namespace

DeviceTypeUtil::Facts DeviceTypeUtil::Current() {
    Facts facts;
    // The engine runs on no platform of Apple's phones and tablets.
    facts.apple = false;
    facts.model = DeviceInfo::DeviceModel();
    facts.appleScale = facts.apple ? AppleModelScaleConst::ScaleOf(facts.model) : 0.0f;
    facts.dpi = engine::Screen::dpi();
    facts.screenHeightPixels = static_cast<float>(engine::Screen::height());
    return facts;
}

bool DeviceTypeUtil::isApple() {
    return Current().apple;
}

bool DeviceTypeUtil::isIPad() {
    return IsIPadModel(Current());
}

float DeviceTypeUtil::GetAppleScale() {
    return Current().appleScale;
}

float DeviceTypeUtil::GetAndroidScale() {
    return engine::Screen::dpi() / 160.0f;
}

float DeviceTypeUtil::GetScreenScale() {
    const Facts facts = Current();
    // Pixels per point or dp; 320 dpi gives 320 / 160 = 2.
    return facts.apple ? facts.appleScale : facts.dpi / 160.0f;
}

DeviceType DeviceTypeUtil::getDeviceType(TabletCheckResult tableResultBySDK) {
    return getDeviceType(tableResultBySDK, Current());
}

DeviceType DeviceTypeUtil::getDeviceType(TabletCheckResult tableResultBySDK, const Facts& facts) {
    const bool iPad = IsIPadModel(facts);
    // On Apple the model decides; an SDK answer that contradicts it, such as Yes for a model that
    // is no iPad, yields UnKnown.
    if (tableResultBySDK != TabletCheckResult::UnKnown && facts.apple &&
        (tableResultBySDK == TabletCheckResult::Yes) != iPad)
        return DeviceType::UnKnown;
    if (facts.apple) {
        if (facts.appleScale <= 0.0f) return DeviceType::UnKnown;
        return iPad ? DeviceType::iPad : DeviceType::iPhone;
    }
    if (facts.dpi <= 0.0f) return DeviceType::UnKnown;
    if (tableResultBySDK == TabletCheckResult::Yes) return DeviceType::AndroidPad;
    if (tableResultBySDK == TabletCheckResult::No) return DeviceType::AndroidPhone;
    // Without an SDK answer, count how many standard banners fit the screen's height. At 320 dpi a
    // banner takes twice its dp height in pixels; a count equal to the threshold already means
    // tablet.
    const float bannerPixels = facts.dpi * AdConst::BANNER_PHONE_NORMAL_HEIGHT / 160.0f;
    return facts.screenHeightPixels / bannerPixels >= AdConst::BANNER_PHONE_PAD_DECISION_THRESHOLD_FOR_50
               ? DeviceType::AndroidPad
               : DeviceType::AndroidPhone;
}

BADSize BannerSizeUtil::GetTargetBADSize(DeviceType deviceType, bool adaptive) {
    switch (deviceType) {
    case DeviceType::iPhone:
    case DeviceType::AndroidPhone:
        return adaptive ? BADSize::AdaptivePhone : BADSize::StandardPhone;
    case DeviceType::iPad:
    case DeviceType::AndroidPad:
        return adaptive ? BADSize::AdaptiveTablet : BADSize::StandardTablet;
    default:
        return BADSize::UnKnown;
    }
}

float BannerSizeUtil::GetValidBannerHeightInDpOrPoint(BADSize badSize) {
    switch (badSize) {
    case BADSize::StandardPhone:
        return AdConst::BANNER_PHONE_NORMAL_HEIGHT;
    case BADSize::StandardTablet:
        return AdConst::BANNER_PAD_HEIGHT;
    case BADSize::AdaptivePhone:
        return AdConst::BANNER_PHONE_ADAPTV_HEIGHT;
    case BADSize::AdaptiveTablet:
        return AdConst::BANNER_PAD_HEIGHT;
    default:
        return 0.0f;
    }
}

float BannerSizeUtil::GetValidBannerHeight(BADSize targetBADSize) {
    return GetValidBannerHeight(targetBADSize, DeviceTypeUtil::Current());
}

float BannerSizeUtil::GetValidBannerHeight(BADSize targetBADSize, const DeviceTypeUtil::Facts& facts) {
    // Without a positive scale or a known size the product below would be meaningless, so a fixed
    // pixel height is returned. At 240 dpi the scale is 1.5.
    if ((facts.apple && facts.appleScale <= 0.0f) || (!facts.apple && facts.dpi <= 0.0f) || !InRange(targetBADSize))
        return AdConst::BANNER_AREA_DEFAULT_IN_PIXEL;
    const float scale = facts.apple ? facts.appleScale : facts.dpi / 160.0f;
    return GetValidBannerHeightInDpOrPoint(targetBADSize) * scale;
}

bool BannerSizeUtil::IsHeightValidForBannerSize(float height, BADSize size) {
    if (!InRange(size)) return false;
    // The height is in dp or points, both ends inclusive. Either phone size may reach the adaptive
    // phone height, and tablets share the phone's lower bound.
    const float bound = size == BADSize::StandardTablet || size == BADSize::AdaptiveTablet
                            ? AdConst::BANNER_PAD_HEIGHT
                            : AdConst::BANNER_PHONE_ADAPTV_HEIGHT;
    return height >= AdConst::BANNER_PHONE_NORMAL_HEIGHT && height <= bound;
}

} // namespace game
