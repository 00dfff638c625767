/*
 * Simulates an advert mediation SDK whose outcomes follow a plan in its configuration. Calls are
 * logged, then answered on a later frame through Later(), while one shared State holds the
 * configuration, the log, the listeners and the counters that pick the next planned outcome. A
 * full-screen advert goes from LoadAd through Impl::Answer to ShowAd, a countdown and Close, and
 * each fill can be shown once. Banners, the global one and the banner objects alike, run through
 * MediationBannerSlot, which draws a strip and refreshes it. Serial numbers and weak pointers
 * discard answers whose load or object has been replaced.
 */
#include "sdk/mediation/MediationSdk.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SeamImpl.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/overlay/StandInOverlay.h"

namespace sdk {

// The listener lists only grow, and nothing is replayed to a late listener: it hears the next
// event.
struct MediationSdk::State {
    std::unique_ptr<MediationSdkConfig> config;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> meta;
    int32_t startAttempts = 0;
    std::vector<std::function<void()>> initSuccess;
    std::vector<std::function<void(const MediationError*)>> initFailed;
    std::vector<std::function<void(const MediationImpression&)>> impressions;
    std::vector<std::function<void(const MediationAdInfo&)>> bannerLoaded;
    std::vector<std::function<void(const MediationError&)>> bannerFailed;
    std::vector<std::function<void(const MediationAdInfo&)>> bannerClicked;
    // Counts the answered loads per format and so indexes the plan's loads. The banner uses slot 2
    // by a literal and the full-screen formats use their enum value, so those two values must be 0
    // and 1.
    int32_t formatLoads[3] = {0, 0, 0};
    std::shared_ptr<MediationBannerSlot> globalBanner;
    // The overlay shown last. Close does not reset it; AdvertOnScreen relies on the Ref reading
    // null once the overlay is destroyed.
    engine::Ref<engine::GameObject> advert;
    // Answers posted for later check this token, so that a fresh state hears none of the old ones.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace sdk

HEXISLE_SEAM(sdk::MediationSdk::State);

namespace sdk {
namespace {

MediationSdk::State& Held() {
    return engine::Seam<MediationSdk::State>::Get();
}

void Record(std::string call) {
    Held().calls.push_back(std::move(call));
}

// Posts work for a later frame that runs only while the state it was posted under lives.
void Later(int32_t frames, std::function<void()> work) {
    // This token guards the state alone. Work that concerns a slot or an advert must also carry a
    // weak pointer to it and, where a newer load can overtake it, the serial.
    std::weak_ptr<int> alive = Held().alive;
    engine::MainThread::PostAfterFrames(frames, [alive, work = std::move(work)] {
        if (alive.lock()) work();
    });
}

const char* FormatName(MediationFormat format) {
    switch (format) {
    case MediationFormat::Interstitial:
        return "Interstitial";
    case MediationFormat::Rewarded:
        return "Rewarded";
    case MediationFormat::Banner:
        return "Banner";
    }
    return "Unknown";
}

const char* ImpressionFormat(MediationFormat format) {
    switch (format) {
    case MediationFormat::Interstitial:
        return "interstitial";
    case MediationFormat::Rewarded:
        return "rewarded_video";
    case MediationFormat::Banner:
        return "banner";
    }
    return "unknown";
}

// Any text but the three words counts as Fill; ReadCommon relies on this for entries that are not
// strings.
MediationLoad ParseLoad(const std::string& text) {
    if (text == "fail") return MediationLoad::Fail;
    if (text == "silent") return MediationLoad::Silent;
    if (text == "fake") return MediationLoad::FakeFill;
    return MediationLoad::Fill;
}

// Overwrites only the fields that are present, so the plan passed in supplies the defaults. An
// empty "loads" array is ignored and the default sequence stays.
template <class Plan> void ReadCommon(const nlohmann::json& d, Plan& plan) {
    if (const auto it = d.find("loads"); it != d.end() && it->is_array() && !it->empty()) {
        plan.loads.clear();
        for (const auto& l : *it)
            plan.loads.push_back(ParseLoad(l.is_string() ? l.get<std::string>() : std::string()));
    }
    plan.loadFrames = d.value("loadFrames", plan.loadFrames);
    plan.network = d.value("network", plan.network);
    // Three cases: an absent field keeps the default, a number replaces it, and null or any other
    // type clears it, which is later reported as unknown revenue.
    if (const auto it = d.find("revenue"); it != d.end())
        plan.revenue = it->is_number() ? std::optional<double>(it->get<double>()) : std::nullopt;
}

// The plan comes in by value as the defaults. A section that is not in the settings arrives as a
// JSON null and returns them untouched.
MediationAdPlan ReadAdPlan(const nlohmann::json& d, MediationAdPlan plan) {
    if (!d.is_object()) return plan;
    ReadCommon(d, plan);
    plan.fakeReadyFrames = d.value("fakeReadyFrames", plan.fakeReadyFrames);
    plan.adSeconds = d.value("adSeconds", plan.adSeconds);
    plan.expireSeconds = d.value("expireSeconds", plan.expireSeconds);
    plan.displayFails = d.value("displayFails", plan.displayFails);
    plan.reportsClose = d.value("reportsClose", plan.reportsClose);
    plan.reportsReward = d.value("reportsReward", plan.reportsReward);
    return plan;
}

MediationSdkConfig FromSettings() {
    MediationSdkConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/MediationSdk");
    if (settings == nullptr || !settings->data().is_object()) return config;
    const nlohmann::json& d = settings->data();
    try {
        if (const auto it = d.find("starts"); it != d.end() && it->is_array() && !it->empty())
            config.starts = it->get<std::vector<bool>>();
        config.startFrames = d.value("startFrames", config.startFrames);
        config.startError = d.value("startError", config.startError);
        config.country = d.value("country", config.country);
        config.interstitial = ReadAdPlan(d.value("interstitial", nlohmann::json()), config.interstitial);
        config.rewarded = ReadAdPlan(d.value("rewarded", nlohmann::json()), config.rewarded);
        if (const auto it = d.find("banner"); it != d.end() && it->is_object()) {
            ReadCommon(*it, config.banner);
            config.banner.refreshSeconds = it->value("refreshSeconds", config.banner.refreshSeconds);
            config.banner.adaptiveHeight = it->value("adaptiveHeight", config.banner.adaptiveHeight);
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/MediationSdk settings: a field has the wrong type: ") + e.what());
        // Fields read before the bad one are already in config, so a fresh default is returned
        // instead of a mix of both.
        return MediationSdkConfig{};
    }
    return config;
}

// The last entry repeats for ever: with {Fail, Fill}, index 0 fails and index 1, 2 and later fill.
MediationLoad NextLoad(const std::vector<MediationLoad>& loads, int32_t index) {
    if (loads.empty()) return MediationLoad::Fill;
    return loads[static_cast<size_t>(std::min<int32_t>(index, static_cast<int32_t>(loads.size()) - 1))];
}

// Gives a JSON value either way, since the result is put unquoted into allData: 0.5 becomes 0.5,
// no revenue becomes null.
std::string RevenueText(const std::optional<double>& revenue) {
    return revenue ? nlohmann::json(*revenue).dump() : std::string("null");
}

void ReportImpression(MediationFormat format, const MediationAdInfo& info, const std::optional<double>& revenue,
                      const std::string& placement) {
    MediationImpression impression;
    impression.revenue = revenue;
    impression.adNetwork = info.adNetwork;
    impression.instanceName = info.instanceName;
    impression.adFormat = ImpressionFormat(format);
    impression.country = MediationSdk::Config().country;
    impression.placement = placement;
    impression.allData = "{\"adNetwork\":\"" + info.adNetwork + "\",\"instanceName\":\"" + info.instanceName +
                         "\",\"adFormat\":\"" + impression.adFormat + "\",\"country\":\"" + impression.country +
                         "\",\"placement\":\"" + placement + "\",\"revenue\":" + RevenueText(revenue) + "}";
    // Iterates over a copy, because a listener may add another one and reallocate the shared
    // vector; the new one hears from the next impression on. The other listener loops copy for the
    // same reason.
    const auto listeners = Held().impressions;
    for (const auto& listener : listeners)
        listener(impression);
}

// Converts pixels to units of 1/160 inch: at 320 dpi the factor is 0.5, so 1080 pixels are 540
// units. With no known dpi a pixel counts as a unit.
float UnitsPerPixel() {
    const float dpi = engine::Screen::dpi();
    return dpi > 0.0f ? 160.0f / dpi : 1.0f;
}

// The countdown of a shown advert: ticks in real time, tells when it ends.
class AdvertCountdown final : public engine::Behaviour {
public:
    // Shows the full time at once instead of leaving the label blank until the first Update.
    void Begin(float seconds, engine::Text* label, engine::GameObject* closeButton, std::function<void()> onEnd) {
        remaining_ = seconds;
        label_ = label;
        closeButton_ = closeButton;
        onEnd_ = std::move(onEnd);
        Show();
    }
    void Update() override {
        if (ended_) return;
        // Unscaled time keeps the countdown running while the game's time scale is zero.
        remaining_ -= engine::Time::unscaledDeltaTime();
        if (remaining_ > 0.0f) {
            Show();
            return;
        }
        // Set before onEnd_ runs, since that callback may close the advert and destroy this
        // component's object; it also makes the end fire once.
        ended_ = true;
        if (engine::Text* label = label_.Get()) label->SetText("\xE2\x9C\x93"); // a check mark
        if (engine::GameObject* close = closeButton_.Get()) close->SetActive(true);
        if (onEnd_) onEnd_();
    }
    const char* TypeName() const override { return "AdvertCountdown"; }

private:
    void Show() {
        // Rounds up, so 4.2 seconds read as 5 and the label stays at 1 until the end; a negative
        // start reads as 0.
        if (engine::Text* label = label_.Get())
            label->SetText(std::to_string(static_cast<int32_t>(std::ceil(std::max(remaining_, 0.0f)))));
    }
    float remaining_ = 0.0f;
    bool ended_ = false;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::GameObject> closeButton_;
    std::function<void()> onEnd_;
};

void ReportPause(bool paused) {
    if (engine::Player* player = engine::Player::Current()) player->ReportPause(paused);
}

} // namespace

// Works on the screen width in units. A 1080 pixel screen at 320 dpi is 540 units, below 728, so
// Smart gives 50 and an adaptive size 70 unless the configuration sets a height.
float MediationBannerSize::HeightInUnits() const {
    const float widthUnits = static_cast<float>(engine::Screen::width()) * UnitsPerPixel();
    const bool wide = widthUnits >= 728.0f;
    if (adaptive || kind == Kind::Adaptive) {
        // Zero and negative both mean "choose by width" here, while adaptiveBannerHeight answers a
        // negative setting with -1.
        const float h = MediationSdk::Config().banner.adaptiveHeight;
        if (h > 0.0f) return h;
        return wide ? 90.0f : 70.0f;
    }
    switch (kind) {
    case Kind::Leaderboard:
        return 90.0f;
    case Kind::Smart:
        return wide ? 90.0f : 50.0f;
    default:
        return 50.0f;
    }
}

// One banner slot: the global banner or a banner object, drawn as a strip at the bottom.
class MediationBannerSlot final : public std::enable_shared_from_this<MediationBannerSlot> {
public:
    explicit MediationBannerSlot(std::string name) : name_(std::move(name)) {}
    // The strip belongs to the scene and would outlive the slot if it were not removed here.
    ~MediationBannerSlot() { RemoveStrip(); }

    std::function<void(const MediationAdInfo&)> loaded;
    std::function<void(const MediationError&)> failed;
    std::function<void(const MediationAdInfo&)> clicked;

    void Load(const MediationBannerSize& size) {
        // The size is used when Draw builds a strip; one that already exists keeps its height
        // until Destroy removes it.
        size_ = size;
        hidden_ = false;
        // Each Load and Destroy raises the serial, so an answer still pending from an earlier Load
        // finds a different number and is dropped. Two quick loads thus give one answer.
        const uint64_t serial = ++serial_;
        const int32_t frames = MediationSdk::Config().banner.loadFrames;
        std::weak_ptr<MediationBannerSlot> self = weak_from_this();
        Later(frames, [self, serial] {
            if (auto slot = self.lock(); slot && slot->serial_ == serial) slot->Answer();
        });
    }
    // May come before the banner has loaded: Draw then does nothing, and the strip appears when
    // Answer draws it.
    void Show() {
        hidden_ = false;
        Draw();
    }
    void Hide() {
        hidden_ = true;
        Draw();
    }
    // Cancels the pending answer and removes the strip, but the slot and its callbacks stay usable
    // for another Load.
    void Destroy() {
        ++serial_;
        loaded_ = false;
        RemoveStrip();
    }
    bool visible() const { return strip_.Get() != nullptr && strip_->activeInHierarchy(); }
    // Called by the strip's refresher each refresh period while shown.
    void Refresh() { Answer(); }

private:
    // Serves both a load and a refresh, so each refresh also takes the next planned outcome. The
    // counter is shared by all banner slots: two slots loading in turn use entries 0 and 1. A
    // silent or failed refresh leaves the current strip standing.
    void Answer() {
        const MediationBannerPlan& plan = MediationSdk::Config().banner;
        MediationSdk::State& s = Held();
        const int32_t index = s.formatLoads[2]++;
        const MediationLoad outcome = NextLoad(plan.loads, index);
        if (outcome == MediationLoad::Silent) return;
        if (outcome == MediationLoad::Fail) {
            if (failed) failed(MediationError{606, "No fill for the banner", std::nullopt});
            return;
        }
        info_ = {plan.network, plan.network + "-banner-" + std::to_string(index + 1),
                 "Banner " + std::to_string(index + 1) + " from " + plan.network};
        loaded_ = true;
        // Drawn before the callback, so that a listener which hides or destroys the banner acts on
        // a strip that exists and is not overruled afterwards.
        Draw();
        if (loaded) loaded(info_);
        ReportImpression(MediationFormat::Banner, info_, plan.revenue, "");
    }
    void Draw();
    // Destroying the root takes the strip below it along. Both refs are cleared as well, so the
    // next Draw builds a new strip without depending on when the engine completes the destruction.
    void RemoveStrip() {
        if (engine::GameObject* root = root_.Get()) engine::Destroy(root);
        root_ = nullptr;
        strip_ = nullptr;
    }

    std::string name_;
    MediationBannerSize size_;
    bool hidden_ = false;
    bool loaded_ = false;
    uint64_t serial_ = 0;
    MediationAdInfo info_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> strip_;
};

namespace {

// Reloads a shown banner every refresh period, as the SDK's auto-refresh does.
class BannerRefresher final : public engine::Behaviour {
public:
    // Weak on purpose: the slot's destructor removes the strip this component sits on, and a
    // strong pointer would keep that destructor from ever running.
    std::weak_ptr<MediationBannerSlot> slot;
    void Update() override {
        const float period = MediationSdk::Config().banner.refreshSeconds;
        // A period of zero or less turns the refresh off.
        if (period <= 0.0f) return;
        elapsed_ += engine::Time::unscaledDeltaTime();
        if (elapsed_ < period) return;
        // Starts again from zero instead of subtracting the period, so one very long frame causes
        // one refresh and not several.
        elapsed_ = 0.0f;
        if (auto s = slot.lock()) s->Refresh();
    }
    const char* TypeName() const override { return "BannerRefresher"; }

private:
    float elapsed_ = 0.0f;
};

} // namespace

void MediationBannerSlot::Draw() {
    if (!loaded_) return;
    // The strip is built once; later calls only switch it on or off.
    if (strip_.Get() == nullptr) {
        // Back from units to pixels: 50 units at 320 dpi are 50 / 0.5 = 100 pixels.
        const float height = size_.HeightInUnits() / UnitsPerPixel();
        engine::GameObject* strip =
            StandInOverlay::CreateBottomStrip(name_, height, engine::Color(0.16f, 0.2f, 0.3f, 1.0f));
        strip_ = strip;
        root_ = strip->transform()->parent()->gameObject();
        root_->AddComponent<BannerRefresher>()->slot = weak_from_this();
        StandInOverlay::AddLabel(strip->transform(), "Advert \xC2\xB7 " + info_.adNetwork,
                                 static_cast<int32_t>(height * 0.45f), {0.0f, 0.0f}, {1.0f, 1.0f},
                                 engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        std::weak_ptr<MediationBannerSlot> self = weak_from_this();
        auto* button = strip->AddComponent<engine::Button>();
        button->onClick.AddListener(engine::Action<>([self] {
            Record("Banner.Click()");
            if (auto slot = self.lock(); slot && slot->clicked) slot->clicked(slot->info_);
        }));
    }
    root_->SetActive(!hidden_);
}

// ---- full-screen adverts ----

struct MediationFullscreenAd::Impl : std::enable_shared_from_this<MediationFullscreenAd::Impl> {
    MediationFormat format;
    std::string unitId;
    // Points back to the advert that holds this Impl. Posted work and button handlers first lock
    // their weak pointer to the Impl, and only then go through owner.
    MediationFullscreenAd* owner = nullptr;
    bool filled = false;
    // Whether the advert can be shown, as against filled, which says that a load brought one. The
    // two differ after a fake fill, until its delay has passed.
    bool ready = false;
    bool showing = false;
    double filledAt = 0.0;
    uint64_t serial = 0;
    MediationAdInfo info;
    engine::Ref<engine::GameObject> overlay;

    const MediationAdPlan& Plan() const {
        return format == MediationFormat::Rewarded ? MediationSdk::Config().rewarded
                                                   : MediationSdk::Config().interstitial;
    }
    std::string Name() const { return FormatName(format); }
    // With expireSeconds at 30, an advert filled at second 100 can be shown until just before
    // second 130; zero or less never expires.
    bool Ready() const {
        if (!ready) return false;
        const float expire = Plan().expireSeconds;
        return expire <= 0.0f || engine::Time::unscaledTime() - filledAt < expire;
    }
    void Answer(uint64_t forSerial) {
        // Checked before the counter moves, so an overtaken load does not use up an entry of the
        // plan.
        if (forSerial != serial) return;
        const MediationAdPlan& plan = Plan();
        const int32_t index = Held().formatLoads[static_cast<int32_t>(format)]++;
        const MediationLoad outcome = NextLoad(plan.loads, index);
        if (outcome == MediationLoad::Silent) return;
        if (outcome == MediationLoad::Fail) {
            if (owner->OnAdLoadFailed) owner->OnAdLoadFailed(MediationError{509, "No fill for " + Name(), std::nullopt});
            return;
        }
        info = {plan.network, plan.network + "-" + ImpressionFormat(format) + "-" + std::to_string(index + 1),
                Name() + " " + std::to_string(index + 1) + " from " + plan.network};
        filled = true;
        filledAt = engine::Time::unscaledTime();
        ready = outcome == MediationLoad::Fill;
        // A fake fill is announced as loaded although ShowAd would still fail. It becomes ready
        // after fakeReadyFrames, unless a new load or DestroyAd comes first, and its expiry is
        // then counted from that moment.
        if (!ready) {
            std::weak_ptr<Impl> self = weak_from_this();
            Later(plan.fakeReadyFrames, [self, forSerial] {
                if (auto impl = self.lock(); impl && impl->serial == forSerial && impl->filled) {
                    impl->ready = true;
                    impl->filledAt = engine::Time::unscaledTime();
                }
            });
        }
        // Comes last, when the state is complete, so that a listener may call ShowAd from inside
        // the callback.
        if (owner->OnAdLoaded) owner->OnAdLoaded(info);
    }
    void Show(const std::string& placement);
    // Clears the showing state and ends the pause before telling the owner, so the close callback
    // can load or show again at once. The plan may withhold that callback, but the game still
    // resumes.
    void Close() {
        if (engine::GameObject* go = overlay.Get()) engine::Destroy(go);
        overlay = nullptr;
        showing = false;
        ReportPause(false);
        if (Plan().reportsClose && owner->OnAdClosed) owner->OnAdClosed(info);
    }
};

void MediationFullscreenAd::Impl::Show(const std::string& placement) {
    const MediationAdPlan& plan = Plan();
    std::weak_ptr<Impl> self = weak_from_this();
    if (!Ready() || plan.displayFails || showing) {
        // The reason is fixed now, in this order: already showing, ready but set to fail, nothing
        // to show. Only the report waits a frame, so a caller never hears the failure from inside
        // ShowAd.
        MediationError error{510, showing ? "An advert is already showing" : (Ready() ? "Display failed" : "No ad to show"),
                             info};
        Later(1, [self, error] {
            if (auto impl = self.lock(); impl && impl->owner->OnAdDisplayFailed) impl->owner->OnAdDisplayFailed(error);
        });
        return;
    }
    // Showing uses up the fill: another ShowAd needs a new LoadAd first.
    ready = false;
    filled = false;
    showing = true;
    const auto width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const auto height = static_cast<float>(std::max(engine::Screen::height(), 1));
    engine::GameObject* root = StandInOverlay::CreateFullScreen(Name() + "Advert", engine::Color(0.05f, 0.06f, 0.1f, 0.92f));
    overlay = root;
    Held().advert = root;
    engine::GameObject* card =
        StandInOverlay::AddCard(root->transform(), {width * 0.8f, height * 0.5f}, engine::Color(0.96f, 0.95f, 0.9f, 1.0f));
    // Text sizes follow the screen height: 1920 pixels give a title of 96, a description of 48 and
    // a countdown of 288.
    const auto titleSize = static_cast<int32_t>(height * 0.05f);
    StandInOverlay::AddLabel(card->transform(), "Advert", titleSize, {0.05f, 0.78f}, {0.95f, 0.95f},
                             engine::Color(0.15f, 0.18f, 0.28f, 1.0f));
    StandInOverlay::AddLabel(card->transform(), info.description, titleSize / 2, {0.05f, 0.64f}, {0.95f, 0.76f},
                             engine::Color(0.35f, 0.38f, 0.45f, 1.0f));
    engine::Text* count = StandInOverlay::AddLabel(card->transform(), "", titleSize * 3, {0.1f, 0.12f}, {0.9f, 0.62f},
                                                   engine::Color(0.9f, 0.45f, 0.2f, 1.0f));
    auto* cardButton = card->AddComponent<engine::Button>();
    cardButton->onClick.AddListener(engine::Action<>([self] {
        auto impl = self.lock();
        if (!impl) return;
        Record(impl->Name() + ".Click()");
        if (impl->owner->OnAdClicked) impl->owner->OnAdClicked(impl->info);
    }));
    const float closeSize = height * 0.06f;
    engine::Button* close = StandInOverlay::AddButton(
        card->transform(), "Close", "\xC3\x97", {0.92f, 0.92f}, {closeSize, closeSize}, engine::Color(0.2f, 0.22f, 0.3f, 1.0f),
        [self] {
            // The showing check makes a second tap do nothing, so the close is reported once.
            if (auto impl = self.lock(); impl && impl->showing) {
                Record(impl->Name() + ".Close()");
                impl->Close();
            }
        });
    // Hidden until AdvertCountdown activates it at the end of the countdown.
    close->gameObject()->SetActive(false);
    const bool rewarded = format == MediationFormat::Rewarded;
    // Sits on the overlay's root and so goes away with it. At the end the reward is reported
    // first, before any close, whether that comes from a tap or from this callback.
    root->AddComponent<AdvertCountdown>()->Begin(plan.adSeconds, count, close->gameObject(), [self, rewarded] {
        auto impl = self.lock();
        if (!impl) return;
        if (rewarded && impl->Plan().reportsReward && impl->owner->OnAdRewarded)
            impl->owner->OnAdRewarded(impl->info, MediationReward{"reward", 1});
        // Unseen, nobody could tap its close: the advert closes as its countdown ends.
        if (!StandInOverlay::OnScreen() && impl->showing) {
            Record(impl->Name() + ".Close()");
            impl->Close();
        }
    });
    // The phone leaves the game for the advert's own window.
    ReportPause(true);
    // Copied because a LoadAd within the next frame may replace info, and SetConfig may replace
    // the plan; the impression must describe the advert that was shown. If it has closed by then,
    // neither the display nor the impression is reported.
    const MediationAdInfo shown = info;
    const std::optional<double> revenue = plan.revenue;
    const MediationFormat kind = format;
    Later(1, [self, shown, revenue, kind, placement] {
        auto impl = self.lock();
        if (!impl || !impl->showing) return;
        if (impl->owner->OnAdDisplayed) impl->owner->OnAdDisplayed(shown);
        ReportImpression(kind, shown, revenue, placement);
    });
}

MediationFullscreenAd::MediationFullscreenAd(MediationFormat format, std::string unitId)
    : impl_(std::make_shared<Impl>()) {
    impl_->format = format;
    impl_->unitId = std::move(unitId);
    impl_->owner = this;
    // Must follow the format assignment, since Name() is derived from it.
    Record(impl_->Name() + ".Create()");
}

MediationFullscreenAd::~MediationFullscreenAd() {
    if (engine::GameObject* go = impl_->overlay.Get()) engine::Destroy(go);
}

// Drops the current fill straight away, so IsAdReady is false from here until the new answer
// arrives.
void MediationFullscreenAd::LoadAd() {
    Record(impl_->Name() + ".LoadAd()");
    impl_->filled = false;
    impl_->ready = false;
    const uint64_t serial = ++impl_->serial;
    std::weak_ptr<Impl> self = impl_;
    Later(impl_->Plan().loadFrames, [self, serial] {
        if (auto impl = self.lock()) impl->Answer(serial);
    });
}

bool MediationFullscreenAd::IsAdReady() const {
    return impl_->Ready();
}

void MediationFullscreenAd::ShowAd(const std::string& placementName) {
    Record(impl_->Name() + ".ShowAd(" + placementName + ")");
    impl_->Show(placementName);
}

// Raising the serial cancels a pending answer or a fake fill's delay. An advert already on screen
// runs on until it is closed.
void MediationFullscreenAd::DestroyAd() {
    Record(impl_->Name() + ".DestroyAd()");
    ++impl_->serial;
    impl_->filled = false;
    impl_->ready = false;
}

const std::string& MediationFullscreenAd::unitId() const {
    return impl_->unitId;
}

// ---- banner objects ----

MediationBannerAd::MediationBannerAd(std::string unitId, MediationBannerSize size, bool displayOnLoad)
    : unitId_(std::move(unitId)), size_(size), displayOnLoad_(displayOnLoad),
      slot_(std::make_shared<MediationBannerSlot>("BannerAdView")) {
    Record("BannerAd.Create()");
    // The callbacks may hold a plain this pointer because only this object keeps the slot
    // strongly; posted work and the strip's components hold weak pointers.
    slot_->loaded = [this](const MediationAdInfo& info) {
        // The strip is already drawn at this point, so without displayOnLoad_ it is hidden within
        // the same call and waits for ShowAd.
        if (!displayOnLoad_) slot_->Hide();
        if (OnAdLoaded) OnAdLoaded(info);
    };
    slot_->failed = [this](const MediationError& error) {
        if (OnAdLoadFailed) OnAdLoadFailed(error);
    };
    slot_->clicked = [this](const MediationAdInfo& info) {
        if (OnAdClicked) OnAdClicked(info);
    };
}

MediationBannerAd::~MediationBannerAd() = default;

void MediationBannerAd::LoadAd() {
    Record("BannerAd.LoadAd()");
    slot_->Load(size_);
}
void MediationBannerAd::ShowAd() {
    Record("BannerAd.ShowAd()");
    slot_->Show();
}
void MediationBannerAd::HideAd() {
    Record("BannerAd.HideAd()");
    slot_->Hide();
}
void MediationBannerAd::DestroyAd() {
    Record("BannerAd.DestroyAd()");
    slot_->Destroy();
}

// ---- the SDK ----

const MediationSdkConfig& MediationSdk::Config() {
    // Read from the settings on first use and then kept. A SetConfig made earlier means the asset
    // is never read.
    State& s = Held();
    if (!s.config) s.config = std::make_unique<MediationSdkConfig>(FromSettings());
    return *s.config;
}

// Replaces the object behind Config(), so a reference taken before this call must not be used
// after it; posted work therefore copies what it needs.
void MediationSdk::SetConfig(MediationSdkConfig config) {
    Held().config = std::make_unique<MediationSdkConfig>(std::move(config));
}

std::vector<std::string> MediationSdk::Calls() {
    return Held().calls;
}

std::vector<std::pair<std::string, std::string>> MediationSdk::MetaData() {
    return Held().meta;
}

bool MediationSdk::BannerVisible() {
    // Reads the field directly, because GlobalBanner() would create the banner just to answer the
    // question.
    const auto& banner = Held().globalBanner;
    return banner && banner->visible();
}

bool MediationSdk::AdvertOnScreen() {
    return Held().advert.Get() != nullptr;
}

// Only logged: consent has no effect on the simulated answers.
void MediationSdk::setConsent(bool consent) {
    Record(std::string("setConsent(") + (consent ? "true" : "false") + ")");
}

void MediationSdk::setMetaData(const std::string& key, const std::string& value) {
    Record("setMetaData(" + key + ", " + value + ")");
    // Appended, not merged: a key set twice appears twice, in call order.
    Held().meta.emplace_back(key, value);
}

// Only logged: showing and closing a full-screen advert report the pause whatever is set here.
void MediationSdk::setPauseGame(bool pause) {
    Record(std::string("setPauseGame(") + (pause ? "true" : "false") + ")");
}

void MediationSdk::setManualLoadRewardedVideo(bool manual) {
    Record(std::string("setManualLoadRewardedVideo(") + (manual ? "true" : "false") + ")");
}

void MediationSdk::init(const std::string& appKey, const std::string& userId,
                        const std::vector<MediationFormat>& legacyFormats) {
    std::string formats;
    for (const MediationFormat f : legacyFormats)
        formats += (formats.empty() ? "" : ",") + std::string(FormatName(f));
    // The app key is a secret of the game's settings: only its length is kept.
    Record("init(key of " + std::to_string(appKey.size()) + ", " + userId + ", [" + formats + "])");
    State& s = Held();
    const MediationSdkConfig& config = Config();
    // An empty list always succeeds, and otherwise the last entry repeats: {false, true} fails the
    // first init and lets the later ones succeed.
    const bool succeeds =
        config.starts.empty() ||
        config.starts[static_cast<size_t>(std::min<int32_t>(s.startAttempts, static_cast<int32_t>(config.starts.size()) - 1))];
    ++s.startAttempts;
    // Outcome and error text are fixed at the call, so a SetConfig before the answer does not
    // change them. The listeners are read when the answer comes, so one added right after init
    // still hears it.
    const std::string error = config.startError;
    Later(config.startFrames, [succeeds, error] {
        State& held = Held();
        if (succeeds) {
            const auto listeners = held.initSuccess;
            for (const auto& l : listeners)
                l();
            return;
        }
        // Lives on this stack frame: listeners get a pointer that is valid only during their call.
        const MediationError e{508, error, std::nullopt};
        const auto listeners = held.initFailed;
        for (const auto& l : listeners)
            l(&e);
    });
}

void MediationSdk::AddInitSuccessListener(std::function<void()> listener) {
    Held().initSuccess.push_back(std::move(listener));
}

void MediationSdk::AddInitFailedListener(std::function<void(const MediationError*)> listener) {
    Held().initFailed.push_back(std::move(listener));
}

void MediationSdk::AddImpressionListener(std::function<void(const MediationImpression&)> listener) {
    Held().impressions.push_back(std::move(listener));
}

void MediationSdk::onApplicationPause(bool paused) {
    Record(std::string("onApplicationPause(") + (paused ? "true" : "false") + ")");
}

void MediationSdk::setNetworkData(const std::string& networkKey, const std::string& data) {
    Record("setNetworkData(" + networkKey + ", " + data + ")");
}

namespace {

// Created on first use by any banner call. Its callbacks look up the listeners at the time of the
// event, so it does not matter whether they were added before or after the banner was created.
MediationBannerSlot& GlobalBanner() {
    MediationSdk::State& s = Held();
    if (!s.globalBanner) {
        s.globalBanner = std::make_shared<MediationBannerSlot>("BannerAdvert");
        s.globalBanner->loaded = [](const MediationAdInfo& info) {
            const auto listeners = Held().bannerLoaded;
            for (const auto& l : listeners)
                l(info);
        };
        s.globalBanner->failed = [](const MediationError& error) {
            const auto listeners = Held().bannerFailed;
            for (const auto& l : listeners)
                l(error);
        };
        s.globalBanner->clicked = [](const MediationAdInfo& info) {
            const auto listeners = Held().bannerClicked;
            for (const auto& l : listeners)
                l(info);
        };
    }
    return *s.globalBanner;
}

const char* SizeName(MediationBannerSize::Kind kind) {
    switch (kind) {
    case MediationBannerSize::Kind::Smart:
        return "Smart";
    case MediationBannerSize::Kind::Leaderboard:
        return "Leaderboard";
    case MediationBannerSize::Kind::Adaptive:
        return "Adaptive";
    default:
        return "Standard";
    }
}

} // namespace

void MediationSdk::loadBanner(const MediationBannerSize& size) {
    Record(std::string("loadBanner(") + SizeName(size.kind) + (size.adaptive ? ", adaptive" : "") + ", bottom)");
    GlobalBanner().Load(size);
}

void MediationSdk::displayBanner() {
    Record("displayBanner()");
    GlobalBanner().Show();
}

// Holds for a load already under way, whose strip is then built hidden, but a later loadBanner
// clears it again.
void MediationSdk::hideBanner() {
    Record("hideBanner()");
    GlobalBanner().Hide();
}

void MediationSdk::destroyBanner() {
    Record("destroyBanner()");
    GlobalBanner().Destroy();
}

void MediationSdk::AddBannerLoadedListener(std::function<void(const MediationAdInfo&)> listener) {
    Held().bannerLoaded.push_back(std::move(listener));
}

void MediationSdk::AddBannerLoadFailedListener(std::function<void(const MediationError&)> listener) {
    Held().bannerFailed.push_back(std::move(listener));
}

void MediationSdk::AddBannerClickedListener(std::function<void(const MediationAdInfo&)> listener) {
    Held().bannerClicked.push_back(std::move(listener));
}

float MediationSdk::adaptiveBannerHeight(float widthInUnits) {
    Record("adaptiveBannerHeight(" + std::to_string(static_cast<int32_t>(widthInUnits)) + ")");
    const float h = Config().banner.adaptiveHeight;
    // A negative setting gives -1, a positive one is returned whatever the width, and zero chooses
    // by width: 540 gives 70 and 800 gives 90.
    if (h < 0.0f) return -1.0f;
    if (h > 0.0f) return h;
    return widthInUnits >= 728.0f ? 90.0f : 70.0f;
}

} // namespace sdk
