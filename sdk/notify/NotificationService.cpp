/*
 * Keeps notification channels, scheduled notifications and a permission in one shared state and
 * mirrors them in a JSON file under the app's persistent data path, so a later run finds them
 * again. Methods that need the saved data go through Loaded(), which reads the file on first use;
 * those that change channels, schedule or settings count then write the whole file back. A
 * permission request is answered at once or handed to a hook on the player's Platform phase, where
 * Tick() completes it by time or by frame count. A scheduled entry stays listed until CancelAll()
 * clears it, even after its time has passed.
 */
#include "sdk/notify/NotificationService.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace sdk {

// Reached through Held() when the file does not matter and through Loaded() when it does. Fields
// that mirror the file hold only their defaults until Loaded() has run.
struct NotificationService::State {
    // Empty until it is first asked for or set; ConfigOf() fills it from the settings asset.
    std::optional<NotificationServiceConfig> config;
    // The file has been read into the fields below.
    bool loaded = false;
    PermissionStatus permission = PermissionStatus::Allowed;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    // Not saved itself: Loaded() works it out again from the numbers in the file.
    int32_t nextNumber = 1;
    int32_t settingsOpened = 0;
    std::vector<std::string> calls;
    // The request still waiting for its answer, ticked once a frame.
    std::shared_ptr<PermissionRequest> running;
    // The player that the Tick() hook was added to, null while there is no hook; hookId means
    // something only while this is set.
    engine::Player* hookPlayer = nullptr;
    int32_t hookId = 0;
};

namespace {

using Json = nlohmann::ordered_json;
using ServiceState = NotificationService::State;

ServiceState& Held() {
    return engine::Seam<NotificationService::State>::Get();
}

// Compares against the texts of PermissionStatusName(), so reading and writing cannot drift apart.
// A new status must be added to this list too, or its saved name will not be recognised.
std::optional<PermissionStatus> ParseStatus(const std::string& text) {
    for (const PermissionStatus s : {PermissionStatus::NotDetermined, PermissionStatus::Allowed, PermissionStatus::Denied})
        if (PermissionStatusName(s) == text) return s;
    return std::nullopt;
}

// A missing key gives the fallback silently and an unknown name gives it with an error in the log.
// A value that is not a string throws, so callers need to catch the JSON exception.
PermissionStatus StatusField(const nlohmann::json& d, const char* key, PermissionStatus fallback) {
    if (!d.contains(key)) return fallback;
    const std::optional<PermissionStatus> s = ParseStatus(d.at(key).get<std::string>());
    if (!s) engine::Log::Error(std::string("Sdk/NotificationService settings: unknown permission in ") + key);
    return s.value_or(fallback);
}

// Missing fields keep their defaults, but one field of the wrong type discards everything read so
// far, so the result is never a mix of asset values and defaults caused by an error.
NotificationServiceConfig FromSettings() {
    NotificationServiceConfig config;
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/NotificationService");
    if (settings == nullptr || !settings->data().is_object()) return config;
    const nlohmann::json& d = settings->data();
    try {
        config.permission = StatusField(d, "permission", config.permission);
        config.canCreateRequest = d.value("canCreateRequest", config.canCreateRequest);
        config.showsDialog = d.value("showsDialog", config.showsDialog);
        config.answer = StatusField(d, "answer", config.answer);
        config.answerSeconds = d.value("answerSeconds", config.answerSeconds);
        config.requestFrames = d.value("requestFrames", config.requestFrames);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("Sdk/NotificationService settings: a field has the wrong type: ") + e.what());
        return NotificationServiceConfig{};
    }
    return config;
}

const NotificationServiceConfig& ConfigOf(ServiceState& s) {
    if (!s.config) s.config = FromSettings();
    return *s.config;
}

// Local wall-clock time without the milliseconds, such as "2024-03-05 09:07:00". Used for call
// records and as the readable time in the file.
std::string LocalText(int64_t unixMs) {
    const engine::DateTime t = NotificationService::FromUnixMs(unixMs);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

// The ordered JSON type keeps the keys in the file in the order written here. The key names must
// match those in ChannelOf(), where a key that is not found silently leaves the default.
Json ChannelJson(const NotificationChannel& c) {
    return Json{{"id", c.id},
                {"name", c.name},
                {"description", c.description},
                {"importance", static_cast<int32_t>(c.importance)},
                {"group", c.group},
                {"canBypassDnd", c.canBypassDnd},
                {"canShowBadge", c.canShowBadge},
                {"enableLights", c.enableLights},
                {"enableVibration", c.enableVibration},
                {"vibrationPattern", c.vibrationPattern},
                {"lockScreenVisibility", c.lockScreenVisibility}};
}

NotificationChannel ChannelOf(const nlohmann::json& j) {
    NotificationChannel c;
    c.id = j.value("id", c.id);
    c.name = j.value("name", c.name);
    c.description = j.value("description", c.description);
    // The importance is stored as its number, so renumbering the enumerators would change the
    // meaning of files already saved.
    c.importance = static_cast<NotificationImportance>(j.value("importance", static_cast<int32_t>(c.importance)));
    c.group = j.value("group", c.group);
    c.canBypassDnd = j.value("canBypassDnd", c.canBypassDnd);
    c.canShowBadge = j.value("canShowBadge", c.canShowBadge);
    c.enableLights = j.value("enableLights", c.enableLights);
    c.enableVibration = j.value("enableVibration", c.enableVibration);
    c.vibrationPattern = j.value("vibrationPattern", c.vibrationPattern);
    c.lockScreenVisibility = j.value("lockScreenVisibility", c.lockScreenVisibility);
    return c;
}

// Stores the time twice: "fireTime" is for people to read, while NotificationOf() takes
// "fireTimeMs" alone, so editing the text in the file changes nothing.
Json NotificationJson(const ScheduledNotification& n) {
    return Json{{"number", n.number},
                {"channel", n.channelId},
                {"fireTime", LocalText(n.fireTimeMs)},
                {"fireTimeMs", n.fireTimeMs},
                {"repeatIntervalMs", n.repeatIntervalMs},
                {"title", n.title},
                {"text", n.text},
                {"smallIcon", n.smallIcon},
                {"largeIcon", n.largeIcon},
                {"style", n.style},
                {"group", n.group},
                {"groupSummary", n.groupSummary},
                {"intentData", n.intentData}};
}

ScheduledNotification NotificationOf(const nlohmann::json& j) {
    ScheduledNotification n;
    n.number = j.value("number", n.number);
    n.channelId = j.value("channel", n.channelId);
    n.fireTimeMs = j.value("fireTimeMs", n.fireTimeMs);
    n.repeatIntervalMs = j.value("repeatIntervalMs", n.repeatIntervalMs);
    n.title = j.value("title", n.title);
    n.text = j.value("text", n.text);
    n.smallIcon = j.value("smallIcon", n.smallIcon);
    n.largeIcon = j.value("largeIcon", n.largeIcon);
    n.style = j.value("style", n.style);
    n.group = j.value("group", n.group);
    n.groupSummary = j.value("groupSummary", n.groupSummary);
    n.intentData = j.value("intentData", n.intentData);
    return n;
}

// The service keeps its schedule across runs of the app: what an earlier run left in the file.
ServiceState& Loaded() {
    ServiceState& s = Held();
    if (s.loaded) return s;
    // Set before the reading starts, so a missing or broken file is tried and reported once, not
    // again on every call.
    s.loaded = true;
    s.permission = ConfigOf(s).permission;
    std::ifstream in(NotificationService::FilePath(), std::ios::binary);
    if (!in) return s;
    const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    if (!d.is_object()) {
        engine::Log::Warning("The notification file is unreadable; the service starts empty: " +
                             NotificationService::FilePath());
        return s;
    }
    try {
        // A permission saved by an earlier run takes precedence over the configured one, which
        // applies when the file has none.
        s.permission = StatusField(d, "permission", s.permission);
        for (const nlohmann::json& c : d.value("channels", nlohmann::json::array()))
            s.channels.push_back(ChannelOf(c));
        for (const nlohmann::json& n : d.value("scheduled", nlohmann::json::array())) {
            s.scheduled.push_back(NotificationOf(n));
            // Keeps new numbers above those in the file: entries 3 and 7 make the next one 8. With
            // no entries it stays at 1.
            s.nextNumber = std::max(s.nextNumber, s.scheduled.back().number + 1);
        }
        s.settingsOpened = d.value("settingsOpened", 0);
    } catch (const nlohmann::json::exception& e) {
        // Entries read before the bad field are kept, and the service goes on with them.
        engine::Log::Warning(std::string("The notification file has a field of the wrong type: ") + e.what());
    }
    return s;
}

// The whole file written beside and moved into place, so a reader never sees half of it.
void Write(const ServiceState& s) {
    Json d;
    d["permission"] = PermissionStatusName(s.permission);
    d["settingsOpened"] = s.settingsOpened;
    d["channels"] = Json::array();
    for (const NotificationChannel& c : s.channels)
        d["channels"].push_back(ChannelJson(c));
    d["scheduled"] = Json::array();
    for (const ScheduledNotification& n : s.scheduled)
        d["scheduled"].push_back(NotificationJson(n));
    const std::filesystem::path path = NotificationService::FilePath();
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << d.dump(1) << '\n';
        // On failure the function returns before the rename, so the previous file stays in place.
        if (!out) {
            engine::Log::Error("Cannot write the notification file " + temp.string());
            return;
        }
    }
    std::error_code ec;
    // The inner block has closed the stream by now, so its buffered text has been handed over
    // before the file takes its final name.
    std::filesystem::rename(temp, path, ec);
    if (ec) engine::Log::Error("Cannot write the notification file " + path.string() + ": " + ec.message());
}

// The hook is removed only if its player is still the current one; otherwise the stored pointer
// may be stale, so it is compared and forgotten but never followed.
void StopTicking(ServiceState& s) {
    if (s.hookPlayer != nullptr && s.hookPlayer == engine::Player::Current()) s.hookPlayer->RemovePhaseHook(s.hookId);
    s.hookPlayer = nullptr;
    s.hookId = 0;
}

} // namespace

// These texts are saved in the file and used in the settings asset, so changing one makes existing
// data unrecognised. A value outside the enumerators comes back as its number, for instance "7".
std::string PermissionStatusName(PermissionStatus status) {
    switch (status) {
    case PermissionStatus::NotDetermined: return "NotDetermined";
    case PermissionStatus::Allowed: return "Allowed";
    case PermissionStatus::Denied: return "Denied";
    }
    return std::to_string(static_cast<int32_t>(status));
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    ServiceState& s = Loaded();
    s.calls.push_back("RegisterChannel(" + channel.id + ")");
    // Registering an id again replaces the old channel and moves it to the end of the list.
    // Notifications already scheduled on that id stay.
    std::erase_if(s.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    s.channels.push_back(channel);
    Write(s);
}

// Returns the number given to the notification, or 0 when its channel is not registered.
// Handed-out numbers start at 1, so 0 is free to mean failure. The call is recorded in both cases,
// and a number already set by the caller is overwritten.
int32_t NotificationService::Schedule(ScheduledNotification notification) {
    ServiceState& s = Loaded();
    s.calls.push_back("Schedule(" + notification.channelId + ", " + LocalText(notification.fireTimeMs) + ")");
    const bool known = std::any_of(s.channels.begin(), s.channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) {
        engine::Log::Error("A notification on the unregistered channel \"" + notification.channelId +
                           "\" is not scheduled");
        return 0;
    }
    notification.number = s.nextNumber++;
    s.scheduled.push_back(std::move(notification));
    Write(s);
    return s.scheduled.back().number;
}

void NotificationService::CancelAll() {
    ServiceState& s = Loaded();
    s.calls.push_back("CancelAll()");
    // nextNumber is left alone, so numbers are not reused within this run; a later run that finds
    // an empty schedule counts from 1 again.
    s.scheduled.clear();
    Write(s);
}

std::vector<NotificationChannel> NotificationService::Channels() {
    return Loaded().channels;
}

std::vector<ScheduledNotification> NotificationService::Scheduled() {
    return Loaded().scheduled;
}

PermissionStatus NotificationService::Permission() {
    return Loaded().permission;
}

// Returns null when the configuration allows no request. Otherwise the caller gets a shared
// request and watches it until it is no longer pending; it may already be answered on return.
std::shared_ptr<PermissionRequest> NotificationService::RequestPermission() {
    ServiceState& s = Loaded();
    s.calls.push_back("RequestPermission()");
    const NotificationServiceConfig& config = ConfigOf(s);
    if (!config.canCreateRequest) return nullptr;
    auto request = std::make_shared<PermissionRequest>();
    // Permission already granted needs neither dialog nor hook.
    if (s.permission == PermissionStatus::Allowed) {
        request->pending_ = false;
        request->result_ = s.permission;
        return request;
    }
    engine::Player* player = engine::Player::Current();
    // One dialog at a time: a second request while one is up waits for the same answer.
    if (s.running && s.running->pending_) return s.running;
    if (config.showsDialog && player != nullptr) {
        // The dialog covers the game: the app is paused until the player answers it.
        request->dialog_ = true;
        // Unscaled time keeps the game's time scale from stretching the wait: asked at 10.0 with
        // answerSeconds 1.5, the dialog is answered in the first tick at or after 11.5.
        request->answerAt_ = player->time().unscaledTime + config.answerSeconds;
        player->ReportPause(true);
    } else if (config.requestFrames == 0) {
        request->pending_ = false;
        request->result_ = s.permission;
        return request;
    } else {
        // Without a dialog, Tick() counts this down and answers when it reaches 0: a value of 3
        // answers on the third tick. A negative value is never counted, so the request stays
        // pending.
        request->framesLeft_ = config.requestFrames;
    }
    s.running = request;
    // One hook is enough, as there is one running request; the check avoids adding a second.
    if (s.hookPlayer == nullptr && player != nullptr) {
        s.hookPlayer = player;
        s.hookId = player->AddPhaseHook(engine::FramePhase::Platform, [] { Tick(); });
    }
    return request;
}

// Runs once in each Platform phase while a request is open. The local shared pointer keeps the
// request alive after running is reset, even if the caller has dropped its own. Without a request
// or a player the hook is taken down.
void NotificationService::Tick() {
    ServiceState& s = Held();
    const std::shared_ptr<PermissionRequest> request = s.running;
    engine::Player* player = engine::Player::Current();
    if (!request || player == nullptr) {
        StopTicking(s);
        return;
    }
    if (request->dialog_) {
        if (player->time().unscaledTime < request->answerAt_) return;
        // Only a dialog changes the permission; a request that merely counts frames reports the
        // one already held. The answer is stored before the resume is reported, so whatever reacts
        // to the resume already reads it from Permission(), while the request itself is still
        // pending.
        s.permission = ConfigOf(s).answer;
        Write(s);
        player->ReportPause(false);
    } else if (request->framesLeft_ < 0 || --request->framesLeft_ > 0) {
        return;
    }
    request->pending_ = false;
    request->result_ = s.permission;
    s.running.reset();
    StopTicking(s);
}

// Counts and saves the visit; the permission does not change.
void NotificationService::OpenAppNotificationSettings() {
    ServiceState& s = Loaded();
    s.calls.push_back("OpenAppNotificationSettings()");
    ++s.settingsOpened;
    Write(s);
}

int64_t NotificationService::ToUnixMs(const engine::DateTime& local) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    // The zone's own rule decides whether summer time is in force at that wall-clock time.
    tm.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&tm);
    // mktime works in whole seconds, so the milliseconds are added afterwards: 1700000000 s and
    // 250 ms give 1700000000250.
    return static_cast<int64_t>(seconds) * 1000 + local.Millisecond();
}

// The reverse of ToUnixMs(): 1700000000250 splits into 1700000000 seconds, turned into local time,
// and 250 ms. localtime_r fills the caller's own structure, not a buffer shared with other calls.
engine::DateTime NotificationService::FromUnixMs(int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return engine::DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                            static_cast<int32_t>(unixMs % 1000));
}

std::string NotificationService::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

// Uses Held(), so asking for the configuration may load the settings asset but does not read the
// notification file. The reference points into the shared state and shows the new values after
// SetConfig().
const NotificationServiceConfig& NotificationService::Config() {
    return ConfigOf(Held());
}

void NotificationService::SetConfig(NotificationServiceConfig config) {
    // Loading first matters: if the file were read after this call, its saved permission would
    // overwrite the one set here. Nothing is written now; the new permission reaches the file with
    // the next change that saves.
    ServiceState& s = Loaded();
    s.permission = config.permission;
    s.config = std::move(config);
}

// A copy, so later calls do not alter what the caller holds. Asking for it does not read the file.
std::vector<std::string> NotificationService::Calls() {
    return Held().calls;
}

} // namespace sdk

HEXISLE_SEAM(sdk::NotificationService::State);
