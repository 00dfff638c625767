// The game's one logger: every line carries its module's tag ("[Tag]: message") and goes to the
// engine log at info, warning or error. Info lines are written only in builds with LOG_CONSOLE.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec4.hpp>

#include "engine/text/Format.h"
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
        Info(Line(tag, engine::Format(format, args...)));
    }
    template <class T> static void Log(ColorName colorName, const T& obj, LogModule tag) {
        Info(ColorLine(ColorNameUtil::ToColor(colorName), tag, TextOf(obj)));
    }
    template <class T> static void LogColor(const glm::vec4& color, const T& obj, LogModule tag) {
        Info(ColorLine(color, tag, TextOf(obj)));
    }
    template <class... A>
    static void LogFormat(const glm::vec4& color, std::string_view format, LogModule tag, const A&... args) {
        Info(ColorLine(color, tag, engine::Format(format, args...)));
    }

    template <class T> static void LogWarning(const T& obj, LogModule tag) { Warn(Line(tag, TextOf(obj))); }
    template <class... A>
    static void LogWarningFormat(std::string_view format, LogModule tag, const A&... args) {
        Warn(Line(tag, engine::Format(format, args...)));
    }
    template <class T> static void LogError(const T& obj, LogModule tag) { Err(Line(tag, TextOf(obj))); }
    template <class... A>
    static void LogErrorFormat(std::string_view format, LogModule tag, const A&... args) {
        Err(Line(tag, engine::Format(format, args...)));
    }

    // Editor-only lines: there is no editor here, so these write nothing.
    template <class T> static void LogInEditor(const T& /*obj*/, LogModule /*tag*/) {}
    template <class... A>
    static void LogFormatInEditor(std::string_view /*format*/, LogModule /*tag*/, const A&... /*args*/) {}

    // "[Name]", or "[n]" for a value outside the enumeration.
    static std::string GetTagString(LogModule tag);

    // The text form of a value: text as it is, an absent text empty, anything else as the
    // composite formatter writes it ("{0}").
    template <class T> static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return engine::Format("{0}", value);
        }
    }

private:
    static std::string Line(LogModule tag, std::string_view message);
    static std::string ColorLine(const glm::vec4& color, LogModule tag, std::string_view message);
    static void Info(std::string_view line);
    static void Warn(std::string_view line);
    static void Err(std::string_view line);
};

} // namespace game
