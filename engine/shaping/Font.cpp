/*
 * Builds the ordered lists of font faces that make up a font. A default list covers the scripts,
 * and a language or a given file moves its own face to the front of it. Only paths and face
 * indices are put together here; no font file is opened, so a missing one does not show at this
 * stage.
 */
#include "engine/shaping/Font.h"

#include <filesystem>

namespace engine {
namespace {

FontFace Noto(const char* file, int32_t index = 0) {
    // The CJK collection lies in the opentype folder and the other Noto files in truetype, so the
    // file name picks the folder.
    const bool otf = std::string_view(file).find("CJK") != std::string_view::npos;
    return {std::string("/usr/share/fonts/") + (otf ? "opentype/noto/" : "truetype/noto/") + file, index};
}
FontFace DejaVu() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};
}

// Faces of the CJK collection: JP 0, KR 1, SC 2, TC 3.
std::vector<FontFace> DefaultFaces(int32_t cjkIndex = 2) {
    // Order matters: an earlier face wins for characters that several faces have.
    return {Noto("NotoSans-Regular.ttf"),
            Noto("NotoSansArabic-Regular.ttf"),
            Noto("NotoSansHebrew-Regular.ttf"),
            Noto("NotoSansThai-Regular.ttf"),
            Noto("NotoSansDevanagari-Regular.ttf"),
            Noto("NotoSansCJK-Regular.ttc", cjkIndex),
            DejaVu()};
}

// Puts one face first and appends the defaults without repeating it. For Japanese, CJK face 0
// leads and the same face is skipped among the seven defaults, leaving seven in all.
std::vector<FontFace> Leading(FontFace first, int32_t cjkIndex = 2) {
    std::vector<FontFace> faces{std::move(first)};
    for (FontFace& f : DefaultFaces(cjkIndex))
        if (!(f == faces.front())) faces.push_back(std::move(f));
    return faces;
}

} // namespace

Font::Font(std::string name, std::vector<FontFace> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {}

std::string Font::SystemFontFolder() {
    return "/usr/share/fonts";
}

// The font is named after the file without folder or extension: "/a/Title.ttf" gives "Title".
std::shared_ptr<Font> Font::FromFile(const std::string& path, int32_t index) {
    return std::make_shared<Font>(std::filesystem::path(path).stem().string(), Leading({path, index}));
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view code) {
    if (code == "ar" || code == "fa")
        return std::make_shared<Font>("ar", Leading(Noto("NotoSansArabic-Regular.ttf")));
    if (code == "he") return std::make_shared<Font>("he", Leading(Noto("NotoSansHebrew-Regular.ttf")));
    if (code == "th") return std::make_shared<Font>("th", Leading(Noto("NotoSansThai-Regular.ttf")));
    if (code == "hi") return std::make_shared<Font>("hi", Leading(Noto("NotoSansDevanagari-Regular.ttf")));
    // The index is given twice, for the leading face and for the defaults. Without the second, the
    // defaults would add face 2 as well.
    if (code == "ja") return std::make_shared<Font>("ja", Leading(Noto("NotoSansCJK-Regular.ttc", 0), 0));
    if (code == "ko") return std::make_shared<Font>("ko", Leading(Noto("NotoSansCJK-Regular.ttc", 1), 1));
    if (code == "zh_cn" || code == "zh" || code == "zh-CN")
        return std::make_shared<Font>("zh_cn", Leading(Noto("NotoSansCJK-Regular.ttc", 2), 2));
    if (code == "zh_tw" || code == "zh-TW")
        return std::make_shared<Font>("zh_tw", Leading(Noto("NotoSansCJK-Regular.ttc", 3), 3));
    // Any other code gets the default chain under its own name, or "default" when the code is
    // empty.
    return std::make_shared<Font>(std::string(code.empty() ? "default" : code), DefaultFaces());
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>("default", DefaultFaces());
    return font;
}

} // namespace engine
