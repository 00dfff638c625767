// The templates of the shop, theme and gold box screens, written from code: the shop page with its
// bundle rows, single-goods cards and group titles, the reward popup, the remove-ads popup, the
// gold box and free-coin popups, the theme page with its grid cell, and the theme popup; and their
// pictures (icons of every kind of goods, the lock, the selection frame), drawn by signed distance
// in the UI palette. Same input, same bytes.
#pragma once

#include <string>
#include <vector>

#include "tools/uiart/UiTemplate.h"

namespace tools {

using ShopArtText = UiTemplateFile;
using ShopArtPicture = UiPictureFile;

class ShopArt {
public:
    static std::vector<ShopArtText> Templates();
    static std::vector<ShopArtPicture> Pictures();
    // Writes every template and picture under the content folder; false with the reason on failure.
    static bool WriteAll(const std::string& contentRoot, std::string& error);
};

} // namespace tools
