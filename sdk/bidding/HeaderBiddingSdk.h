// The desktop stand-in of the header-bidding SDK: its start with the app key, and banner bid
// requests of a size and slot that answer later on the main thread with a bid, a failure, or
// never, as the settings asset "Sdk/HeaderBiddingSdk" (or a test's plan) schedules them. Every call
// is recorded as "name(arguments)"; the app key and slot ids only as their lengths.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

enum class BidOutcome { Win, Fail, Silent };

struct HeaderBiddingConfig {
    std::vector<BidOutcome> bids{BidOutcome::Win}; // successive requests; the last repeats
    int32_t answerFrames = 20;
    bool startThrows = false; // the start throws, as a broken SDK build would
};

// The network record naming the mediation SDK that runs the auction.
struct BidNetworkInfo {
    std::string mediator;
};

struct BidResponse {
    std::string slotId;
    int32_t width = 0;
    int32_t height = 0;
    std::string price; // the SDK's encoded price point
};

class BannerBidRequest {
public:
    BannerBidRequest(int32_t width, int32_t height, std::string slotId, BidNetworkInfo network);
    // Sends the request; one of the handlers hears its answer later, unless it never comes.
    void LoadAd(std::function<void(const BidResponse&)> onSuccess, std::function<void(const std::string&)> onFailure);

private:
    int32_t width_;
    int32_t height_;
    std::string slotId_;
    BidNetworkInfo network_;
};

class HeaderBiddingSdk {
public:
    static void Initialize(const std::string& appKey);
    // The bidding data of a response as the mediation SDK takes it.
    static std::string BannerNetworkData(const BidResponse& response);

    static const HeaderBiddingConfig& Config();
    static void SetConfig(HeaderBiddingConfig config);
    static std::vector<std::string> Calls();
    // For tests: the slot id of the last request (never logged).
    static std::string LastSlotId();
    struct State;
};

} // namespace sdk
