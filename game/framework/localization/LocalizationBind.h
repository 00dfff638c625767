// Sits on one text element of a screen and shows the text of its key, formatted with its values
// when it asks for that; its font follows the language unless it keeps the template's font.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LocalizationBind : public engine::Behaviour {
public:
    std::string LocalizationKey;
    bool IsNeedFormat = false;
    std::vector<std::string> FormatValues;
    bool IsStayFont = true;

    void ChangeKey(const std::string& key);
    void ChangeFormatValue(const std::vector<std::string>& values);
    // Puts a finished text on the element.
    void ShowText(const std::string& text);
    const std::string& shownText() const { return shownText_; }

    const char* TypeName() const override { return "LocalizationBind"; }

private:
    std::string shownText_;
};

} // namespace game
