#include "game/framework/net/NetworkTime.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/SeamImpl.h"
#include "engine/system/NetworkReachability.h"
#include "game/framework/core/StepRunner.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/net/NetWorkSettings.h"
#include "game/framework/time/WaitCache.h"

namespace game {
namespace {

NetworkTime::State& Current() {
    return engine::Seam<NetworkTime::State>::Get();
}

// A decimal number of seconds, as a JSON number or a text holding one (and nothing else).
std::optional<double> Seconds(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return seconds;
}

// Seconds from 0001-01-01 to 10000-01-01: the calendar the clock can show ends before them.
constexpr double CALENDAR_END_SECONDS_D = 315'537'897'600.0;

// The server's wall-clock time of a reply's seconds; none, with one error line, for seconds that
// are not finite or fall outside the calendar.
std::optional<engine::DateTime> ServerTime(double seconds) {
    const double zoned = seconds + NetworkTime::SERVER_UTC_OFFSET_HOURS_I * 3600.0;
    // Whole seconds counted from the calendar's start stay exact in a double.
    const double fromStart =
        static_cast<double>(NetworkTime::UnixEpoch().Ticks() / engine::TimeSpan::TicksPerSecond) + zoned;
    if (!std::isfinite(fromStart) || fromStart < 0.0 || fromStart >= CALENDAR_END_SECONDS_D) {
        LogUtil::LogError("Network time out of range: " + std::to_string(seconds), LogModule::NetworkModule);
        return std::nullopt;
    }
    return NetworkTime::UnixEpoch().AddSeconds(zoned);
}

bool MayAsk() {
    return engine::NetworkReachability::internetReachability() != engine::NetworkReachabilityKind::NotReachable &&
           PrivacyPolicyMgr::IsAgreePrivacyPolicy();
}

} // namespace

engine::Routine NetworkTime::Initialize() {
    co_await engine::NextFrame{};
    StepRunner::Start(RequestTime());
}

engine::Routine NetworkTime::RequestTime() {
    while (!MayAsk())
        co_await WaitCache::ForSeconds(WAIT_SECONDS_F);
    const NetWorkSettings* settings = NetWorkSettings::Settings();
    if (settings == nullptr) {
        OnFailed();
        co_return;
    }
    HttpUtil::Instance().Post(
        settings->UNIT_TIME_SYNC_LINK, "", false, [](const std::string& text) { OnAnswer(text); },
        [](int64_t) { OnFailed(); });
}

void NetworkTime::OnAnswer(const std::string& text) {
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    // An unreadable reply, or one that is no record, changes nothing: the clock stays as it was
    // until the next answer.
    if (reply.is_discarded() || !reply.is_object()) return;
    State& state = Current();
    if (reply.contains("time")) {
        const std::optional<double> seconds = Seconds(reply.at("time"));
        const std::optional<engine::DateTime> time = seconds ? ServerTime(*seconds) : std::nullopt;
        state.networkTime = time.value_or(engine::DateTime());
    } else if (state.networkTime != engine::DateTime()) {
        // The server clock runs on from its own answer: a new client time under the old server
        // time would set it back by the time between the two answers.
        return;
    }
    state.clientTime = engine::DateTime::Now();
}

void NetworkTime::OnFailed() {
    State& state = Current();
    state.clientTime = engine::DateTime::Now();
    state.networkTime = engine::DateTime();
}

engine::DateTime NetworkTime::GetNetworkDateTime() {
    const State& state = Current();
    if (state.networkTime == engine::DateTime()) return engine::DateTime::Now();
    return state.networkTime + (engine::DateTime::Now() - state.clientTime);
}

engine::DateTime NetworkTime::launch_network_datetime() {
    return Current().networkTime;
}

engine::DateTime NetworkTime::launch_client_datetime() {
    return Current().clientTime;
}

} // namespace game

HEXISLE_SEAM(game::NetworkTime::State);
