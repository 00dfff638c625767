// The begin-deal action: the remote configuration hangs its fetch check on it, and the level screen
// runs it each time it asks for the banner. Also the name of the entry the launcher writes on a
// first start.
#pragma once

#include "engine/core/Action.h"

namespace game {

class AdDealHook {
public:
    static inline engine::Event<> BeginDeal;
    // Seconds since 2023-01-01 00:00:00 when the first start showed the welcome popup.
    static constexpr const char* LLLSTIPPK = "LLLSTIPPK";
};

} // namespace game
