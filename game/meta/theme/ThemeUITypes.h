// The theme screens' parts that templates name: the theme page, its grid and cell, the theme popup.
#pragma once

namespace game {

class ThemeUITypes {
public:
    static void Register();
};

} // namespace game
