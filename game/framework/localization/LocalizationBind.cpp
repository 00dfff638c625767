#include "game/framework/localization/LocalizationBind.h"

#include "game/framework/localization/LocalizationManager.h"

namespace game {

void LocalizationBind::ChangeKey(const std::string& key) {
    LocalizationKey = key;
    LocalizationManager::Instance().SetText(this);
}

void LocalizationBind::ChangeFormatValue(const std::vector<std::string>& values) {
    if (!IsNeedFormat) return;
    FormatValues = values;
    LocalizationManager::Instance().SetText(this);
}

void LocalizationBind::ShowText(const std::string& text) {
    shownText_ = text;
}

} // namespace game
