// The hold-to-build button of build mode: while held it pays the current step in ticks (a
// twentieth of the step, a fifth of the coins held at the press, whichever is less), each tick
// recording the payment with the coins it took, flying pieces into the island and pulsing and
// colouring the step; a fully paid step starts the next one, and the last step of an island
// finishes it and unlocks the next.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/meta/island/IslandFlyFillerCtr.h"
#include "game/meta/island/IslandState.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class IslandSceneItemManager;

class IslandBuildBtnCtr : public engine::Behaviour {
public:
    using OpenStateAction = engine::Action<IslandEnterState, bool, bool>;

    static constexpr float FILL_TIME = 0.5f;
    // Touches are held off this long after the last step of an island is paid.
    static constexpr float SCENE_FINISH_BLOCK_TIME = 1.5f;
    static constexpr const char* HitPath = "Ani/Hit";
    static constexpr const char* FinishPath = "FX_Finish";

    engine::Ref<ButtonCustomized> buttonCustomized;
    engine::Ref<IslandFlyFillerCtr> flyFillerCtr;
    engine::Ref<engine::Image> m_FillImage;
    engine::Ref<LocalizationBind> m_IconText;
    engine::Ref<engine::GameObject> m_Btn_FX;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    engine::Ref<engine::CanvasGroup> m_FXCanvasGroup;
    IslandSceneItemManager* sceneItemManager = nullptr;

    void Init(IslandFlyFillerCtr* InFlyFillerCtr, const OpenStateAction& InActionSetOpenState);
    // At each change into build mode: the coins held now are the full fill.
    void Refresh();
    void SetIconText();
    void UpdateFillImage(bool pressed);
    void OnBtnDown();
    void OnBtnUp();
    // A fully paid step has finished its colouring: the next step, or the island's end.
    void OnFinishStep();

    void SetInteractive(bool on);
    void SetBuildData(IslandSceneItemManager* item) { sceneItemManager = item; }
    // (hit x, the mean of the two y, 0).
    static glm::vec3 GetFillerEndPos(const glm::vec3& hitPos, const glm::vec3& bubblePos);
    // What one tick pays: the least of a twentieth of the step, a fifth of the coins held at the
    // press (rounded up) and the coins held, at least 1, and never more than the step still needs.
    static int32_t TickAmount(int32_t stepCost, int32_t coinsAtPress, int32_t coinsNow, int32_t stepRemain);

    int32_t FullCoinCount() const { return fullCoinCount; }
    bool BtnIsOn() const { return btnIsOn; }
    bool Looping() const { return loop_ != 0; }

    void OnDestroy() override;
    const char* TypeName() const override { return "IslandBuildBtnCtr"; }
    static void RegisterType();

private:
    engine::Routine HoldLoop();
    // One tick's payment and what it shows; false when the loop must end.
    bool PayTick(int32_t amount);
    engine::Routine FillTo(float target);
    void StartBtnFX();
    void StopBtnFX();
    bool CanBuildNow() const;

    int32_t fullCoinCount = 0;
    bool btnIsOn = false;
    engine::RoutineId loop_ = 0;
    engine::RoutineId fill_ = 0;
    OpenStateAction actionSetOpenState;
    bool inited_ = false;
};

} // namespace game
