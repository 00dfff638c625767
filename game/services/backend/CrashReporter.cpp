/*
 * Takes log lines from a listener, filters them and posts each as a JSON record. LogCallback drops
 * unwanted levels, TakeFirstReport drops white-listed and repeated lines, and the record is then
 * posted or, while offline, queued. A failed post returns to the same queue, which CheckUpload
 * drains from a timed frame hook. The white list arrives separately and may be applied after
 * reporting has begun.
 */
#include "game/services/backend/CrashReporter.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/MainThread.h"
#include "engine/system/DateTime.h"
#include "engine/text/CultureInfo.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/settings/RemoteConfigKeys.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/log/LogExcerpt.h"
#include "game/framework/net/BackendEndpoints.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/util/JsonText.h"

namespace game {
namespace {

const char* TypeName(engine::LogLevel type) {
    switch (type) {
    case engine::LogLevel::Warning:
        return "Warning";
    case engine::LogLevel::Error:
        return "Error";
    case engine::LogLevel::Exception:
        return "Exception";
    case engine::LogLevel::Log:
        break;
    }
    return "Log";
}

// Keeps empty fields: "false__x y" gives "false", "" and "x y". The result has at least one field
// even for empty text, which LoadConfigText needs when it takes the front.
std::vector<std::string> SplitOnUnderscore(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return fields;
}

// Ignores surrounding white space and case, so " TRUE \n" reads as true; anything else gives no
// value. The lambdas take unsigned char because std::isspace and std::tolower are undefined for
// negative values.
std::optional<bool> ParseBool(std::string field) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    field.erase(field.begin(), std::find_if(field.begin(), field.end(), notSpace));
    // base() turns the reverse position of the last non-space character into the forward position
    // just after it, where the trailing space begins.
    field.erase(std::find_if(field.rbegin(), field.rend(), notSpace).base(), field.end());
    std::transform(field.begin(), field.end(), field.begin(), [](unsigned char c) { return std::tolower(c); });
    if (field == "true") return true;
    if (field == "false") return false;
    return std::nullopt;
}

} // namespace

CrashReporter::CrashReporter() = default;

CrashReporter::~CrashReporter() {
    if (listenerId_ >= 0) engine::Log::RemoveListener(listenerId_);
    if (frameHandler != nullptr) frameHandler->Release();
}

// The guards keep a repeated call from adding a second listener, frame hook or wait for the lists.
void CrashReporter::Initialize() {
    RemoteAssetsListConfigMgr& lists = RemoteAssetsListConfigMgr::Instance();
    if (lists.Inited()) {
        InitConfig();
    } else if (!waitingForLists_) {
        waitingForLists_ = true;
        lists.OnInitComplete += engine::Action<>([] {
            // The destructor does not take this callback back, so it must check that a reporter
            // still exists.
            if (CrashReporter::HasInstance()) CrashReporter::Instance().InitConfig();
        });
    }
    if (listenerId_ < 0)
        listenerId_ = engine::Log::AddListener([](const std::string& message, const std::string& stack, engine::LogLevel level) {
            // Listeners run on the writing thread; only the main thread's lines are the game's to report.
            if (!engine::MainThread::IsMainThread() || !CrashReporter::HasInstance()) return;
            CrashReporter::Instance().LogCallback(message, stack, level);
        });
    if (frameHandler == nullptr) {
        frameHandler = FrameHandler::Get();
        frameHandler->RegisterUpdateTimeIntervalAction(UPLOAD_INTERVAL_SECONDS,
                                                       engine::Action<>::Bind<&CrashReporter::CheckUpload>(this));
    }
}

void CrashReporter::InitConfig() {
    const std::string& key = RemoteConfigKeys::CrashWhiteList.key;
    // An absent bundle is fetched in the background and LoadConfig runs again from the callback;
    // the call below runs in either case.
    if (!ABDownloadMgr::CheckABExist(key, false))
        ABDownloadMgr::DownloadRemoteAssetAsync(key, engine::Action<>([] {
            if (CrashReporter::HasInstance()) CrashReporter::Instance().LoadConfig();
        }));
    LoadConfig();
}

void CrashReporter::LoadConfig() {
    const auto asset = RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(RemoteConfigKeys::CrashWhiteList);
    if (asset) LoadConfigText(asset->text());
    // Released even when no asset came back; LoadConfigText has already copied what it keeps.
    RemoteAssetBundleMgr::ReleaseAsset(RemoteConfigKeys::CrashWhiteList.key, false);
}

void CrashReporter::LoadConfigText(const std::string& text) {
    const std::vector<std::string> fields = SplitOnUnderscore(text);
    const std::optional<bool> warnings = ParseBool(fields.front());
    // A list whose first field is no switch is not a white list at all.
    if (!warnings) return;
    std::lock_guard lock(duplicateLock_);
    containsWarning_ = *warnings;
    // Appends, so a second load adds to the list. Repeated entries do no harm, since
    // TakeFirstReport only asks whether a message is present.
    whiteList_.insert(whiteList_.end(), fields.begin() + 1, fields.end());
}

bool CrashReporter::TakeFirstReport(const std::string& strContent, const std::string& stackTrace) {
    // Held only for the check: a post that logs may come back here.
    std::lock_guard lock(duplicateLock_);
    // Compares whole messages, so "Known bad" does not silence "Known bad, and more".
    if (std::find(whiteList_.begin(), whiteList_.end(), strContent) != whiteList_.end()) return false;
    // insert reports true only when the key was new, so the check and the remembering are one step
    // under the lock.
    return uploadedSet.insert(strContent + stackTrace).second;
}

std::string CrashReporter::BuildRecord(const std::string& strContent, const std::string& stackTrace,
                                       engine::LogLevel type) {
    // The ordered type keeps the fields in the order they are set; the plain json type would sort
    // them by name.
    nlohmann::ordered_json record;
    record["CT"] = engine::DateTime::Now().ToString("yyyy-MM-ddTHH:mm:sszzz", engine::CultureInfo::InvariantCulture());
    record["T"] = TypeName(type);
    // A line of any size or bytes makes a report of bounded size that the backend can read.
    record["C"] = LogExcerpt::Of(strContent, MAX_REPORTED_BYTES);
    record["S"] = LogExcerpt::Of(stackTrace, MAX_REPORTED_BYTES);
    return JsonText::Dump(record);
}

void CrashReporter::LogCallback(const std::string& strContent, const std::string& stackTrace, engine::LogLevel type) {
    if (type == engine::LogLevel::Log || (type == engine::LogLevel::Warning && !containsWarning_)) return;
    // Remembered before it is known whether the post succeeds; from here on only the queue brings
    // the record back, not a repeat of the line.
    if (!TakeFirstReport(strContent, stackTrace)) return;
    std::string record = BuildRecord(strContent, stackTrace, type);
    if (DateMgr::Instance().InternetReachability())
        Post(record);
    else
        cacheEvents.push_back(std::move(record));
}

void CrashReporter::Post(const std::string& record) {
    HttpUtil::Instance().Post(BackendEndpoints::Url(BackendEndpoints::PATH_CRASH), record, true, {},
                              [record](int64_t) {
                                  // The record is captured by value because the caller's string
                                  // may be gone when the failure comes in. An error line logged
                                  // about that failure passes through LogCallback too, where the
                                  // duplicate check stops it from looping.
                                  if (CrashReporter::HasInstance()) CrashReporter::Instance().cacheEvents.push_back(record);
                              });
}

void CrashReporter::CheckUpload() {
    if (!DateMgr::Instance().InternetReachability() || cacheEvents.empty()) return;
    // Fixed before the loop, so a record that fails and returns at once is not tried again in this
    // tick. Five queued records leave as 2, 2 and 1.
    const size_t n = std::min(RESEND_PER_TICK, cacheEvents.size());
    for (size_t i = 0; i < n; ++i) {
        std::string record = std::move(cacheEvents.front());
        cacheEvents.pop_front();
        // A failed re-send goes back to the tail, to wait for a later tick.
        Post(record);
    }
}

} // namespace game
