/*
 * Collects facts about the device, the screen and the application from the engine, the SDK and the
 * Android bridge. The language, the country code and the system name are stored by Init and stay
 * empty until it has run; the other values are asked for at each call. Two helpers do the
 * converting: one turns a version text into a number, the other a language into a short text.
 */
#include "game/framework/device/DeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"
#include "game/framework/device/AndroidBridge.h"
#include "sdk/device/SystemInfo.h"

namespace game {

// The accessors return references to these strings, so a later Init shows through a reference that
// a caller still holds.
struct DeviceInfo::State {
    std::string systemLang;
    std::string mcc;
    std::string os;
};

namespace {
using Fixed = DeviceInfo::State;

Fixed& Held() {
    return engine::Seam<DeviceInfo::State>::Get();
}

} // namespace

// Call this before reading the three stored values. A language change afterwards is seen only when
// Init runs again.
void DeviceInfo::Init() {
    Fixed& f = Held();
    f.systemLang = GetLanguage(SystemLanguageUtil::Current());
    // Stays empty when the plugin class is missing, even after Init.
    f.mcc = AndroidBridge::GetMcc();
    f.os = "android";
}

const std::string& DeviceInfo::SystemLang() {
    return Held().systemLang;
}
const std::string& DeviceInfo::MCC() {
    return Held().mcc;
}
const std::string& DeviceInfo::OS() {
    return Held().os;
}

std::string DeviceInfo::PackageName() {
    return engine::Application::identifier();
}
std::string DeviceInfo::DeviceIdentifier() {
    return sdk::SystemInfo::deviceUniqueIdentifier();
}
std::string DeviceInfo::OSVersion() {
    return sdk::SystemInfo::operatingSystem();
}
std::string DeviceInfo::DeviceModel() {
    return sdk::SystemInfo::deviceModel();
}
std::string DeviceInfo::DeviceName() {
    return sdk::SystemInfo::deviceName();
}
int32_t DeviceInfo::GraphicsMemory() {
    return sdk::SystemInfo::graphicsMemorySize();
}
int32_t DeviceInfo::Memory() {
    return sdk::SystemInfo::systemMemorySize();
}
// The code as text, without dots or leading zeros: "1.2.3" gives "123" and "0.1.2" gives "12".
std::string DeviceInfo::ApplicationVersion() {
    return std::to_string(VersionToVersionCode(engine::Application::version()));
}
std::string DeviceInfo::EngineVersion() {
    return sdk::SystemInfo::engineVersion();
}
float DeviceInfo::DPI() {
    return engine::Screen::dpi();
}
int32_t DeviceInfo::Resolution_W() {
    return engine::Screen::width();
}
int32_t DeviceInfo::Resolution_H() {
    return engine::Screen::height();
}

// Made for versions of three one-digit parts. "1.2.3" grows through 1 and 12 to 123. "1.10.0" has
// six characters, so it is logged and gives 100, the same code as "1.0.0".
int32_t DeviceInfo::VersionToVersionCode(std::string_view version) {
    if (version.size() != 5) {
        engine::Log::Error("format error in VersionToVersionCode " + std::string(version));
        return 100;
    }
    int32_t value = 0;
    for (const char c : version) {
        // Characters other than digits are skipped, not refused, so only the length is really
        // checked. Five digits give at most 99999, which cannot overflow.
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return value;
}

// The switch has no default label, which lets compilers warn when a language is added to the enum
// without a case here. The result is never empty, so an empty SystemLang() means that Init has not
// run.
std::string DeviceInfo::GetLanguage(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Afrikaans:
        return "af";
    case SystemLanguage::Arabic:
        return "ar";
    case SystemLanguage::Basque:
        return "eu";
    case SystemLanguage::Belarusian:
        return "be";
    case SystemLanguage::Bulgarian:
        return "bg";
    case SystemLanguage::Catalan:
        return "ca";
    // Plain Chinese names no script; the simplified and traditional forms have cases of their own
    // further down.
    case SystemLanguage::Chinese:
        return "zh";
    case SystemLanguage::Czech:
        return "cs";
    case SystemLanguage::Danish:
        return "da";
    case SystemLanguage::Dutch:
        return "nl";
    case SystemLanguage::English:
        return "en";
    case SystemLanguage::Estonian:
        return "et";
    case SystemLanguage::Faroese:
        return "fo";
    case SystemLanguage::Finnish:
        return "fi";
    case SystemLanguage::French:
        return "fr";
    case SystemLanguage::German:
        return "de";
    case SystemLanguage::Greek:
        return "el";
    case SystemLanguage::Hebrew:
        return "he";
    case SystemLanguage::Hungarian:
        return "hu";
    case SystemLanguage::Icelandic:
        return "is";
    case SystemLanguage::Indonesian:
        return "id";
    case SystemLanguage::Italian:
        return "it";
    case SystemLanguage::Japanese:
        return "ja";
    case SystemLanguage::Korean:
        return "ko";
    case SystemLanguage::Latvian:
        return "lv";
    case SystemLanguage::Lithuanian:
        return "lt";
    case SystemLanguage::Norwegian:
        return "nn";
    case SystemLanguage::Polish:
        return "pl";
    case SystemLanguage::Portuguese:
        return "pt";
    case SystemLanguage::Romanian:
        return "ro";
    case SystemLanguage::Russian:
        return "ru";
    case SystemLanguage::SerboCroatian:
        return "sr";
    case SystemLanguage::Slovak:
        return "sk";
    case SystemLanguage::Slovenian:
        return "sl";
    case SystemLanguage::Spanish:
        return "es";
    case SystemLanguage::Swedish:
        return "sv";
    case SystemLanguage::Thai:
        return "th";
    case SystemLanguage::Turkish:
        return "tr";
    case SystemLanguage::Ukrainian:
        return "uk";
    case SystemLanguage::Vietnamese:
        return "vi";
    // The script is joined with an underscore, not the hyphen of standard language tags, so
    // comparisons must use exactly this form.
    case SystemLanguage::ChineseSimplified:
        return "zh_Hans";
    case SystemLanguage::ChineseTraditional:
        return "zh_Hant";
    // This is a word and not a language code, so code that looks up texts by language must expect
    // it.
    case SystemLanguage::Unknown:
        return "default";
    case SystemLanguage::Hindi:
        return "Hindi";
    }
    // Reached only by a value that matches no case, such as a number cast to the enum; it gets the
    // same answer as Unknown.
    return "default";
}

} // namespace game

HEXISLE_SEAM(game::DeviceInfo::State);
