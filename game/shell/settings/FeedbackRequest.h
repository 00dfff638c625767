// The two requests of the feedback and user-rights forms, posted as JSON to the backend's
// feedback address: the player's feedback, and the request to delete the player's data.
#pragma once

#include <functional>
#include <string>

namespace game {

class FeedbackRequest {
public:
    using Done = std::function<void()>;
    // {"OtherQuestions": text}; an empty text sends nothing and calls nothing.
    static void PostFeedBackRequest(const std::string& questionStr, Done success, Done fail);
    // {"Questions": text, "privacy": 1}, whatever the text.
    static void PostPrivacyCleanRequest(const std::string& questionStr, Done success, Done fail);

    static std::string FeedbackBody(const std::string& questionStr);
    static std::string PrivacyCleanBody(const std::string& questionStr);
};

} // namespace game
