/*
 * Logs a null dictionary binding outside the template, whose header thus needs no logging include.
 */
#include "game/framework/util/ReadOnlyDict.h"

#include "game/framework/log/LogUtil.h"

namespace game {

void LogReadOnlyDictUnbound() {
    LogUtil::LogError("Create readOnlyIntList failed, the incoming list cannot be null.",
                      LogModule::UtilModule);
}

} // namespace game
