// The consent flow: asks the application plugin for its consent form, naming this object and the
// method that hears the answer, and runs the waiting action once the flow reports back, with or
// without an error. The form can also be shown again from the privacy screen.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class MgrUMP final : public MonoSingleton<MgrUMP> {
public:
    static constexpr const char* name = "MgrUMP";
    static constexpr BindGameObjAttribute BindGameObj{name};
    using BindGameObjClass = MgrUMP;

    void RequestGDPR(const engine::Action<>& action);
    void CallbackGDPR(const std::string& errorInfo);
    void ShowGDPRDialog();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MgrUMP"; }

private:
    engine::Action<> endAction;
};

} // namespace game
