// The attribution SDK's install-conversion data and attribution id, kept in the key-value store for
// the sign-up that carries them: a conversion that arrives or changes signs the installation up
// again, and so does the first conversion failure ever.
#pragma once

#include <string>

#include "game/framework/core/Singleton.h"

namespace game {

class AfConversionMgr : public Singleton<AfConversionMgr> {
public:
    static constexpr const char* KEY_CONVERSION = "appsflyer_conversion";
    static constexpr const char* KEY_AFUID = "Key_afuid";
    static constexpr const char* KEY_ERROR_REGISTED = "key_error_registed";

    void OnAfCallBack(bool success, const std::string& afID, const std::string& conversionData);
    const std::string& ConversionContent();
    void SetConversionContent(const std::string& value);
    std::string GetAppsflyerUID() const;
    // An empty id is ignored.
    void SaveAppsflyerUID(const std::string& value);

private:
    friend class Singleton<AfConversionMgr>;
    AfConversionMgr() = default;

    std::string conversionContent;
};

} // namespace game
