/*
 * Builds the whole picture as one string, appending SVG elements in paint order, so later ones lie
 * over earlier ones: background, grid, dots, diamonds, then the target line. The scale is fixed
 * once from the main list's length and the highest difficulty in both lists. Grid and marks all go
 * through that scale, which keeps them aligned.
 */
#include "tools/levelgen/CurvePlot.h"

#include <algorithm>
#include <cstdio>

#include "tools/levelgen/LevelCurve.h"

namespace game {
namespace {

// The margins leave a plot area of 1120 by 430 for the curve; title and axis labels sit in them.
constexpr double kWidth = 1200.0;
constexpr double kHeight = 520.0;
constexpr double kLeft = 60.0;
constexpr double kRight = 20.0;
constexpr double kTop = 40.0;
constexpr double kBottom = 50.0;

struct Axes {
    double maxLevel;
    double maxValue;
    // Level 1 falls on the left edge and maxLevel on the right, at 60 + 1120 = 1180. maxLevel must
    // be above 1, or this divides by zero.
    double X(double level) const { return kLeft + (kWidth - kLeft - kRight) * (level - 1) / (maxLevel - 1); }
    // SVG's y grows downward, hence the subtraction: with maxValue 60, a value of 30 lands at 470
    // - 215 = 255.
    double Y(double value) const { return kHeight - kBottom - (kHeight - kTop - kBottom) * value / maxValue; }
};

std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

} // namespace

std::string CurvePlot::Svg(const std::vector<GeneratedLevel>& main, const std::vector<GeneratedLevel>& special) {
    double top = 10.0;
    for (const auto& l : main)
        top = std::max(top, l.Score.Difficulty);
    for (const auto& l : special)
        top = std::max(top, l.Score.Difficulty);
    // The floor of 2 keeps X defined for an empty or one-level list. The top goes to the next ten
    // strictly above the highest score: 47.3 gives 50, and 50 gives 60.
    const Axes axes{static_cast<double>(std::max<size_t>(main.size(), 2)), 10.0 * (static_cast<int>(top / 10.0) + 1)};
    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#fbf8f1\"/>\n";
    s += "<text x=\"" + Num(kLeft) + "\" y=\"24\" font-size=\"15\" fill=\"#33415c\">Difficulty by level: "
         "target (line), main levels (dots), special levels at the level they are offered (diamonds)</text>\n";
    for (double v = 0; v <= axes.maxValue; v += 10) {
        s += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kWidth - kRight) + "\" y1=\"" + Num(axes.Y(v)) +
             "\" y2=\"" + Num(axes.Y(v)) + "\" stroke=\"#e3ddd0\"/>\n";
        s += "<text x=\"" + Num(kLeft - 8) + "\" y=\"" + Num(axes.Y(v) + 4) + "\" text-anchor=\"end\" fill=\"#5c677d\">" +
             Num(v) + "</text>\n";
    }
    for (int level = 100; level <= static_cast<int>(axes.maxLevel); level += 100) {
        s += "<text x=\"" + Num(axes.X(level)) + "\" y=\"" + Num(kHeight - kBottom + 18) +
             "\" text-anchor=\"middle\" fill=\"#5c677d\">" + std::to_string(level) + "</text>\n";
    }
    s += "<text x=\"" + Num(kWidth / 2) + "\" y=\"" + Num(kHeight - 10) +
         "\" text-anchor=\"middle\" fill=\"#5c677d\">main level</text>\n";
    for (size_t i = 0; i < main.size(); ++i) {
        const auto level = static_cast<double>(i + 1);
        s += "<circle cx=\"" + Num(axes.X(level)) + "\" cy=\"" + Num(axes.Y(main[i].Score.Difficulty)) +
             "\" r=\"1.6\" fill=\"" + (LevelCurve::IsSpike(static_cast<int32_t>(i + 1)) ? "#e76f51" : "#2a9d8f") +
             "\"/>\n";
    }
    for (size_t i = 0; i < special.size(); ++i) {
        const double level = LevelCurve::SpecialOfferLevel(static_cast<int32_t>(i + 1));
        // Special levels offered past the last main level have no place on the axis and are left
        // out, though they still counted towards the top.
        if (level > axes.maxLevel) continue;
        const double x = axes.X(level);
        const double y = axes.Y(special[i].Score.Difficulty);
        // Lower-case l steps are relative: from the top corner to the right, bottom and left ones,
        // and z closes the diamond.
        s += "<path d=\"M" + Num(x) + " " + Num(y - 3.5) + " l3.5 3.5 l-3.5 3.5 l-3.5 -3.5 z\" fill=\"#9b5de5\"/>\n";
    }
    std::string path;
    for (size_t i = 0; i < main.size(); ++i) {
        const double level = static_cast<double>(i + 1);
        // The first point moves the pen and the rest draw lines to it; an empty list leaves an
        // empty path, which draws nothing.
        path += (i == 0 ? "M" : " L") + Num(axes.X(level)) + " " + Num(axes.Y(main[i].Target));
    }
    s += "<path d=\"" + path + "\" fill=\"none\" stroke=\"#33415c\" stroke-width=\"0.8\" opacity=\"0.8\"/>\n";
    s += "</svg>\n";
    return s;
}

} // namespace game
