/*
 * Plays out banner bid requests against a planned list of outcomes. Each LoadAd takes the next
 * outcome, logs the request and, unless the outcome is silent, posts one answer a set number of
 * frames ahead; BannerNetworkData turns a response into JSON text. The plan, the request counter
 * and the log live in one seam state without a mutex, so calls belong on one thread.
 */
#include "sdk/bidding/HeaderBiddingSdk.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/MainThread.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

struct HeaderBiddingSdk::State {
    std::unique_ptr<HeaderBiddingConfig> config;
    std::vector<std::string> calls;
    std::string lastSlotId;
    // Counts every LoadAd, silent ones included; it picks the outcome and numbers the price.
    // SetConfig leaves it running, so a new plan is entered at the current count.
    int32_t requests = 0;
    // A token that lives as long as this state: pending answers hold it weakly and give up once
    // the state is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace sdk

HEXISLE_SEAM(sdk::HeaderBiddingSdk::State);

namespace sdk {
namespace {

HeaderBiddingSdk::State& Held() {
    return engine::Seam<HeaderBiddingSdk::State>::Get();
}

void Record(std::string call) {
    Held().calls.push_back(std::move(call));
}

HeaderBiddingConfig FromSettings() {
    HeaderBiddingConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/HeaderBiddingSdk");
    if (settings == nullptr || !settings->data().is_object()) return config;
    const nlohmann::json& d = settings->data();
    try {
        // An absent, empty or non-array list keeps the default single win.
        if (const auto it = d.find("bids"); it != d.end() && it->is_array() && !it->empty()) {
            config.bids.clear();
            for (const auto& b : *it) {
                const std::string text = b.is_string() ? b.get<std::string>() : std::string();
                // Any other text, and an entry that is not a string, counts as a win.
                config.bids.push_back(text == "fail" ? BidOutcome::Fail
                                                     : text == "silent" ? BidOutcome::Silent : BidOutcome::Win);
            }
        }
        config.answerFrames = d.value("answerFrames", config.answerFrames);
        config.startThrows = d.value("startThrows", config.startThrows);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/HeaderBiddingSdk settings: a field has the wrong type: ") + e.what());
        // The bid list may already be replaced here, so the whole configuration goes back to its
        // defaults.
        return HeaderBiddingConfig{};
    }
    return config;
}

} // namespace

BannerBidRequest::BannerBidRequest(int32_t width, int32_t height, std::string slotId, BidNetworkInfo network)
    : width_(width), height_(height), slotId_(std::move(slotId)), network_(std::move(network)) {}

void BannerBidRequest::LoadAd(std::function<void(const BidResponse&)> onSuccess,
                              std::function<void(const std::string&)> onFailure) {
    HeaderBiddingSdk::State& s = Held();
    Record("loadBannerAd(" + std::to_string(width_) + "x" + std::to_string(height_) + ", slot of " +
           std::to_string(slotId_.size()) + ", " + network_.mediator + ")");
    s.lastSlotId = slotId_;
    const HeaderBiddingConfig& config = HeaderBiddingSdk::Config();
    // The index stops at the last entry. With a plan of Win, Fail the counts 0, 1, 2 give indexes
    // 0, 1, 1: Win, Fail, Fail.
    const BidOutcome outcome =
        config.bids.empty() ? BidOutcome::Win
                            : config.bids[static_cast<size_t>(
                                  std::min<int32_t>(s.requests, static_cast<int32_t>(config.bids.size()) - 1))];
    ++s.requests;
    if (outcome == BidOutcome::Silent) return;
    // The counter is already raised, so the first request is priced p1 and the second p2.
    const BidResponse response{slotId_, width_, height_, "p" + std::to_string(s.requests)};
    std::weak_ptr<int> alive = s.alive;
    // Everything is captured by value, as the request object may be gone before the answer.
    engine::MainThread::PostAfterFrames(config.answerFrames, [alive, outcome, response, onSuccess, onFailure] {
        if (!alive.lock()) return;
        if (outcome == BidOutcome::Win) {
            if (onSuccess) onSuccess(response);
        } else if (onFailure) {
            onFailure("no bid");
        }
    });
}

void HeaderBiddingSdk::Initialize(const std::string& appKey) {
    // Recorded before the throw, so a failed start still shows in the log.
    Record("Initialize(key of " + std::to_string(appKey.size()) + ")");
    if (Config().startThrows) throw std::runtime_error("header bidding start failed");
}

std::string HeaderBiddingSdk::BannerNetworkData(const BidResponse& response) {
    // The slot id stays out of what is recorded: the data names the size and the price only.
    return "{\"banner\":{\"size\":\"" + std::to_string(response.width) + "x" + std::to_string(response.height) +
           "\",\"price\":\"" + response.price + "\"}}";
}

const HeaderBiddingConfig& HeaderBiddingSdk::Config() {
    State& s = Held();
    if (!s.config) s.config = std::make_unique<HeaderBiddingConfig>(FromSettings());
    return *s.config;
}

void HeaderBiddingSdk::SetConfig(HeaderBiddingConfig config) {
    Held().config = std::make_unique<HeaderBiddingConfig>(std::move(config));
}

std::vector<std::string> HeaderBiddingSdk::Calls() {
    return Held().calls;
}

std::string HeaderBiddingSdk::LastSlotId() {
    return Held().lastSlotId;
}

} // namespace sdk
