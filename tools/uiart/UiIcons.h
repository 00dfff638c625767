// The icons of the game's buttons, each a list of shapes in one colour on a 128-pixel square, so a
// template tints them with its picture colour and they stay sharp at either screen size.
#pragma once

#include <vector>

#include "tools/uiart/UiArt.h"

namespace tools {

struct UiIcons {
    static constexpr float kSize = 128.0f;

    static std::vector<UiShape> Restart(engine::Color ink);  // a circular arrow
    static std::vector<UiShape> Undo(engine::Color ink);     // an arrow turning back
    static std::vector<UiShape> ExtraBolt(engine::Color ink); // a bolt with a plus
    static std::vector<UiShape> Gear(engine::Color ink);
    static std::vector<UiShape> Sound(engine::Color ink);    // a speaker with its waves
    static std::vector<UiShape> Vibrate(engine::Color ink);  // a phone shaking
    static std::vector<UiShape> Language(engine::Color ink); // a globe
    static std::vector<UiShape> Privacy(engine::Color ink);  // a shield with a tick
    static std::vector<UiShape> Feedback(engine::Color ink); // a speech bubble
    static std::vector<UiShape> Home(engine::Color ink);     // a house
    static std::vector<UiShape> Theme(engine::Color ink);    // a framed landscape
    static std::vector<UiShape> Next(engine::Color ink);     // an arrow pointing on
    static std::vector<UiShape> Play(engine::Color ink);     // a play triangle
};

} // namespace tools
