// The feedback form: the player's text goes to the backend as feedback.
#pragma once

#include "game/shell/settings/FormPop.h"

namespace game {

class FeedbackPop : public FormPop {
public:
    void SendFeedback() { OnOkClick(); }
    const char* TypeName() const override { return "FeedbackPop"; }
    static void RegisterType();

protected:
    void Send(const std::string& text) override;
};

} // namespace game
