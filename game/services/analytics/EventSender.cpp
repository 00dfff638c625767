/*
 * Turns game events into JSON records and carries them to the backend by two paths that share one
 * held state. LogEvent caches records until a batch is due, and SendSelfEventAtOnce posts a batch
 * of one. Both post through PostBatch, whose failure handler moves the batch text to the kept
 * list. TryResendCache drains that list one post at a time, its success handler starting the next.
 * Consent is checked by the two sending paths, not by PostBatch or TryResendCache.
 */
#include "game/services/analytics/EventSender.h"

#include <exception>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/SeamImpl.h"
#include "engine/system/DateTime.h"
#include "engine/text/CultureInfo.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/util/JsonText.h"
#include "game/framework/time/DateMgr.h"
#include "game/services/analytics/MgrAppsflyer.h"
#include "game/services/analytics/MgrFacebook.h"
#include "game/services/analytics/MgrFirebase.h"

namespace game {

// The cache holds single records not yet in a batch, while sendFailMsg holds finished batch texts,
// which are resent unchanged and never regrouped.
struct EventSender::State {
    std::vector<nlohmann::ordered_json> cache;
    std::vector<FailedEventItem> sendFailMsg;
    // A kept batch is being resent; the others wait for its answer.
    bool resending = false;
};

} // namespace game

HEXISLE_SEAM(game::EventSender::State);

namespace game {
namespace {

EventSender::State& Held() {
    return engine::Seam<EventSender::State>::Get();
}

// A parameter without a value becomes the text "null" in quotes, not a JSON null; the other kinds
// keep their JSON type.
nlohmann::ordered_json JsonValue(const AnalyticsParam::Value& value) {
    struct Json {
        nlohmann::ordered_json operator()(std::monostate) const { return "null"; }
        nlohmann::ordered_json operator()(const std::string& s) const { return s; }
        nlohmann::ordered_json operator()(int32_t v) const { return v; }
        nlohmann::ordered_json operator()(int64_t v) const { return v; }
        nlohmann::ordered_json operator()(double v) const { return v; }
    };
    return std::visit(Json{}, value);
}

void KeepFailed(std::string batch) {
    Held().sendFailMsg.push_back(EventSender::FailedEventItem{std::move(batch)});
}

// The SDKs get one value per name, the first one met; an absent value becomes the empty text.
SdkEventParams ToSdkMap(const AnalyticsParamList* parameters) {
    SdkEventParams map;
    // A null list gives an empty map, so LogEvent can pass the address of a map in every case.
    if (parameters == nullptr) return map;
    for (const auto& p : *parameters) {
        // With a=1 followed by a=2 only a=1 gets through. The backend record differs: it keeps
        // repeated, nameless and null entries.
        if (p == nullptr || p->Name.empty() || map.count(p->Name) != 0) continue;
        map.emplace(p->Name, std::visit([](const auto& v) -> SdkValue {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                            return std::string();
                        else
                            return v;
                    }, p->value));
    }
    return map;
}

} // namespace

nlohmann::ordered_json EventSender::BuildRecord(const std::string& eventName, const AnalyticsParamList* parameters) {
    // The ordered kind of JSON keeps members as inserted, so the text reads time, eventName,
    // parameters.
    nlohmann::ordered_json record;
    record["time"] = engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss", engine::CultureInfo::InvariantCulture());
    record["eventName"] = eventName;
    if (parameters != nullptr && !parameters->empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& p : *parameters) {
            nlohmann::ordered_json entry;
            entry["name"] = p != nullptr ? p->Name : std::string();
            entry["value"] = p != nullptr ? JsonValue(p->value) : nlohmann::ordered_json("null");
            list.push_back(std::move(entry));
        }
        record["parameters"] = std::move(list);
    }
    return record;
}

std::string EventSender::BuildBatch(const std::vector<nlohmann::ordered_json>& records) {
    nlohmann::ordered_json batch;
    batch["events"] = nlohmann::ordered_json::array();
    for (const auto& r : records)
        batch["events"].push_back(r);
    return JsonText::Dump(batch);
}

void EventSender::LogEvent(const std::string& eventName, const AnalyticsParamList* parameters, bool onlySelf) {
    if (eventName.empty()) return;
    // The record is cached before the SDKs are tried, so an exception from one of them cannot lose
    // it for the backend.
    Held().cache.push_back(BuildRecord(eventName, parameters));
    CheckSendEvent();
    if (onlySelf) return;
    try {
        const SdkEventParams map = ToSdkMap(parameters);
        MgrFacebook::LogEvent(eventName, &map);
        MgrFirebase::LogEvent(eventName, &map);
        MgrAppsflyer::Instance().LogEvent(eventName, &map);
    } catch (const std::exception&) {
        LogUtil::LogError("Error in send data to 3rd SDK. event: " + eventName, LogModule::LogEvent);
    }
}

void EventSender::CheckSendEvent() {
    // True from the fifth record on. Without consent the cache stays and grows past five, and this
    // then holds for each later event, so the first one after consent sends everything.
    if (static_cast<int32_t>(Held().cache.size()) > MAX_CACHE_COUNT - 1) SendCacheEventToServer();
}

void EventSender::PostBatch(const std::string& batch) {
    // A failed post keeps its batch for the next resend, whichever path sent it.
    HttpUtil::Instance().Post(BackendEndpoints::Url(BackendEndpoints::PATH_DOTS), batch, true, {},
                              [batch](int64_t) { KeepFailed(batch); });
}

void EventSender::SendCacheEventToServer() {
    State& s = Held();
    if (s.cache.empty() || !PrivacyPolicyMgr::IsAgreePrivacyPolicy()) return;
    // The cache is emptied before the batch is made, so nothing in it can hold it up.
    const std::vector<nlohmann::ordered_json> records = std::exchange(s.cache, {});
    PostBatch(BuildBatch(records));
}

void EventSender::SendSelfEventAtOnce(const std::string& eventName, const AnalyticsParamList* parameters) {
    std::string batch = BuildBatch({BuildRecord(eventName, parameters)});
    if (PrivacyPolicyMgr::IsAgreePrivacyPolicy() && DateMgr::Instance().InternetReachability()) {
        PostBatch(batch);
        // The new batch is not on the kept list at this point, so the resend picks an older one
        // and does not double it.
        TryResendCache();
        return;
    }
    KeepFailed(std::move(batch));
}

// One kept batch at a time, the next only after its answer, so each is in flight at most once and
// a failing backend is asked once per resend, not once per kept batch.
void EventSender::TryResendCache() {
    State& s = Held();
    // The answer to the batch in flight decides what happens next, so a second call has nothing to
    // do.
    if (s.resending) return;
    while (!s.sendFailMsg.empty() && s.sendFailMsg.front().jsonData.empty())
        s.sendFailMsg.erase(s.sendFailMsg.begin());
    if (s.sendFailMsg.empty()) return;
    // Copied out first, because erasing the front element destroys its text.
    const std::string batch = s.sendFailMsg.front().jsonData;
    s.sendFailMsg.erase(s.sendFailMsg.begin());
    // Raised before the post, so that a handler can only lower it afterwards.
    s.resending = true;
    HttpUtil::Instance().Post(
        BackendEndpoints::Url(BackendEndpoints::PATH_DOTS), batch, true,
        [](const std::string&) {
            // Lowered before the next call, which would otherwise return at its own check and end
            // the chain after one batch.
            Held().resending = false;
            TryResendCache();
        },
        [batch](int64_t) {
            Held().resending = false;
            // The batch goes to the back of the list and no further post is started, so the next
            // resend begins with a different batch if there is one.
            KeepFailed(batch);
        });
}

size_t EventSender::CachedCount() {
    return Held().cache.size();
}

size_t EventSender::FailedCount() {
    return Held().sendFailMsg.size();
}

} // namespace game
