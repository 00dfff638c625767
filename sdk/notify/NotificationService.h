// The desktop stand-in of the phone's local-notification service: channels, notifications scheduled
// at an instant (with an optional repeat), cancel, the permission to post with its request dialog,
// and the app's notification settings page. What is registered and scheduled is kept in the file
// "notifications.json" of the data folder, so a person or a test can read what fires when; how the
// dialog is answered comes from the settings asset "Sdk/NotificationService" or a test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/DateTime.h"

namespace sdk {

enum class PermissionStatus : int32_t { NotDetermined = 0, Allowed = 1, Denied = 2 };
std::string PermissionStatusName(PermissionStatus status);

enum class NotificationImportance : int32_t { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int32_t lockScreenVisibility = 0;
};

// One notification handed to the service; the service gives it its number.
struct ScheduledNotification {
    int32_t number = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string style;
    std::string group;
    bool groupSummary = false;
    std::string intentData;
    // When it fires, in milliseconds since 1970-01-01 00:00:00 UTC, and its repeat (0: once).
    int64_t fireTimeMs = 0;
    int64_t repeatIntervalMs = 0;
};

// What the stand-in phone answers.
struct NotificationServiceConfig {
    // The permission before any request (a permission answered earlier, kept in the file, wins).
    PermissionStatus permission = PermissionStatus::Allowed;
    // A request can be made at all.
    bool canCreateRequest = true;
    // A request while the permission is missing shows the system dialog, which pauses the app.
    bool showsDialog = true;
    // What the player answers in the dialog, after this much unscaled time.
    PermissionStatus answer = PermissionStatus::Allowed;
    double answerSeconds = 1.5;
    // Frames until a request without a dialog is answered; negative: it never is.
    int32_t requestFrames = 1;
};

// A permission request of the service; pending until the dialog is answered.
class PermissionRequest {
public:
    bool pending() const { return pending_; }
    PermissionStatus result() const { return result_; }

private:
    friend class NotificationService;
    bool pending_ = true;
    PermissionStatus result_ = PermissionStatus::NotDetermined;
    bool dialog_ = false;
    int32_t framesLeft_ = 0;
    double answerAt_ = 0.0;
};

class NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Registers (or replaces) a channel by its id.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules one notification on a registered channel; its number, or 0 (with an error line)
    // when the channel is unknown.
    static int32_t Schedule(ScheduledNotification notification);
    // Cancels every scheduled and shown notification of the app.
    static void CancelAll();

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Scheduled();

    static PermissionStatus Permission();
    // A new request for the permission to post; none when no request can be made. An allowed
    // permission answers at once; a dialog pauses the app until it is answered.
    static std::shared_ptr<PermissionRequest> RequestPermission();
    // The system's notification settings page of the app; here only recorded.
    static void OpenAppNotificationSettings();

    // A local wall-clock time as an instant in milliseconds, and back, in the local time zone.
    static int64_t ToUnixMs(const engine::DateTime& local);
    static engine::DateTime FromUnixMs(int64_t unixMs);

    // The data folder's file with what is registered and scheduled.
    static std::string FilePath();

    static const NotificationServiceConfig& Config();
    // A test's phone: the permission becomes the configuration's.
    static void SetConfig(NotificationServiceConfig config);
    // Every call, as "name(arguments)", in order.
    static std::vector<std::string> Calls();

    // What the stand-in keeps between calls (engine::Seam<sdk::NotificationService::State>).
    struct State;

private:
    // One frame of the running request.
    static void Tick();
};

} // namespace sdk
