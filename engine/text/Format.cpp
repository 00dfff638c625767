/*
 * Fills composite formats in one pass: FormatWith copies literal text, cuts each
 * {index,width:spec} item apart, gets the argument's text from FormatArg::ToString and pads it.
 * That call sends integers to Integer and reals to Real; both read the specifier with
 * ParseStandard and treat what it refuses as a custom pattern. F, N, P and custom patterns round
 * through Fixed, and the culture's separators go in afterwards, so the helpers work on plain '.'
 * text. A malformed format drops the partial output and returns the format itself.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/text/IntParser.h"

namespace engine {

namespace {

struct Spec {
    char kind = 0; // F, N, D, X, E, G, P (upper case), 0 for none, 'C' for a custom pattern
    bool lowerCase = false;
    int precision = -1; // -1: the kind's default
};

// Reads a letter and an optional precision from 0 to 99: "F2" gives F with 2, "x8" gives X in
// lower case with 8. Empty text is the general form; nullopt leaves the text to CustomNumber.
std::optional<Spec> ParseStandard(std::string_view spec) {
    if (spec.empty()) return Spec{};
    const char c = spec[0];
    const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (std::string_view("FNDXEGP").find(upper) == std::string_view::npos) return std::nullopt;
    Spec out{upper, c != upper, -1};
    if (spec.size() > 1) {
        const auto digits = IntParser::TryParseInt32(spec.substr(1));
        // IntParser takes blanks and signs, which may not start a precision; "-0" would pass the
        // range test alone.
        if (!digits || *digits < 0 || *digits > 99 || spec[1] == ' ' || spec[1] == '+' || spec[1] == '-')
            return std::nullopt;
        out.precision = *digits;
    }
    return out;
}

// Fixed-point text of a value rounded to `digits` places, midpoints away from zero.
std::string Fixed(double v, int digits) {
    // fmt sends exact ties to even, so 2.5 with no places would become "2". Twenty-five extra
    // digits show whether the rest is such a tie, a 5 followed by zeros.
    const std::string wide = fmt::format("{:.{}f}", std::fabs(v), digits + 25);
    const size_t cut = wide.size() - 25;
    const bool tie = wide[cut] == '5' && wide.find_first_not_of('0', cut + 1) == std::string::npos;
    double magnitude = std::fabs(v);
    // Half a unit of the last place lifts the tie: 0.25 with one place becomes 0.3.
    if (tie) magnitude += std::pow(10.0, -digits) / 2;
    std::string text = fmt::format("{:.{}f}", magnitude, digits);
    // The sign returns only if a nonzero digit is left, so -0.001 with two places is "0.00".
    if (std::signbit(v) && text.find_first_not_of("0.") != std::string::npos) text = "-" + text;
    return text;
}

// Expects '.' as the point, as Fixed writes it, and puts in both of the culture's separators.
std::string Group(const std::string& fixed, const CultureInfo& culture) {
    const bool negative = !fixed.empty() && fixed[0] == '-';
    const size_t start = negative ? 1 : 0;
    size_t dot = fixed.find('.');
    if (dot == std::string::npos) dot = fixed.size();
    std::string intPart = fixed.substr(start, dot - start);
    std::string grouped;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // A separator goes where the digits still to come are a multiple of three: in "1234567",
        // before index 1 and index 4.
        if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += culture.numberGroupSeparator;
        grouped += intPart[i];
    }
    std::string out = (negative ? "-" : "") + grouped;
    if (dot < fixed.size()) out += culture.numberDecimalSeparator + fixed.substr(dot + 1);
    return out;
}

std::string Localize(std::string text, const CultureInfo& culture) {
    const size_t dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, culture.numberDecimalSeparator);
    return text;
}

// The shortest text that reads back as the same value, in the exponent form from 1e15 and below 1e-4.
template <class T> std::string General(T v, const CultureInfo& culture) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const T magnitude = std::fabs(v);
    // Zero is below 1e-4 too, but belongs in the plain form.
    if (magnitude != 0 && (magnitude >= static_cast<T>(1e15) || magnitude < static_cast<T>(1e-4))) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
        const std::string text(buffer, result.ptr);
        const size_t e = text.find('e');
        // The exponent is rebuilt with a sign and at least two digits: "1e+30" becomes "1E+30".
        const int exponent = std::stoi(text.substr(e + 1));
        return Localize(text.substr(0, e), culture) +
               fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return Localize(std::string(buffer, result.ptr), culture);
}

// Custom patterns of '0' and '#' digits with an optional '.', ',' grouping and literal text around.
std::string CustomNumber(double v, std::string_view pattern, const CultureInfo& culture) {
    // Text outside the first and last of these characters is copied as it is: 2 with "about 0.0 m"
    // yields "about 2.0 m".
    const size_t first = pattern.find_first_of("0#.,");
    const size_t last = pattern.find_last_of("0#.,");
    if (first == std::string_view::npos) return std::string(pattern);
    const std::string_view core = pattern.substr(first, last - first + 1);
    const size_t dot = core.find('.');
    const std::string_view intPart = core.substr(0, dot);
    const std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view{} : core.substr(dot + 1);
    const int minInt = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    const int minFrac = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '0'));
    const int maxFrac = minFrac + static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '#'));
    const bool grouping = intPart.find(',') != std::string_view::npos;
    // Rounds to the most places allowed; the loop below then takes trailing zeros off down to
    // minFrac. With "0.##", 2.5 is first "2.50" and ends as "2.5".
    std::string fixed = Fixed(v, maxFrac);
    const bool negative = fixed[0] == '-';
    if (negative) fixed.erase(0, 1);
    size_t point = fixed.find('.');
    std::string whole = fixed.substr(0, point);
    std::string frac = point == std::string::npos ? std::string{} : fixed.substr(point + 1);
    while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    // Without a '0' before the point a zero whole part vanishes: 0.5 with "#.0" is ".5".
    if (whole == "0" && minInt == 0) whole.clear();
    // Zeros go in before grouping, so they are grouped too: 5 with "0,000" is "0,005".
    if (static_cast<int>(whole.size()) < minInt)
        whole = std::string(static_cast<size_t>(minInt) - whole.size(), '0') + whole;
    std::string number = grouping ? Group(whole, culture) : whole;
    if (!frac.empty()) number += culture.numberDecimalSeparator + frac;
    return std::string(pattern.substr(0, first)) + (negative ? "-" : "") + number +
           std::string(pattern.substr(last + 1));
}

std::string Real(double v, bool isFloat, std::string_view specText, const CultureInfo& culture) {
    const auto spec = ParseStandard(specText);
    // NaN and the infinities have no digits to fill a pattern with, so they are written by name.
    if (!spec) return std::isfinite(v) ? CustomNumber(v, specText, culture) : General(v, culture);
    // These cases go to General, where the cast back to float matters: 0.1f prints as "0.1"
    // instead of the many digits of its widened value.
    if (!std::isfinite(v) || spec->kind == 0 || spec->kind == 'G' || spec->kind == 'D' || spec->kind == 'X')
        return isFloat ? General(static_cast<float>(v), culture) : General(v, culture);
    const int digits = spec->precision < 0 ? (spec->kind == 'E' ? 6 : 2) : spec->precision;
    switch (spec->kind) {
    case 'F':
        return Localize(Fixed(v, digits), culture);
    case 'N':
        return Group(Fixed(v, digits), culture);
    case 'P': {
        std::string pattern = culture.percentPattern;
        // The pattern must hold "{0}", as replace throws when find fails. 0.125 with P1 is scaled
        // to 12.5 and gives "12.5 %" in the invariant culture.
        pattern.replace(pattern.find("{0}"), 3, Group(Fixed(v * 100, digits), culture));
        return pattern;
    }
    // Only E gets here. The exponent is rewritten with at least three digits: 12345 with E2 goes
    // from "1.23e+04" to "1.23E+004".
    default: {
        std::string text = fmt::format("{:.{}e}", v, digits);
        const size_t e = text.find('e');
        const int exponent = std::stoi(text.substr(e + 1));
        return Localize(text.substr(0, e), culture) + fmt::format("{}{}{:03d}", spec->lowerCase ? 'e' : 'E',
                                                                  exponent < 0 ? '-' : '+',
                                                                  std::abs(exponent));
    }
    }
}

template <class T> std::string Integer(T v, std::string_view specText, const CultureInfo& culture) {
    const auto spec = ParseStandard(specText);
    if (!spec) return CustomNumber(static_cast<double>(v), specText, culture);
    const bool negative = v < 0;
    // Negating as unsigned gives the magnitude of INT64_MIN too.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    switch (spec->kind) {
    case 'D': {
        std::string digits = std::to_string(magnitude);
        // The precision counts digits without the sign: -7 with D2 is "-07".
        if (spec->precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(spec->precision) - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    case 'X': {
        // Negative values as the two's complement of their width.
        uint64_t bits = static_cast<uint64_t>(v);
        if constexpr (std::is_signed_v<T>) {
            // FormatArg has widened the argument to int64_t, so the value decides the width: -1
            // prints eight digits, "FFFFFFFF", and anything below INT32_MIN prints sixteen.
            if (negative && v >= INT32_MIN) bits = static_cast<uint32_t>(static_cast<int64_t>(v));
        }
        std::string digits = spec->lowerCase ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
        if (spec->precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(spec->precision) - digits.size(), '0');
        return digits;
    }
    case 'F':
    case 'N':
    case 'P':
    case 'E':
        // Goes through double, which holds every integer exactly up to 2^53.
        return Real(static_cast<double>(v), false, specText, culture);
    default:
        return fmt::format("{}", v);
    }
}

} // namespace

// Numbers and Custom values see the specifier; booleans and texts ignore it, and a null argument
// writes nothing.
std::string FormatArg::ToString(std::string_view spec, const CultureInfo& culture) const {
    struct Visitor {
        std::string_view spec;
        const CultureInfo& culture;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int64_t i) const { return Integer(i, spec, culture); }
        std::string operator()(uint64_t u) const { return Integer(u, spec, culture); }
        std::string operator()(double d) const { return Real(d, false, spec, culture); }
        std::string operator()(float f) const { return Real(f, true, spec, culture); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Custom& c) const { return c ? c(spec, culture) : std::string{}; }
    };
    return std::visit(Visitor{spec, culture}, value_);
}

std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    // Each failure leaves through here, so the text gathered in `out` is dropped and one error
    // line is written.
    auto malformed = [&](std::string_view why) {
        Log::Error("Format: " + std::string(why) + " in \"" + std::string(format) + "\"");
        return std::string(format);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // An item's own '}' is passed over by i = close below, so one met here must be doubled.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return malformed("a lone '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the item, so a specifier cannot contain one. In "{{{0}}}" the first
        // pair gives '{', the item is "0", and the last pair gives '}'.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) return malformed("an unclosed '{'");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // The colon is looked for first, so the comma in "{0:#,##0}" belongs to the specifier and
        // not to a width.
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const size_t comma = head.find(',');
        const auto index = IntParser::TryParseInt32(head.substr(0, comma));
        // IntParser alone would accept " 0" and "+0", which are not valid indexes.
        if (!index || *index < 0 || head.substr(0, comma).find_first_of(" +-") != std::string_view::npos)
            return malformed("a bad argument index");
        if (static_cast<size_t>(*index) >= args.size())
            return malformed("an argument index past the arguments");
        int32_t width = 0;
        if (comma != std::string_view::npos) {
            const auto parsed = IntParser::TryParseInt32(head.substr(comma + 1));
            // The limit bounds the padding one item can ask for. Blanks and a sign are allowed
            // here; a minus aligns the text left.
            if (!parsed || *parsed > 10000 || *parsed < -10000) return malformed("a bad width");
            width = *parsed;
        }
        std::string text;
        // A Custom value runs the argument's own ToString, which may throw; a std::exception
        // becomes the malformed result.
        try {
            text = args[static_cast<size_t>(*index)].ToString(spec, culture);
        } catch (const std::exception& e) {
            return malformed(std::string("an argument that could not be written (") + e.what() + ")");
        }
        const size_t pad = static_cast<size_t>(std::abs(width));
        if (text.size() < pad) {
            if (width > 0)
                text.insert(0, pad - text.size(), ' ');
            else
                text.append(pad - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

} // namespace engine
