#include "tools/uiart/UiIcons.h"

#include <cmath>

#include "tools/uiart/UiTemplate.h"

namespace tools {
namespace {

constexpr float kRadians = 0.0174532925f;

glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    return centre + radius * glm::vec2(std::cos(degrees * kRadians), std::sin(degrees * kRadians));
}

// An arrow head at `at` pointing along `direction` (unit length).
UiShape Head(glm::vec2 at, glm::vec2 direction, float length, float halfWidth, engine::Color ink) {
    const glm::vec2 side(-direction.y, direction.x);
    const glm::vec2 back = at - direction * (length * 0.25f);
    return Polygon({at + direction * (length * 0.75f), back + side * halfWidth, back - side * halfWidth}, ink, 2.0f);
}

} // namespace

std::vector<UiShape> UiIcons::Restart(engine::Color ink) {
    // Three quarters of a ring running clockwise into its head, the gap on the right.
    const glm::vec2 centre(62, 62);
    const float radius = 34, end = 40;
    const glm::vec2 tip = OnCircle(centre, radius, end);
    const glm::vec2 clockwise(std::sin(end * kRadians), -std::cos(end * kRadians));
    return {Arc(centre.x, centre.y, radius, end, end + 270, 9, ink), Head(tip, clockwise, 30, 21, ink)};
}

std::vector<UiShape> UiIcons::Undo(engine::Color ink) {
    // The head points left; its shaft runs right and turns back under itself.
    return {Polygon({{16, 80}, {46, 104}, {46, 56}}, ink, 2.0f), Segment(44, 80, 76, 80, 9, ink),
            Arc(76, 58, 22, -90, 90, 9, ink), Segment(76, 36, 48, 36, 9, ink)};
}

std::vector<UiShape> UiIcons::ExtraBolt(engine::Color ink) {
    std::vector<UiShape> shapes = {Rounded(52, 94, 60, 22, 7, ink), Rounded(52, 56, 26, 70, 6, ink)};
    for (float y : {34.0f, 48.0f, 62.0f, 76.0f}) shapes.push_back(Erase(Segment(36, y - 4, 68, y + 4, 2.5f, ink)));
    // The plus on a disc, kept apart from the bolt by a clear ring.
    shapes.push_back(Erase(Circle(92, 38, 30, ink)));
    shapes.push_back(Circle(92, 38, 24, ink));
    shapes.push_back(Erase(Rounded(92, 38, 28, 8, 4, ink)));
    shapes.push_back(Erase(Rounded(92, 38, 8, 28, 4, ink)));
    return shapes;
}

std::vector<UiShape> UiIcons::Gear(engine::Color ink) {
    const glm::vec2 c(64, 64);
    std::vector<UiShape> shapes = {Circle(c.x, c.y, 34, ink)};
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45.0f + 22.5f;
        const glm::vec2 out(std::cos(a * kRadians), std::sin(a * kRadians));
        const glm::vec2 side(-out.y, out.x);
        shapes.push_back(Polygon({c + out * 28.0f + side * 12.0f, c + out * 50.0f + side * 7.5f,
                                  c + out * 50.0f - side * 7.5f, c + out * 28.0f - side * 12.0f},
                                 ink, 2.0f));
    }
    shapes.push_back(Erase(Circle(c.x, c.y, 14, ink)));
    return shapes;
}

std::vector<UiShape> UiIcons::Sound(engine::Color ink) {
    return {Rounded(30, 64, 22, 34, 4, ink), Polygon({{36, 52}, {60, 28}, {60, 100}, {36, 76}}, ink, 3.0f),
            Arc(62, 64, 20, -45, 45, 5, ink), Arc(62, 64, 36, -48, 48, 5, ink)};
}

std::vector<UiShape> UiIcons::Vibrate(engine::Color ink) {
    std::vector<UiShape> shapes = {Rounded(64, 64, 44, 76, 10, ink), Erase(Rounded(64, 68, 30, 54, 4, ink)),
                                   Erase(Circle(64, 34, 3.5f, ink))};
    // A zigzag on each side, the shake.
    const float ys[] = {44, 54, 64, 74, 84};
    for (int i = 0; i < 4; ++i) {
        const float x0 = i % 2 == 0 ? 30.0f : 20.0f;
        const float x1 = i % 2 == 0 ? 20.0f : 30.0f;
        shapes.push_back(Segment(x0, ys[i], x1, ys[i + 1], 4, ink));
        shapes.push_back(Segment(128 - x0, ys[i], 128 - x1, ys[i + 1], 4, ink));
    }
    return shapes;
}

std::vector<UiShape> UiIcons::Language(engine::Color ink) {
    // The outline, the equator and two parallels, and the meridians as a lens: two parts of larger
    // circles through the poles.
    const float r = 38;
    return {Arc(64, 64, r, 0, 360, 5, ink),
            Segment(64 - r, 64, 64 + r, 64, 4, ink),
            Segment(37, 64 + r * 0.55f, 91, 64 + r * 0.55f, 3, ink),
            Segment(37, 64 - r * 0.55f, 91, 64 - r * 0.55f, 3, ink),
            Arc(92.5f, 64, 47.5f, 126.87f, 233.13f, 4, ink),
            Arc(35.5f, 64, 47.5f, -53.13f, 53.13f, 4, ink)};
}

std::vector<UiShape> UiIcons::Privacy(engine::Color ink) {
    return {Polygon({{64, 108}, {100, 96}, {98, 62}, {88, 40}, {64, 20}, {40, 40}, {30, 62}, {28, 96}}, ink, 3.0f),
            Erase(Segment(46, 64, 60, 50, 6.5f, ink)), Erase(Segment(60, 50, 84, 78, 6.5f, ink))};
}

std::vector<UiShape> UiIcons::Feedback(engine::Color ink) {
    return {Rounded(64, 72, 88, 64, 20, ink), Polygon({{34, 48}, {28, 20}, {60, 44}}, ink, 2.0f),
            Erase(Circle(42, 72, 7, ink)), Erase(Circle(64, 72, 7, ink)), Erase(Circle(86, 72, 7, ink))};
}

std::vector<UiShape> UiIcons::Home(engine::Color ink) {
    return {Polygon({{64, 108}, {110, 66}, {18, 66}}, ink, 4.0f), Rounded(64, 48, 64, 50, 6, ink),
            Erase(Rounded(64, 34, 20, 32, 5, ink))};
}

std::vector<UiShape> UiIcons::Theme(engine::Color ink) {
    return {Rounded(64, 64, 96, 76, 12, ink), Erase(Rounded(64, 64, 80, 60, 6, ink)), Circle(82, 78, 8, ink),
            Polygon({{30, 40}, {54, 70}, {70, 52}, {80, 60}, {98, 40}}, ink, 2.0f)};
}

std::vector<UiShape> UiIcons::Next(engine::Color ink) {
    return {Segment(24, 64, 84, 64, 10, ink), Polygon({{110, 64}, {70, 104}, {70, 24}}, ink, 4.0f)};
}

std::vector<UiShape> UiIcons::Play(engine::Color ink) {
    return {Polygon({{104, 64}, {40, 104}, {40, 24}}, ink, 6.0f)};
}

std::vector<UiShape> UiIcons::Check(engine::Color ink) {
    return {Segment(26, 66, 52, 40, 11, ink), Segment(52, 40, 102, 92, 11, ink)};
}

std::vector<UiShape> UiIcons::No(engine::Color ink) {
    return {Cross(64, 64, 44, 11, ink)};
}

std::vector<UiShape> UiIcons::Gift(engine::Color ink) {
    // A wide box under its lid, parted by a clear line and crossed by a clear ribbon; the bow's
    // two loops lean out over the lid.
    return {Rounded(64, 40, 92, 60, 6, ink),
            Rounded(64, 80, 108, 24, 6, ink),
            Erase(Rounded(64, 66, 108, 5, 0, ink)),
            Erase(Rounded(64, 52, 12, 96, 0, ink)),
            Arc(44, 104, 13, -40, 270, 5.5f, ink),
            Arc(84, 104, 13, -90, 220, 5.5f, ink)};
}

std::vector<UiShape> UiIcons::Send(engine::Color ink) {
    // A paper plane flying up to the right: the wide wing, the narrow one under it, parted by the
    // fold.
    const glm::vec2 nose(110, 98), tail(16, 60), fold(54, 50), keel(70, 18);
    return {Polygon({nose, tail, fold}, ink, 3.0f), Polygon({nose, fold, keel}, ink, 3.0f),
            Erase(Segment(fold.x, fold.y, nose.x - 6, nose.y - 5, 2.5f, ink))};
}

std::vector<UiShape> UiIcons::NoAds(engine::Color ink) {
    // A screen on its stand inside a ring, struck through: the stroke cuts a clear halo out of
    // the screen so the two read apart.
    return {Arc(64, 64, 52, 0, 360, 7, ink),
            Rounded(64, 70, 60, 42, 7, ink),
            Erase(Rounded(64, 70, 46, 28, 3, ink)),
            Rounded(64, 42, 28, 7, 3, ink),
            Erase(Segment(28, 100, 100, 28, 11, ink)),
            Segment(28, 100, 100, 28, 6, ink)};
}

std::vector<UiShape> UiIcons::Hammer(engine::Color ink) {
    // The handle runs up to the right into the head across its top: a square face on the left,
    // the claw tapering off to the right.
    const glm::vec2 along(0.70710678f, 0.70710678f), across(-0.70710678f, 0.70710678f);
    const glm::vec2 head(78, 78);
    const float face = 34, claw = 40, halfWidth = 13;
    return {Segment(22, 22, 76, 76, 9, ink),
            Polygon({head + across * face + along * halfWidth, head + across * face - along * halfWidth,
                     head - across * (claw * 0.45f) - along * halfWidth, head - across * claw + along * (halfWidth * 0.1f),
                     head - across * (claw * 0.55f) + along * halfWidth},
                    ink, 3.0f)};
}

std::vector<UiShape> UiIcons::Download(engine::Color ink) {
    return {Segment(64, 108, 64, 62, 9, ink), Head({64, 58}, {0, -1}, 40, 28, ink), Segment(24, 14, 104, 14, 7, ink)};
}

const std::vector<UiIcon>& UiIcons::All() {
    const engine::Color ink = UiPalette::White();
    static const std::vector<UiIcon> icons = {
        {"icon_restart", Restart(ink)}, {"icon_undo", Undo(ink)},         {"icon_extra_bolt", ExtraBolt(ink)},
        {"icon_settings", Gear(ink)},   {"icon_theme", Theme(ink)},       {"icon_home", Home(ink)},
        {"icon_sound", Sound(ink)},     {"icon_vibrate", Vibrate(ink)},   {"icon_language", Language(ink)},
        {"icon_feedback", Feedback(ink)}, {"icon_privacy", Privacy(ink)}, {"icon_next", Next(ink)},
        {"icon_play", Play(ink)},       {"icon_check", Check(ink)},       {"icon_no", No(ink)},
        {"icon_gift", Gift(ink)},       {"icon_send", Send(ink)},         {"icon_noads", NoAds(ink)},
        {"icon_hammer", Hammer(ink)},   {"icon_download", Download(ink)},
    };
    return icons;
}

std::vector<UiShape> UiIcons::Named(const std::string& name) {
    for (const UiIcon& icon : All())
        if (icon.name == name) return icon.shapes;
    return {};
}

} // namespace tools
