// One text file of the localisation bundle: {"list": [...]}, the keys in "key.json", a language's
// texts in the same order in its own file.
#pragma once

#include <string>
#include <vector>

#include "game/framework/util/JsonUtil.h"

namespace game {

struct LocalizationTextList {
    std::vector<std::string> list;
};
JSONUTIL_RECORD(LocalizationTextList);

} // namespace game
