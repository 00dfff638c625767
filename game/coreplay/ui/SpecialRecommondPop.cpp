/*
 * Offers the special level and turns the answer into a new game on CoreplayMgr. Both answers
 * follow the same order: close the popup, start the game, then log the choice. The opening
 * animation also tells WinPop, through GameEventHub, to hide its content.
 */
#include "game/coreplay/ui/SpecialRecommondPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void SpecialRecommondPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_PlayBtn) m_PlayBtn->SetClickEvent(engine::Action<>::Bind<&SpecialRecommondPop::OnPlayBtnClicked>(this));
    if (m_SkipBtn) m_SkipBtn->SetClickEvent(engine::Action<>::Bind<&SpecialRecommondPop::OnSkipBtnClicked>(this));
}

engine::Routine SpecialRecommondPop::UIOpenAnim() {
    // Sent before the base animation is awaited, so the win popup starts to go as this one comes
    // in.
    GameEventHub::Instance().Trigger(GameEvent::HideWinPopContent);
    co_await UIBase::UIOpenAnim();
}

void SpecialRecommondPop::OnPlayBtnClicked() {
    UIManager::Instance()->Close(this);
    CoreplayMgr& coreplay = CoreplayMgr::Instance();
    coreplay.StartNewSpecialGame();
    // The index is read after StartNewSpecialGame, so the log carries whatever level is current
    // once the game has started.
    engine::Seam<LevelAnalyticsPort>::Get().LogSpecialRecommendPopShow(coreplay.CurLevelIndex(), "play");
}

void SpecialRecommondPop::OnSkipBtnClicked() {
    UIManager::Instance()->Close(this);
    CoreplayMgr& coreplay = CoreplayMgr::Instance();
    // Skipping still moves the player on: a main game starts in place of the special one.
    coreplay.StartNewMainGame("Other_Main");
    engine::Seam<LevelAnalyticsPort>::Get().LogSpecialRecommendPopShow(coreplay.CurLevelIndex(), "skip");
}

void SpecialRecommondPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<SpecialRecommondPop>("SpecialRecommondPop");
    UIBase::RegisterFields(b);
    b.Reference("m_PlayBtn", &SpecialRecommondPop::m_PlayBtn).Reference("m_SkipBtn", &SpecialRecommondPop::m_SkipBtn);
}

} // namespace game
