/*
 * Compares the name of the UI manager's current UI with the view asked for; with no manager or no
 * current UI both questions are answered false.
 */
#include "game/shell/render/CurrentScreen.h"

#include "game/shell/ui/UIBase.h"
#include "game/shell/ui/UIManager.h"

namespace game {

namespace {

bool CurrentIs(UIView InView) {
    if (!UIManager::HasInstance()) return false;
    const UIBase* current = UIManager::Instance()->CurrentUI();
    return current != nullptr && current->Name() == InView;
}

} // namespace

bool CurrentScreen::IsGamePanel() {
    return CurrentIs(UIView::GamePanel);
}

bool CurrentScreen::IsHomePage() {
    return CurrentIs(UIView::HomePage);
}

} // namespace game
