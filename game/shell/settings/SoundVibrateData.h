// The stored record of the two player settings under "SETTING_MODEL_DATA_KEY": sound (effects and
// music together) and vibration.
#pragma once

#include "game/framework/util/JsonUtil.h"

namespace game {

struct SoundVibrateData {
    bool soundOn = true;
    bool vibrateOn = true;
};
JSONUTIL_RECORD(SoundVibrateData);

} // namespace game
