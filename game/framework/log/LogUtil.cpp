/*
 * Builds the text of each log line and hands it to the engine log. The header's templates first
 * turn their arguments into text, then Line or ColorLine adds the tag, and Info, Warn or Err picks
 * the level.
 */
#include "game/framework/log/LogUtil.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace game {

std::string LogUtil::GetTagString(LogModule tag) {
    const std::string_view name = LogModuleName(tag);
    if (name.empty()) return "[" + std::to_string(static_cast<int32_t>(tag)) + "]";
    return "[" + std::string(name) + "]";
}

// The message is one of the values, never a format: braces in it stay as they are.
std::string LogUtil::Line(LogModule tag, std::string_view message) {
    return fmt::format("{0}: {1}", GetTagString(tag), message);
}

std::string LogUtil::ColorLine(const glm::vec4& color, LogModule tag, std::string_view message) {
    return fmt::format("<color=#{0}>{1}: {2}</color>", ColorNameUtil::HexDigits(color), GetTagString(tag),
                       message);
}

// Without LOG_CONSOLE the body is empty, but the caller has already evaluated its arguments and
// built the line.
void LogUtil::Info([[maybe_unused]] std::string_view line) {
#ifdef LOG_CONSOLE
    engine::Log::Info(line);
#endif
}

void LogUtil::Warn(std::string_view line) {
    engine::Log::Warning(line);
}
void LogUtil::Err(std::string_view line) {
    engine::Log::Error(line);
}

} // namespace game
