// The desktop stand-in of the ad-mediation SDK: start-up with privacy metadata, interstitial and
// rewarded ad objects per unit, the global banner at the bottom of the screen and banner objects,
// impression reports with revenue, and the app's pause state. Every answer comes later on the main
// thread, as the settings asset "Sdk/MediationSdk" (or a test's plan) schedules it: starts that
// succeed or fail, loads that fill, fail, never answer or report a fill that is ready only some
// frames later, expiry, banner refreshes. A shown advert is a full-screen overlay with a countdown
// and a close button, reported to the game as a pause and a resume; the banner is a strip drawn along
// the bottom edge. Every call is recorded as "name(arguments)"; keys and unit ids never are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct MediationAdInfo {
    std::string adNetwork;
    std::string instanceName;
    std::string description; // the SDK's own text of the ad
};

struct MediationError {
    int32_t code = 0;
    std::string description;
    std::optional<MediationAdInfo> adInfo; // the ad a display failure was about
};

struct MediationReward {
    std::string name;
    int32_t amount = 0;
};

// One shown impression, with its revenue when the network reports one.
struct MediationImpression {
    std::optional<double> revenue;
    std::string adNetwork;
    std::string instanceName;
    std::string adFormat;
    std::string country;
    std::string placement;
    std::string allData; // the whole record as text
};

// What one load of an ad does.
enum class MediationLoad { Fill, Fail, Silent, FakeFill };

struct MediationAdPlan {
    std::vector<MediationLoad> loads{MediationLoad::Fill}; // successive loads; the last repeats
    int32_t loadFrames = 3;                                // frames until a load answers
    int32_t fakeReadyFrames = 150;                         // frames until a fake fill becomes ready
    float adSeconds = 5.0f;                                // the countdown of a shown advert
    float expireSeconds = 0.0f;                            // a fill stops being ready after this; 0: never
    bool displayFails = false;
    bool reportsClose = true;
    bool reportsReward = true;
    std::string network = "DeskNet";
    std::optional<double> revenue = 0.004;
};

struct MediationBannerPlan {
    std::vector<MediationLoad> loads{MediationLoad::Fill};
    int32_t loadFrames = 3;
    float refreshSeconds = 30.0f; // a loaded banner reloads itself this often; 0: never
    float adaptiveHeight = 0.0f;  // the adaptive size's height in units; 0: the standard rules, < 0: none
    std::string network = "DeskNet";
    std::optional<double> revenue = 0.001;
};

struct MediationSdkConfig {
    std::vector<bool> starts{true}; // successive start attempts; the last repeats
    int32_t startFrames = 2;
    std::string startError = "network unreachable";
    MediationAdPlan interstitial;
    MediationAdPlan rewarded{.adSeconds = 6.0f};
    MediationBannerPlan banner;
    std::string country = "US";
};

enum class MediationFormat { Interstitial, Rewarded, Banner };

// The sizes the banner interfaces take.
struct MediationBannerSize {
    enum class Kind { Standard, Smart, Leaderboard, Adaptive } kind = Kind::Standard;
    bool adaptive = false;
    int32_t customWidth = -1;
    // The height in density-independent units on this screen.
    float HeightInUnits() const;
};

// An interstitial or rewarded advert of one unit.
class MediationFullscreenAd {
public:
    MediationFullscreenAd(MediationFormat format, std::string unitId);
    ~MediationFullscreenAd();
    MediationFullscreenAd(const MediationFullscreenAd&) = delete;
    MediationFullscreenAd& operator=(const MediationFullscreenAd&) = delete;

    void LoadAd();
    bool IsAdReady() const;
    void ShowAd(const std::string& placementName = {});
    void DestroyAd();

    std::function<void(const MediationAdInfo&)> OnAdLoaded;
    std::function<void(const MediationError&)> OnAdLoadFailed;
    std::function<void(const MediationAdInfo&)> OnAdDisplayed;
    std::function<void(const MediationError&)> OnAdDisplayFailed;
    std::function<void(const MediationAdInfo&)> OnAdClicked;
    std::function<void(const MediationAdInfo&)> OnAdClosed;
    std::function<void(const MediationAdInfo&)> OnAdInfoChanged;
    std::function<void(const MediationAdInfo&, const MediationReward&)> OnAdRewarded;

    const std::string& unitId() const;
    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

class MediationBannerSlot;

// A banner object of one unit (the SDK's newer banner interface).
class MediationBannerAd {
public:
    MediationBannerAd(std::string unitId, MediationBannerSize size, bool displayOnLoad);
    ~MediationBannerAd();
    MediationBannerAd(const MediationBannerAd&) = delete;
    MediationBannerAd& operator=(const MediationBannerAd&) = delete;

    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();

    std::function<void(const MediationAdInfo&)> OnAdLoaded;
    std::function<void(const MediationError&)> OnAdLoadFailed;
    std::function<void(const MediationAdInfo&)> OnAdClicked;

private:
    std::string unitId_;
    MediationBannerSize size_;
    bool displayOnLoad_;
    std::shared_ptr<MediationBannerSlot> slot_;
};

class MediationSdk {
public:
    // Start-up.
    static void setConsent(bool consent);
    static void setMetaData(const std::string& key, const std::string& value);
    static void setPauseGame(bool pause);
    static void setManualLoadRewardedVideo(bool manual);
    static void init(const std::string& appKey, const std::string& userId, const std::vector<MediationFormat>& legacyFormats);
    static void AddInitSuccessListener(std::function<void()> listener);
    static void AddInitFailedListener(std::function<void(const MediationError*)> listener);
    static void AddImpressionListener(std::function<void(const MediationImpression&)> listener);
    static void onApplicationPause(bool paused);
    // Bidding data of another network for the next auctions.
    static void setNetworkData(const std::string& networkKey, const std::string& data);

    // The global banner, drawn at the bottom of the screen.
    static void loadBanner(const MediationBannerSize& size);
    static void displayBanner();
    static void hideBanner();
    static void destroyBanner();
    static void AddBannerLoadedListener(std::function<void(const MediationAdInfo&)> listener);
    static void AddBannerLoadFailedListener(std::function<void(const MediationError&)> listener);
    static void AddBannerClickedListener(std::function<void(const MediationAdInfo&)> listener);
    // The adaptive banner's height in units for a width in units; < 0 when there is no such size.
    static float adaptiveBannerHeight(float widthInUnits);

    static const MediationSdkConfig& Config();
    static void SetConfig(MediationSdkConfig config);
    static std::vector<std::string> Calls();
    // For tests: the metadata set so far (key, value) in order, and whether the banner strip or a
    // full-screen advert is on screen.
    static std::vector<std::pair<std::string, std::string>> MetaData();
    static bool BannerVisible();
    static bool AdvertOnScreen();
    // Everything the stand-in keeps, in one object; a test starts it afresh with
    // engine::Seam<sdk::MediationSdk::State>::Reset().
    struct State;
};

} // namespace sdk
