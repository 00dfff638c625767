/*
 * Posts the form's text as feedback; FormPop calls Send only with text that is not empty.
 */
#include "game/shell/settings/FeedbackPop.h"

#include "engine/assets/TypeRegistration.h"
#include "game/shell/settings/FeedbackRequest.h"
#include "game/shell/settings/FormPopFields.h"

namespace game {

void FeedbackPop::Send(const std::string& text) {
    // Passes no callbacks, so the form shows its tip and closes whatever the outcome.
    FeedbackRequest::PostFeedBackRequest(text, nullptr, nullptr);
}

void FeedbackPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<FeedbackPop>("FeedbackPop");
    RegisterFormFields(b);
}

} // namespace game
