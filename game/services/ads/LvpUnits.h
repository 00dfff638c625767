// The ad units on the mediation SDK: the interstitial and rewarded units over the SDK's ad objects,
// the banner that asks the header-bidding SDK for a bid before its first load and after each load
// and shows through the SDK's global banner, and the banner on the SDK's banner objects. Each turns
// the SDK's events into the callback interfaces with safe texts.
#pragma once

#include <memory>

#include "game/services/ads/BaseBAD.h"
#include "game/services/ads/BaseIAD.h"
#include "game/services/ads/BaseVAD.h"
#include "sdk/bidding/HeaderBiddingSdk.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

// The interstitial and rewarded units on the SDK's ad objects: one object per unit serves every
// load of the run.
template <class Base> class LvpFullscreenAd : public Base {
public:
    bool inner_isReady(const std::string& /*unitID*/) override { return ad && ad->IsAdReady(); }
    void inner_load(const std::string& /*unitId*/) override {
        if (ad) ad->LoadAd();
    }
    void inner_show(const std::string& /*unitID*/) override {
        if (ad) ad->ShowAd();
    }
    void inner_destroy() override {
        if (ad) ad->DestroyAd();
        ad.reset();
    }
    bool inner_reusable() override { return true; }

    std::unique_ptr<sdk::MediationFullscreenAd> ad;

protected:
    LvpFullscreenAd(const std::string& unitId, sdk::MediationFormat format)
        : Base(unitId), ad(std::make_unique<sdk::MediationFullscreenAd>(format, unitId)) {}
};

class LvpInterstitialAd final : public LvpFullscreenAd<BaseIAD> {
public:
    explicit LvpInterstitialAd(const std::string& unitId);
};

class LvpRewardedAd final : public LvpFullscreenAd<BaseVAD> {
public:
    explicit LvpRewardedAd(const std::string& unitId);
};

class LvpApsBAD final : public BaseBAD {
public:
    LvpApsBAD(const std::string& unitId, BADSize size);
    ~LvpApsBAD() override;

    bool inner_auto_retry() override { return false; }
    bool inner_auto_show() override { return true; }
    void inner_load(const std::string& unitId) override;
    void inner_show(const std::string& unitID) override;
    void inner_hide(const std::string& unitID) override;
    void inner_destroy(const std::string& unitID) override;
    float inner_adaptive_height_after_init(BADSize targetBADSize) override;

    int32_t width = 0;
    int32_t height = 0;
    std::string amazonBannerSlotId;
    sdk::MediationBannerSize bannerSize;
    sdk::BidNetworkInfo adNetworkInfo;
    bool APS_ING = false;
    bool isFirstTimeLoad = true;

private:
    void load_with_aps(bool firstTime);
    void EndBid(uint64_t bid, bool firstTime);
    void LoadBannerAtBottom();

    // What the SDK's listeners and the bid's answers reach while this unit lives.
    std::shared_ptr<LvpApsBAD*> self_;
    uint64_t bidSerial_ = 0;
    int32_t bidTimer_ = 0;
};

class LvpBAD final : public BaseBAD {
public:
    LvpBAD(const std::string& unitId, BADSize size);
    bool inner_auto_retry() override { return false; }
    bool inner_auto_show() override { return true; }
    void inner_load(const std::string& unitId) override;
    void inner_show(const std::string& unitID) override;
    void inner_hide(const std::string& unitID) override;
    void inner_destroy(const std::string& unitID) override;
    float inner_adaptive_height_after_init(BADSize targetBADSize) override;

    sdk::MediationBannerSize bannerSize;
    std::unique_ptr<sdk::MediationBannerAd> bannerAd;
};

} // namespace game
