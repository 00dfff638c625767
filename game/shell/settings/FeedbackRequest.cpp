/*
 * Builds the JSON bodies of the two form requests and posts them to one shared address. The
 * backend can tell them apart by their keys, since only the deletion request carries "privacy".
 * Both go through Post, which adapts the callers' plain callbacks to those of the HTTP layer.
 */
#include "game/shell/settings/FeedbackRequest.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "game/framework/net/HttpUtil.h"
#include "game/framework/util/JsonText.h"
#include "game/shell/launch/ServerLinks.h"

namespace game {
namespace {

void Post(const std::string& body, FeedbackRequest::Done success, FeedbackRequest::Done fail) {
    HttpUtil::Instance().Post(
        ServerLinks::FeedbackLink(), body, true,
        engine::Action<const std::string&>([success = std::move(success)](const std::string&) {
            // The response text is dropped, and the callback may be empty: FeedbackPop passes null
            // for both.
            if (success) success();
        }),
        engine::Action<int64_t>([fail = std::move(fail)](int64_t) {
            // The error number is dropped too, so a caller learns only that the post failed.
            if (fail) fail();
        }));
}

} // namespace

std::string FeedbackRequest::FeedbackBody(const std::string& questionStr) {
    nlohmann::ordered_json body;
    body["OtherQuestions"] = questionStr;
    return JsonText::Dump(body);
}

std::string FeedbackRequest::PrivacyCleanBody(const std::string& questionStr) {
    // An ordered object keeps its keys in the order they are assigned, "Questions" before
    // "privacy".
    nlohmann::ordered_json body;
    body["Questions"] = questionStr;
    body["privacy"] = 1;
    return JsonText::Dump(body);
}

void FeedbackRequest::PostFeedBackRequest(const std::string& questionStr, Done success, Done fail) {
    if (questionStr.empty()) return;
    Post(FeedbackBody(questionStr), std::move(success), std::move(fail));
}

void FeedbackRequest::PostPrivacyCleanRequest(const std::string& questionStr, Done success, Done fail) {
    Post(PrivacyCleanBody(questionStr), std::move(success), std::move(fail));
}

} // namespace game
