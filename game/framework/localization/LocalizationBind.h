// Sits on one text element of a screen and shows the text of its key, formatted with its values
// when it asks for that. Unless it keeps the template's font, its font follows the language: set
// when the element is created and again on every language change. Its text is set again by the
// screen that holds it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationType.h"

namespace game {

class LocalizationBind : public engine::Behaviour {
public:
    std::string LocalizationKey;
    engine::Ref<engine::Text> TmpUGUI;
    bool IsNeedFormat = false;
    std::vector<std::string> FormatValues;
    bool IsStayFont = true;

    void Awake() override;
    void OnDestroy() override;

    void ChangeKey(const std::string& key);
    void ChangeFormatValue(const std::vector<std::string>& values);
    // Puts a finished text on the element.
    void ShowText(const std::string& text);
    // The font of the language on the element.
    void SetFont(LocalizationType type);

    static void RegisterType();
    const char* TypeName() const override { return "LocalizationBind"; }

private:
    void OnLocalizationUpdated(LocalizationType type);
    bool listening_ = false;
};

} // namespace game
