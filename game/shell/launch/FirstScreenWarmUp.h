// The warm-up of the first screen under the launch cover: its template is read and the pictures it
// names decoded on a worker, the pictures uploaded, and its texts' glyphs drawn once at their sizes,
// so that the screen's first frame does none of it. What it loaded stays held until that screen has
// opened, so the start-up's unloading of unused assets keeps it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "game/shell/ui/UIView.h"

namespace game {

class FirstScreenWarmUp {
public:
    // A text of a template as the warm-up draws it: the key it is bound to (none: it shows its
    // own words), the words after the key's text (the values of a formatted one), its largest
    // size in layout units, the font it names, and whether it takes the language's font instead.
    struct TextUse {
        std::string key;
        std::string words;
        int32_t fontSize = 0;
        std::string font;
        bool languageFont = false;
    };

    // Runs beside the launch's steps, a text a frame; ends once the screen has opened, or at once
    // for a screen that is not in a local bundle.
    static engine::Routine Run(UIView InView);

    // The pictures of the template's own bundle that it names, each once.
    static std::vector<std::string> PictureNames(const nlohmann::json& InTemplate);
    // The texts of the template that show something, with what binds them to a key.
    static std::vector<TextUse> Texts(const nlohmann::json& InTemplate);
};

} // namespace game
