// The icons of the game's buttons, each a list of shapes in one colour on a 128-pixel square, so a
// template tints them with its picture colour and they stay sharp at either screen size.
#pragma once

#include <string>
#include <vector>

#include "tools/uiart/UiArt.h"

namespace tools {

// An icon with the file name its picture ships under ("icon_home" for "icon_home.png").
struct UiIcon {
    std::string name;
    std::vector<UiShape> shapes;
};

struct UiIcons {
    static constexpr float kSize = 128.0f;

    // Every icon the tools ship, each once; the tools take theirs from here by name.
    static const std::vector<UiIcon>& All();
    // The named icon's shapes (white, for the template's tint); empty for an unknown name.
    static std::vector<UiShape> Named(const std::string& name);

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
    // The confirmation buttons' marks, each beside the word that names the action.
    static std::vector<UiShape> Check(engine::Color ink);    // a tick: yes, OK, allow, use
    static std::vector<UiShape> No(engine::Color ink);       // a cross
    static std::vector<UiShape> Gift(engine::Color ink);     // a wrapped box with its bow: collect
    static std::vector<UiShape> Send(engine::Color ink);     // a paper plane
    static std::vector<UiShape> NoAds(engine::Color ink);    // a screen struck through
    static std::vector<UiShape> Hammer(engine::Color ink);   // build
    static std::vector<UiShape> Download(engine::Color ink); // an arrow down onto a tray
};

} // namespace tools
