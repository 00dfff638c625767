// The single receiver of the engine's per-frame, fixed-step and late-frame calls: each pass runs
// its callback list, then the list's completion list. The frame hooks are its clients.
#pragma once

#include "engine/core/Action.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class MonoUtil : public MonoSingleton<MonoUtil> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"FrameLogicMgr"};
    using BindGameObjClass = MonoUtil;

    // The engine's scaled frame time, stored at the start of every per-frame pass.
    float DeltaTime() const { return deltaTime_; }

    // Adding appends (also a second time); removing takes out the last equal callback.
    void RegisterUpdateAction(const engine::Action<>& InAction) { updateAction += InAction; }
    void UnregisterUpdateAction(const engine::Action<>& InAction) { updateAction -= InAction; }
    void RegisterUpdateCompleteAction(const engine::Action<>& InAction) { onUpdateComplete += InAction; }
    void UnregisterUpdateCompleteAction(const engine::Action<>& InAction) { onUpdateComplete -= InAction; }
    void RegisterFixedUpdateAction(const engine::Action<>& InAction) { fixedUpdateAction += InAction; }
    void UnregisterFixedUpdateAction(const engine::Action<>& InAction) { fixedUpdateAction -= InAction; }
    void RegisterFixedUpdateCompleteAction(const engine::Action<>& InAction) {
        onFixedUpdateComplete += InAction;
    }
    void UnregisterFixedUpdateCompleteAction(const engine::Action<>& InAction) {
        onFixedUpdateComplete -= InAction;
    }
    void RegisterLaterUpdateAction(const engine::Action<>& InAction) { laterUpdateAction += InAction; }
    void UnregisterLaterUpdateAction(const engine::Action<>& InAction) { laterUpdateAction -= InAction; }
    void RegisterLaterUpdateCompleteAction(const engine::Action<>& InAction) {
        onLaterUpdateComplete += InAction;
    }
    void UnregisterLaterUpdateCompleteAction(const engine::Action<>& InAction) {
        onLaterUpdateComplete -= InAction;
    }

    // Each list is read when its turn comes: changes made while it runs count from its next turn,
    // while a change to the completion list is already seen in this pass. A failing callback ends
    // the pass.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    const char* TypeName() const override { return "MonoUtil"; }

private:
    float deltaTime_ = 0.0f;
    engine::Event<> updateAction;
    engine::Event<> onUpdateComplete;
    engine::Event<> fixedUpdateAction;
    engine::Event<> onFixedUpdateComplete;
    engine::Event<> laterUpdateAction;
    engine::Event<> onLaterUpdateComplete;
};

} // namespace game
