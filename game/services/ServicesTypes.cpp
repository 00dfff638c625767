/*
 * Passes registration on to the notification popup's own type.
 */
#include "game/services/ServicesTypes.h"

#include "game/services/notify/NotificationPop.h"

namespace game {

void ServicesTypes::Register() {
    NotificationPop::RegisterType();
}

} // namespace game
