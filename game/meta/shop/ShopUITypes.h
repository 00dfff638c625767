// The shop's screen parts that templates name: the shop page and its rows, the reward popup and
// the remove-ads popup.
#pragma once

namespace game {

class ShopUITypes {
public:
    static void Register();
};

} // namespace game
