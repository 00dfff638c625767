// The templates of the screens after a win, written from code: the win popup (heading, asset
// labels, the nut line and its fly, the gold box and theme bars, the buttons and the home-button
// guide), the special-level offer and exit popups, the five-star rate popup and its thanks popup;
// and their pictures, drawn by signed distance in the UI palette. Same input, same bytes.
#pragma once

#include <string>
#include <vector>

#include "tools/uiart/UiTemplate.h"

namespace tools {

using WinArtText = UiTemplateFile;
using WinArtPicture = UiPictureFile;

class WinArt {
public:
    static std::vector<WinArtText> Templates();
    static std::vector<WinArtPicture> Pictures();
    // Writes every template and picture under the content folder; false with the reason on failure.
    static bool WriteAll(const std::string& contentRoot, std::string& error);
};

} // namespace tools
