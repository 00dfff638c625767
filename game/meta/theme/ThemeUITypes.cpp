/*
 * Passes registration on to each theme component, which has to happen before a template naming one
 * is built.
 */
#include "game/meta/theme/ThemeUITypes.h"

#include "game/meta/theme/ThemeItem.h"
#include "game/meta/theme/ThemePage.h"
#include "game/meta/theme/ThemePop.h"
#include "game/meta/theme/ThemeScroll.h"

namespace game {

void ThemeUITypes::Register() {
    ThemeItem::RegisterType();
    ThemeScroll::RegisterType();
    ThemePage::RegisterType();
    ThemePop::RegisterType();
}

} // namespace game
