#include "game/framework/util/JsonUtil.h"

namespace game {

bool JsonUtil::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

} // namespace game
