/*
 * Builds the board from the level data and works out where each bolt stands. UpdateUI gives back
 * the old handlers, fetches one per container, then DoAdapt picks a layout, finds one common scale
 * and places the handlers in list order. The containerHandlers list is the shared state: its size
 * chooses the layout, its order decides the places, and its size is also the number of endings the
 * opening animation waits for. The layout and size functions are static and depend only on their
 * arguments and constants, so they can be called without a board.
 */
#include "game/coreplay/view/GameView.h"

#include <algorithm>
#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIObjects.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/CoreplayConst.h"
#include "game/coreplay/model/PourRule.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/ContainerView.h"
#include "game/coreplay/view/FillerView.h"
#include "game/coreplay/view/FlyNutEffect.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

// GetSize and GetDownOffest both shorten nut heights by this factor; they must agree, or shorter
// bolts would be shifted by the wrong amount.
constexpr float kCos30 = 0.8660254f;

// The fixed layouts of special levels, by largest capacity and container count; first match wins.
struct SpecialLayout {
    // Compared for equality, not as an upper limit: a special board of 7 bolts with largest
    // capacity 5 skips the line for 6 and gets the automatic rows 4, 3.
    int32_t maxCapacity;
    int32_t count;
    std::vector<int32_t> rows;
    std::function<int32_t(int32_t)> indexFunc;
    // May be negative, which makes neighbouring cells overlap: with -265 and a cell 538 high, rows
    // are 273 apart before scaling.
    glm::vec2 spacing;
    float padding;
};

const std::vector<SpecialLayout>& SpecialLayouts() {
    // The index function for 12 bolts fills columns first: container 4 takes 4 / 3 + (4 % 3) * 4 =
    // 5, the second place of the second row.
    static const std::vector<SpecialLayout> layouts = {
        {6, 7, {2, 3, 2}, nullptr, {180, -110}, 40},
        {8, 7, {5, 5, 5},
         [](int32_t i) {
             // With rows of five, the first three containers take the middle of the second row,
             // the next two the ends of the first row, and the last two the ends of the second.
             // The third row stays empty but still counts in the centring, which puts the second
             // row at height 0.
             static constexpr int32_t slots[] = {6, 7, 8, 0, 4, 5, 9};
             return i >= 0 && i < 7 ? slots[i] : i;
         },
         {20, -265}, 32},
        {3, 8, {3, 2, 3}, nullptr, {120, 60}, 120},
        {3, 12, {4, 4, 4}, [](int32_t i) { return i / 3 + (i % 3) * 4; }, {40, 60}, 40},
        {3, 10, {3, 4, 3}, nullptr, {40, 60}, 40},
        {3, 15, {5, 5, 5}, nullptr, {20, 60}, 32},
        {4, 18, {6, 6, 6}, nullptr, {10, 100}, 12},
        {3, 24, {6, 6, 6, 6}, nullptr, {10, 100}, 12},
    };
    return layouts;
}

} // namespace

BoardLayout GameView::ChooseLayout(LevelKind InKind, int32_t InMaxCapacity, int32_t InCount) {
    if (InKind == LevelKind::SpecialLevel) {
        for (const SpecialLayout& s : SpecialLayouts())
            if (s.maxCapacity == InMaxCapacity && s.count == InCount) return {s.rows, s.spacing, s.padding, s.indexFunc};
    }
    int32_t rowCount = 5;
    for (int32_t r = 1; r <= 4; ++r) {
        // A board of r rows takes up to r * (r + 2) bolts, so the limits are 3, 8, 15 and 24;
        // larger boards get five rows.
        if (InCount <= (r + 2) * r) {
            rowCount = r;
            break;
        }
    }
    BoardLayout layout;
    const int32_t q = InCount / rowCount;
    // The remainder goes to the upper rows, one bolt each: 27 bolts in five rows give 6, 6, 5, 5,
    // 5.
    for (int32_t r = 0; r < rowCount; ++r) layout.rows.push_back(r < InCount % rowCount ? q + 1 : q);
    layout.spacing = InCount <= 12 ? glm::vec2(40, 100) : glm::vec2(20, 100);
    layout.padding = InCount <= 12 ? 40.0f : 32.0f;
    return layout;
}

// The height is that of the tallest bolt less one shortened nut height for each place the capacity
// falls below the maximum.
glm::vec2 GameView::GetSize(int32_t InMaxCapacity) {
    return {CoreplayConst::MODEL_CLICK_AREA_WIDTH_F,
            CoreplayConst::MODEL_CLICK_AREA_HEIGHT_F -
                static_cast<float>(CoreplayConst::MODEL_MAX_CAPACITY_I - InMaxCapacity) *
                    CoreplayConst::MODEL_ITEM_HEIGHT_F * kCos30};
}

float GameView::GetDownOffest(int32_t InCapacity) {
    return static_cast<float>(InCapacity) * CoreplayConst::MODEL_ITEM_HEIGHT_F * kCos30;
}

float GameView::GetScaleFor(const glm::vec2& InArea, const std::vector<int32_t>& InRowLengths,
                            const glm::vec2& InCellSize, const glm::vec2& InSpacing, float InPadding) {
    const auto rows = static_cast<float>(InRowLengths.size());
    const auto columns = static_cast<float>(
        InRowLengths.empty() ? 0 : *std::max_element(InRowLengths.begin(), InRowLengths.end()));
    const float byHeight = InArea.y / (InCellSize.y * rows + InSpacing.y * (rows - 1.0f));
    // Padding counts only in the width. Five columns of 200 with spacing 20 and padding 32 need
    // 1144, so an area 1000 wide allows about 0.874. The smaller ratio wins, and the limit of 1
    // keeps small boards from being enlarged.
    const float byWidth = InArea.x / (2.0f * InPadding + InCellSize.x * columns + InSpacing.x * (columns - 1.0f));
    return std::min({byHeight, byWidth, 1.0f});
}

float GameView::GetScale(const std::vector<int32_t>& InRowLengths, const glm::vec2& InCellSize,
                         const glm::vec2& InSpacing, float InPadding) const {
    // Without a game area the size is zero, and so is the scale.
    const glm::vec2 area = m_GameAreaRect ? m_GameAreaRect->rect().size() : glm::vec2(0.0f);
    return GetScaleFor(area, InRowLengths, InCellSize, InSpacing, InPadding);
}

void GameView::UpdateUI(CoreplayMgr& InGameModel) {
    UpdateText();
    // Must come before the loop, which appends to the list.
    ReleaseContainers();
    for (ContainerData* data : InGameModel.gameData->containers) {
        ContainerHandler* handler = ContainerHandler::Get(m_ContainerParent.Get(), data, m_NutTransform.Get());
        // A container without a handler is left out, so list positions can differ from positions
        // in the level data.
        if (handler == nullptr) continue;
        handler->transform()->SetAsLastSibling();
        handler->ResetSelectState();
        containerHandlers.push_back(handler);
    }
    if (InGameModel.gameData->playingLevelData != nullptr) DoAdapt(*InGameModel.gameData->playingLevelData);
}

void GameView::UpdateText() {
    if (!m_LevelBind) return;
    CoreplayMgr& mgr = CoreplayMgr::Instance();
    LocalizationBind& title = *m_LevelBind;
    if (mgr.CurLevelKind() == LevelKind::SpecialLevel) {
        title.IsNeedFormat = false;
        title.ChangeKey(SpecialTitleKey);
        return;
    }
    // The number goes in before the key, so the text is never formatted without it.
    title.IsNeedFormat = true;
    title.FormatValues = {std::to_string(mgr.CurLevelIndex())};
    title.ChangeKey(LevelTitleKey);
}

void GameView::ReleaseContainers() {
    for (ContainerHandler* handler : containerHandlers) handler->Release();
    containerHandlers.clear();
    ContainerHandler::ReleaseStaticContainer();
}

void GameView::DoAdapt(const PlayingLevelData& InLevelData) {
    // Counts the handlers actually on the board, not the containers in the level data.
    const BoardLayout layout = ChooseLayout(CoreplayMgr::Instance().CurLevelKind(), InLevelData.MaxCapacity,
                                            static_cast<int32_t>(containerHandlers.size()));
    DoAdapt(InLevelData.MaxCapacity, layout.rows, layout.spacing, layout.padding, layout.indexFunc);
}

void GameView::DoAdapt(int32_t InMaxCapacity, const std::vector<int32_t>& InRowLengths, const glm::vec2& InSpacing,
                       float InPadding, const std::function<int32_t(int32_t)>& InIndexFunc) {
    if (InRowLengths.empty()) return;
    const glm::vec2 cell = GetSize(InMaxCapacity);
    const float s = GetScale(InRowLengths, cell, InSpacing, InPadding);
    const auto rowCount = static_cast<int32_t>(InRowLengths.size());
    for (size_t i = 0; i < containerHandlers.size(); ++i) {
        int32_t slot = InIndexFunc ? InIndexFunc(static_cast<int32_t>(i)) : static_cast<int32_t>(i);
        int32_t row = 0;
        // Turns a running place number into a row and a column: with rows 4, 3, place 5 becomes
        // row 1, column 1.
        while (row < rowCount && slot >= InRowLengths[static_cast<size_t>(row)]) {
            slot -= InRowLengths[static_cast<size_t>(row)];
            ++row;
        }
        int32_t rowLength = 0;
        if (row >= rowCount) {
            LogUtil::LogError("DoAdapt RowIndex Out of RowCount", LogModule::Coreplay);
            // Places past the end all land at the start of one extra row below the last, which
            // borrows the last row's length for centring. The scale does not allow for this row.
            row = rowCount;
            slot = 0;
            rowLength = InRowLengths.back();
        } else {
            rowLength = InRowLengths[static_cast<size_t>(row)];
        }
        // Centres the row on 0: in a row of four the columns stand at -1.5, -0.5, 0.5 and 1.5
        // steps.
        const float x = (InSpacing.x + CoreplayConst::MODEL_CLICK_AREA_WIDTH_F) * s *
                        (static_cast<float>(slot) - static_cast<float>(rowLength - 1) / 2.0f);
        // The minus sign puts row 0 at the top.
        float y = -(InSpacing.y + cell.y) * s * (static_cast<float>(row) - static_cast<float>(rowCount - 1) / 2.0f);
        const int32_t own = containerHandlers[i]->MaxCapacity();
        // A shorter bolt moves down by half the height it lacks: one place fewer than the largest
        // means half a shortened nut height, times the scale.
        if (own < InMaxCapacity) y -= s * GetDownOffest(InMaxCapacity - own) / 2.0f;
        containerHandlers[i]->SetAdapt({x, y}, s);
    }
    LiftMarks();
}

void GameView::LiftMarks() {
    engine::Transform* parent = m_ContainerParent.Get();
    if (parent == nullptr) return;
    if (!markLayer_) markLayer_ = engine::UIObjects::Create("Marks", parent)->transform();
    // Needed on every pass, since UpdateUI moves each bolt to the end of the same parent.
    markLayer_->SetAsLastSibling();
    for (ContainerHandler* handler : containerHandlers) handler->LiftMarks(markLayer_.Get());
}

void GameView::PlayFadeInAni(engine::Action<> InOnEndAction) {
    finishFadeInCount = 0;
    // A board without bolts has nothing to wait for; its end action (and the touch block the
    // caller holds until then) must not wait for ever.
    if (containerHandlers.empty()) {
        if (InOnEndAction) InOnEndAction();
        return;
    }
    // Stored before any handler starts, so it is in place even if one reports its end at once.
    fadeInEndAction_ = std::move(InOnEndAction);
    size_t loudest = 0;
    // Only one handler gets true: the one with the most nuts, and the first of them on a tie.
    for (size_t i = 1; i < containerHandlers.size(); ++i)
        if (containerHandlers[i]->FillerCount() > containerHandlers[loudest]->FillerCount()) loudest = i;
    // The loop runs over a copy, so it stays valid if an ending changes containerHandlers.
    const std::vector<ContainerHandler*> handlers = containerHandlers;
    for (size_t i = 0; i < handlers.size(); ++i)
        handlers[i]->PlayFadeInAni(i == loudest, engine::Action<>::Bind<&GameView::OnContainerFadeInEnd>(this));
}

void GameView::OnContainerFadeInEnd() {
    ++finishFadeInCount;
    if (finishFadeInCount != static_cast<int32_t>(containerHandlers.size())) return;
    // The stored action is emptied before it is called, so it runs once and may itself start a new
    // opening without that one's action being lost.
    if (auto end = std::exchange(fadeInEndAction_, nullptr)) end();
}

glm::vec3 GameView::GetFirstUnselectedContainerPosition() const {
    for (const ContainerHandler* handler : containerHandlers)
        if (!handler->IsSelect() && handler->FillerCount() > 0) return handler->GetFirstFillerViewPosition();
    // The zero vector stands for no match; callers cannot tell it from a real position at the
    // origin.
    return glm::vec3(0.0f);
}

std::optional<glm::vec3> GameView::GetFirstPourTargetPosition() const {
    const ContainerHandler* selected = ContainerHandler::CurContainer();
    if (selected == nullptr || selected->containerData == nullptr) return std::nullopt;
    for (const ContainerHandler* handler : containerHandlers) {
        // The data check has to come before the pour rule, which is handed the dereferenced
        // pointer.
        if (handler == selected || handler->containerData == nullptr) continue;
        if (PourRule::CanPour(*selected->containerData, *handler->containerData)) return handler->GetBottomSlotPosition();
    }
    return std::nullopt;
}

void GameView::RefreshLevelTwoSelectState() {
    for (ContainerHandler* handler : containerHandlers) handler->SetLevelTwoSelectState();
}

void GameView::CancelFlyEffect() {
    for (ContainerHandler* handler : containerHandlers) handler->CancelFlyEffect();
}

// Static, so it leaves a view's containerHandlers list as it is.
void GameView::Dispose() {
    FillerView::Dispose();
    ContainerView::Dispose();
    ContainerHandler::Dispose();
    FlyNutEffect::Dispose();
}

void GameView::RegisterType() {
    engine::TypeRegistry::Register<GameView>("GameView")
        .Reference("m_GameAreaRect", &GameView::m_GameAreaRect)
        .Reference("m_ContainerParent", &GameView::m_ContainerParent)
        .Reference("m_NutTransform", &GameView::m_NutTransform)
        .Reference("m_LevelBind", &GameView::m_LevelBind);
}

} // namespace game
