// Composite formatting: "{0} of {1}", "{0,8}" / "{0,-8}" for width, "{0:F2}"-style specifiers
// for numbers (F, N, D, X, E, G, P, and custom "0.00"/"#,##0" forms) and for any value with a
// ToString(spec, culture), "{{" and "}}" for braces. Never throws: a malformed format comes back
// as it is, with one error line.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/CultureInfo.h"

namespace engine {

class FormatArg {
public:
    using Custom = std::function<std::string(std::string_view spec, const CultureInfo& culture)>;
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, float, std::string, Custom>;

    template <class T> FormatArg(const T& v) { // NOLINT(google-explicit-constructor): implicit on purpose
        if constexpr (std::is_same_v<T, bool>) {
            value_ = v;
        } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
            value_ = std::monostate{};
        } else if constexpr (std::is_enum_v<T>) {
            value_ = static_cast<int64_t>(v);
        } else if constexpr (std::is_same_v<T, float>) {
            value_ = v;
        } else if constexpr (std::is_floating_point_v<T>) {
            value_ = static_cast<double>(v);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(v);
        } else if constexpr (std::is_integral_v<T>) {
            value_ = static_cast<uint64_t>(v);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>) {
                value_ = v == nullptr ? std::string() : std::string(v);
            } else {
                value_ = std::string(std::string_view(v));
            }
        } else if constexpr (requires(std::string_view s, const CultureInfo& c) { v.ToString(s, c); }) {
            value_ = Custom(
                [v](std::string_view s, const CultureInfo& c) { return std::string(v.ToString(s, c)); });
        } else {
            static_assert(
                requires { v.ToString(); }, "Format needs a number, a text or a value with ToString");
            value_ = Custom([v](std::string_view, const CultureInfo&) { return std::string(v.ToString()); });
        }
    }

    // The value written with a specifier ("" for the general form) in a culture.
    std::string ToString(std::string_view spec, const CultureInfo& culture) const;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// The format filled with the arguments in the culture; the format itself when it is malformed.
std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

template <class... A> std::string Format(std::string_view format, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(nullptr)};
    return FormatWith(CultureInfo::CurrentCulture(), format, std::span(list, sizeof...(A)));
}

template <class... A>
std::string Format(const CultureInfo& culture, std::string_view format, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(nullptr)};
    return FormatWith(culture, format, std::span(list, sizeof...(A)));
}

} // namespace engine
