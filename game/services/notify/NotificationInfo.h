// One local notification as the game describes it: when it fires (a time of day, or a delay),
// its texts and its icons.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct NotificationTime {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

enum class NotificationType : int32_t { DailyRepeat = 0, Delay = 1, Immediately = 2 };

struct NotificationInfo {
    NotificationInfo(std::string InId, NotificationType InType, NotificationTime InTime, std::string InTitle,
                     std::string InContent, std::string InHeadEmoji, std::string InTailEmoji, std::string InSmallIcon,
                     std::string InBigIcon)
        : id(std::move(InId)), type(InType), time(InTime), title(std::move(InTitle)), content(std::move(InContent)),
          headEmoji(std::move(InHeadEmoji)), tailEmoji(std::move(InTailEmoji)), smallIcon(std::move(InSmallIcon)),
          bigIcon(std::move(InBigIcon)) {}

    std::string id;
    NotificationType type;
    NotificationTime time;
    std::string title;
    std::string content;
    // Kept with the record; not shown.
    std::string headEmoji;
    std::string tailEmoji;
    std::string smallIcon;
    std::string bigIcon;
};

} // namespace game
