// The board of the level screen: one bolt per container of the level being played, laid out in
// rows inside the game area (automatic rows, or the fixed layouts of some special levels), scaled
// so the whole board fits, with the board's opening drop and the level title. It keeps no game
// state; every rebuild starts from the level controller's data.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/coreplay/model/LevelKind.h"

namespace game {

class ContainerHandler;
class CoreplayMgr;
class LocalizationBind;
class PlayingLevelData;

// Rows of places (top row first), the spacing between cells, the free margin left and right of
// the widest row, and which place each container takes (container i takes place i without one).
struct BoardLayout {
    std::vector<int32_t> rows;
    glm::vec2 spacing{0.0f};
    float padding = 0.0f;
    std::function<int32_t(int32_t)> indexFunc;
};

class GameView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_GameAreaRect;
    engine::Ref<engine::Transform> m_ContainerParent;
    engine::Ref<engine::Transform> m_NutTransform;
    engine::Ref<LocalizationBind> m_LevelBind;
    std::vector<ContainerHandler*> containerHandlers;
    int32_t finishFadeInCount = 0;

    static constexpr const char* SpecialTitleKey = "begin_pop_special_level";
    static constexpr const char* LevelTitleKey = "common_level_with_value";

    void UpdateUI(CoreplayMgr& InGameModel);
    void UpdateText();
    void ReleaseContainers();
    void DoAdapt(const PlayingLevelData& InLevelData);
    void DoAdapt(int32_t InMaxCapacity, const std::vector<int32_t>& InRowLengths, const glm::vec2& InSpacing,
                 float InPadding, const std::function<int32_t(int32_t)>& InIndexFunc);
    void PlayFadeInAni(engine::Action<> InOnEndAction);
    glm::vec3 GetFirstUnselectedContainerPosition() const;
    // With nuts lifted: the first other bolt that can take them by the pour rule, at its bottom
    // place; nothing when none can or nothing is lifted.
    std::optional<glm::vec3> GetFirstPourTargetPosition() const;
    void RefreshLevelTwoSelectState();
    void CancelFlyEffect();
    static void Dispose();

    // The layout of a board of n containers whose largest holds m nuts.
    static BoardLayout ChooseLayout(LevelKind InKind, int32_t InMaxCapacity, int32_t InCount);
    static glm::vec2 GetSize(int32_t InMaxCapacity);
    float GetScale(const std::vector<int32_t>& InRowLengths, const glm::vec2& InCellSize, const glm::vec2& InSpacing,
                   float InPadding) const;
    static float GetScaleFor(const glm::vec2& InArea, const std::vector<int32_t>& InRowLengths,
                             const glm::vec2& InCellSize, const glm::vec2& InSpacing, float InPadding);
    static float GetDownOffest(int32_t InCapacity);

    static void RegisterType();
    const char* TypeName() const override { return "GameView"; }

private:
    // The layer after every bolt that the level-2 marks stand in.
    void LiftMarks();
    engine::Ref<engine::Transform> markLayer_;
    void OnContainerFadeInEnd();

    engine::Action<> fadeInEndAction_;
};

} // namespace game
