// The game's one logger: every line carries its module's tag ("[Tag]: message") and goes to the
// engine log at info, warning or error. Info lines are written only in builds with LOG_CONSOLE.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include "game/framework/log/ColorName.h"
#include "game/framework/log/ColorNameUtil.h"
#include "game/framework/log/LogModule.h"

namespace game {

class LogUtil {
public:
    // The build switch that keeps the info level.
    static constexpr const char* LogConditional = "LOG_CONSOLE";

    template <class T> static void Log(const T& obj, LogModule tag) { Info(Line(tag, TextOf(obj))); }
    template <class... A> static void LogFormat(std::string_view format, LogModule tag, const A&... args) {
        Info(Line(tag, Fill(format, {TextOf(args)...})));
    }
    template <class T> static void Log(ColorName colorName, const T& obj, LogModule tag) {
        Info(ColorLine(ColorNameUtil::ToColor(colorName), tag, TextOf(obj)));
    }
    template <class T> static void LogColor(const glm::vec4& color, const T& obj, LogModule tag) {
        Info(ColorLine(color, tag, TextOf(obj)));
    }
    template <class... A>
    static void LogFormat(const glm::vec4& color, std::string_view format, LogModule tag, const A&... args) {
        Info(ColorLine(color, tag, Fill(format, {TextOf(args)...})));
    }

    template <class T> static void LogWarning(const T& obj, LogModule tag) { Warn(Line(tag, TextOf(obj))); }
    template <class... A>
    static void LogWarningFormat(std::string_view format, LogModule tag, const A&... args) {
        Warn(Line(tag, Fill(format, {TextOf(args)...})));
    }
    template <class T> static void LogError(const T& obj, LogModule tag) { Err(Line(tag, TextOf(obj))); }
    template <class... A>
    static void LogErrorFormat(std::string_view format, LogModule tag, const A&... args) {
        Err(Line(tag, Fill(format, {TextOf(args)...})));
    }

    // Editor-only lines: there is no editor here, so these write nothing.
    template <class T> static void LogInEditor(const T& /*obj*/, LogModule /*tag*/) {}
    template <class... A>
    static void LogFormatInEditor(std::string_view /*format*/, LogModule /*tag*/, const A&... /*args*/) {}

    // "[Name]", or "[n]" for a value outside the enumeration.
    static std::string GetTagString(LogModule tag);

    // The text form of a value: text as it is, an absent text empty, numbers in decimal, bool as
    // True/False, objects through their ToString().
    template <class T> static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else {
            return fmt::format("{}", value);
        }
    }

    // A composite format ("{0} of {1}") filled with texts; a malformed format comes back as it is.
    static std::string Fill(std::string_view format, const std::vector<std::string>& args);

private:
    static std::string Line(LogModule tag, std::string_view message);
    static std::string ColorLine(const glm::vec4& color, LogModule tag, std::string_view message);
    static void Info(std::string_view line);
    static void Warn(std::string_view line);
    static void Err(std::string_view line);
};

} // namespace game
