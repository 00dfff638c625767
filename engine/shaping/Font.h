// Fonts as the UI uses them: a chain of font faces tried in order for each character, so one text
// can mix scripts. Each language has a built-in chain from the system's Noto and DejaVu fonts
// (its own script first: Arabic, Hebrew, Thai, Devanagari, the CJK face of that language).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
    std::string path;
    int32_t index = 0; // the face inside a collection (.ttc)
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

class Font {
public:
    Font(std::string name, std::vector<FontFace> faces);

    // The file's face first, then the default chain for characters it lacks.
    static std::shared_ptr<Font> FromFile(const std::string& path, int32_t index = 0);
    // The chain for a language code ("en", "ar", "th", "hi", "ja", "ko", "zh_cn", "zh_tw", ...).
    static std::shared_ptr<Font> ForLanguage(std::string_view code);
    // The chain for any language: Latin, Greek and Cyrillic first, then the other scripts.
    static const std::shared_ptr<Font>& Default();
    // Folder of the system fonts the chains use.
    static std::string SystemFontFolder();

    const std::string& name() const { return name_; }
    const std::vector<FontFace>& faces() const { return faces_; }

private:
    std::string name_;
    std::vector<FontFace> faces_;
};

} // namespace engine
