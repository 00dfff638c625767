/*
 * Gathers stateless helpers for rounding, rotation, colour parsing, curves, polygon tests and
 * weighted choice. Colour parsing and both GetBezierPath overloads go through the local helpers at
 * the top, which validate input and log errors. Bad input leads to a logged error and a fallback
 * value rather than an exception. The random choices draw through GetRandom, so their results
 * depend on its state.
 */
#include "game/framework/util/CommonMathUtil.h"

#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/text/Format.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The -1 for other characters lets callers tell a bad digit from the digit 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of two hexadecimal digits, or -1.
int HexPair(std::string_view text, size_t at) {
    // Reads two characters without a bounds check, so callers must test the length first.
    const int hi = HexDigit(text[at]);
    const int lo = HexDigit(text[at + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Casting a double outside the int32_t range is undefined, so the limits are tested first: 3e9
// becomes 2147483647 and NaN becomes 0.
int32_t Saturate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void EraseAll(std::string& text, std::string_view part) {
    // Searches on from the place of the last removal, so "0x0x12" becomes "12". The part must not
    // be empty, or it would be found without end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

std::vector<glm::vec3> CubicPath(const glm::vec3& startPos, const glm::vec3& targetPos, glm::vec3 startCtrl,
                                 glm::vec3 endCtrl, int32_t count) {
    // Tested before the size is computed, as a negative count would turn into a huge reserve.
    if (count < 0) {
        LogUtil::LogError(engine::Format("GetBezierPath count must not be negative: {0}", count),
                          LogModule::MathUtil);
        return {};
    }
    glm::vec3 start = startPos;
    // Start and handles take the target's z, so the whole path lies in one plane.
    start.z = targetPos.z;
    startCtrl.z = targetPos.z;
    endCtrl.z = targetPos.z;
    // Zero segments would make t = 0 / 0 below.
    if (count == 0) return {start};
    std::vector<glm::vec3> path;
    path.reserve(static_cast<size_t>(count) + 1);
    // Both ends are included: a count of 4 gives five points at t = 0, 0.25, 0.5, 0.75 and 1.
    for (int32_t i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        path.push_back(CommonMathUtil::EvaluateBezierCurve(start, startCtrl, endCtrl, targetPos, t));
    }
    return path;
}

} // namespace

// The tolerance is absolute, whatever the size of the values. NaN equals nothing, and two equal
// infinities also compare as different because their difference is NaN.
bool CommonMathUtil::FloatEquals(float pA, float pB) {
    return std::fabs(pA - pB) < MIN_VALUE;
}

// Rounds towards negative infinity, so -1.5 gives -2, where a plain cast would give -1.
int32_t CommonMathUtil::GetIntToFloor(float value) {
    return Saturate(std::floor(static_cast<double>(value)));
}

int32_t CommonMathUtil::GetIntToCeiling(float value) {
    return Saturate(std::ceil(static_cast<double>(value)));
}

// The angle is in degrees and the axis passes through the origin. Turning (1, 0, 0) by 90 about
// (0, 0, 2) gives about (0, 1, 0).
glm::vec3 CommonMathUtil::V3RotateAround(const glm::vec3& source, const glm::vec3& axis, float angle) {
    const float length = glm::length(axis);
    // A zero axis has no direction and could not be normalised, so the vector is returned
    // unchanged.
    if (!(length > 0.0f)) return source;
    return glm::angleAxis(glm::radians(angle), axis / length) * source;
}

// Accepts only '#' followed by six hexadecimal digits. Anything else is logged and gives white,
// which a caller cannot tell from a real "#FFFFFF".
engine::Color CommonMathUtil::GetColorByHtmlString(std::string_view strColor) {
    if (strColor.size() == 7 && strColor.front() == '#') {
        const int r = HexPair(strColor, 1), g = HexPair(strColor, 3), b = HexPair(strColor, 5);
        if (r >= 0 && g >= 0 && b >= 0)
            return engine::Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    }
    LogUtil::LogError("error in GetColorByString, " + std::string(strColor), LogModule::MathUtil);
    return kWhite;
}

bool CommonMathUtil::TryGetColorByColorString(std::string_view strColor, engine::Color& out) {
    // Set first, so the early returns below leave white in out.
    out = kWhite;
    // Both mean that no colour was given, so nothing is logged.
    if (strColor.empty() || strColor == "None") return false;
    if (strColor.size() < 6 || strColor.size() > 10) {
        LogUtil::LogError("Color format Error in GetColorByStringWithAlpha", LogModule::MathUtil);
        return false;
    }
    if (strColor.size() == 7 && strColor.find('#') != std::string_view::npos) {
        // Worked out separately, because the white returned on failure is also a valid colour. The
        // call below logs the error if there is one.
        const bool html = strColor.front() == '#' && HexPair(strColor, 1) >= 0 && HexPair(strColor, 3) >= 0 &&
                          HexPair(strColor, 5) >= 0;
        out = GetColorByHtmlString(strColor);
        return html;
    }
    // Prefixes are removed wherever they stand: "0xFF8000" becomes "FF8000", and the added "FF"
    // makes it opaque.
    std::string digits(strColor);
    EraseAll(digits, "0x");
    EraseAll(digits, "#");
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) {
        LogUtil::LogError("error in TextToColor format error. strColor: " + std::string(strColor), LogModule::MathUtil);
        return false;
    }
    float channels[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < 4; ++i) {
        const int value = HexPair(digits, 2 * i);
        if (value < 0) {
            LogUtil::LogError(engine::Format("error in TextToColor format error. strColor: {0} exception:{1}", digits,
                                             "'" + digits.substr(2 * i, 2) + "' is not a hexadecimal byte"),
                              LogModule::MathUtil);
            // Channels read before the bad pair are kept and the rest stay 0: "FF80GG" leaves red
            // 1, green about 0.5, blue and alpha 0.
            out = {channels[0], channels[1], channels[2], channels[3]};
            return false;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Drops the success flag, so a failure shows only as white or as the partly read colour.
engine::Color CommonMathUtil::GetColorByColorString(std::string_view strColor) {
    engine::Color out;
    TryGetColorByColorString(strColor, out);
    return out;
}

// Returns the points that define the curve, not points along it: start, one or two handles,
// target. From (0, 0) to (10, 5) with offset 2, the default case puts the handles at (2, -2) and
// (8, 7).
std::vector<glm::vec3> CommonMathUtil::GetBezierVector3(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                        float offsetLen, BezierCurveType curveType) {
    // Equal coordinates count as the negative direction, so the sign is never 0 and the offset
    // always applies.
    const float sx = targetPos.x - startPos.x > 0.0f ? 1.0f : -1.0f;
    const float sy = targetPos.y - startPos.y > 0.0f ? 1.0f : -1.0f;
    std::vector<glm::vec3> points{startPos};
    switch (curveType) {
    case BezierCurveType::ScoreCenter:
        // The height of the handle is random, so repeated calls give different arcs.
        points.emplace_back(startPos.x + sx * offsetLen, startPos.y + GetRandom(0.0f, 1.0f) * offsetLen, 0.0f);
        break;
    case BezierCurveType::DailyPuzzleGoal:
        points.emplace_back(startPos.x + sx * offsetLen, startPos.y - sy * offsetLen, 0.0f);
        break;
    default:
        points.emplace_back(startPos.x + sx * offsetLen, startPos.y - sy * offsetLen, 0.0f);
        points.emplace_back(targetPos.x - sx * offsetLen, targetPos.y + sy * offsetLen, 0.0f);
        break;
    }
    points.push_back(targetPos);
    return points;
}

glm::vec3 CommonMathUtil::EvaluateBezierCurve(const glm::vec3& a1, const glm::vec3& c1, const glm::vec3& c2,
                                              const glm::vec3& a2, float t) {
    // Times outside 0 to 1 stop at the end points, unlike in BezierUtil.
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return a1 * (u * u * u) + c1 * (3.0f * t * u * u) + c2 * (3.0f * t * t * u) + a2 * (t * t * t);
}

std::vector<glm::vec3> CommonMathUtil::GetBezierPath(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                     const glm::vec3& startCtrlPos, int32_t count) {
    // The target doubles as the second handle, so the curve slows to rest there and the points
    // crowd together near the end.
    return CubicPath(startPos, targetPos, startCtrlPos, targetPos, count);
}

std::vector<glm::vec3> CommonMathUtil::GetBezierPath(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                     const glm::vec3& startCtrlPos, const glm::vec3& endCtrlPos,
                                                     int32_t count) {
    return CubicPath(startPos, targetPos, startCtrlPos, endCtrlPos, count);
}

// Counts the edges that a ray from p towards greater x crosses; an odd number means inside. For
// the square from (0, 0) to (4, 4) and p = (1, 2), only the edge at x = 4 is crossed.
bool CommonMathUtil::CheckPositionInPolygon(std::span<const glm::vec2> Overlaps, const glm::vec2& p) {
    bool inside = false;
    const size_t n = Overlaps.size();
    // Here j trails i by one, starting at the last corner to close the polygon. With no corners n
    // - 1 wraps round, but the loop does not run.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2& a = Overlaps[i];
        const glm::vec2& b = Overlaps[j];
        // The first test holds only if a.y and b.y differ, so the division after it cannot be by
        // zero. Its strict comparison on both ends counts a shared corner once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

int32_t CommonMathUtil::GetRandomIndexByWeights(std::span<const int32_t> weights) {
    // Summed in 64 bits, since a few large weights would overflow an int32_t.
    int64_t total = 0;
    for (const int32_t w : weights) {
        // Zero is allowed, and beside positive weights such an entry is not picked.
        if (w < 0) {
            LogUtil::LogError("Error in GetRandomIndexByWeights weight must be > 0", LogModule::MathUtil);
            return -1;
        }
        total += w;
    }
    if (total == 0) {
        LogUtil::LogError("Error in GetRandomIndexByWeights totalSum can not be 0", LogModule::MathUtil);
        // With only zero weights the choice falls back to a plain draw over the indexes.
        return GetRandom(0, static_cast<int32_t>(weights.size()));
    }
    // The total is capped so that the cast to int32_t keeps its value.
    const int32_t r = GetRandom(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Picks the first entry whose running sum exceeds r. With weights 1, 0, 3 and r = 1 the
        // sums are 1, 1, 4, so index 2 is returned.
        if (running > r) return static_cast<int32_t>(i);
    }
    LogUtil::LogError("Error in GetRandomIndexByWeights", LogModule::MathUtil);
    return -1;
}

} // namespace game
