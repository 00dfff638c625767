// What the launch's warm-up reads from a screen template: the pictures of its own bundle, each
// once, and every text that shows something, bound to a key or not, at its largest size.
#include "game/shell/launch/FirstScreenWarmUp.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using game::FirstScreenWarmUp;
using json = nlohmann::json;

// Builds one template object in the shape the reader walks: a name, an array of components and an
// array of children, empty unless given.
json Object(const std::string& name, json components, json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

TEST(FirstScreenWarmUpTest, PicturesAreTheTemplatesOwnFilesEachOnce) {
    const json image1 = {{"type", "Image"}, {"fields", {{"sprite", "icon_home.png"}}}};
    // Here the file name sits one level deeper, under "texture", beside a border of numbers that
    // must be ignored.
    const json image2 = {{"type", "Image"}, {"fields", {{"sprite", {{"texture", "panel.png"}, {"border", {1, 1, 1, 1}}}}}}};
    // Has the built-in prefix and no .png ending, so it must not be listed.
    const json builtin = {{"type", "Image"}, {"fields", {{"sprite", "builtin:panel"}}}};
    // Repeats the first picture in another object, and adds a string without the ending that must
    // not count as a file.
    const json again = {{"type", "Image"}, {"fields", {{"sprite", "icon_home.png"}, {"name", "not a picture"}}}};
    const json root = Object("Root", {image1}, {Object("A", {image2, builtin}), Object("B", {again})});
    std::vector<std::string> names = FirstScreenWarmUp::PictureNames(root);
    // Names come in the order of the walk, which reaches "children" before "components" because
    // the JSON library sorts its keys. Sorting here keeps the test free of that order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"icon_home.png", "panel.png"}));
    // An empty template gives an empty list and no error.
    EXPECT_TRUE(FirstScreenWarmUp::PictureNames(json::object()).empty());
}

TEST(FirstScreenWarmUpTest, TextsKeepTheirKeyFontAndLargestSize) {
    // Best fit is on, and fontSize 76 differs from the upper limit 70, so the result shows which
    // of the two was read.
    const json title = {{"type", "Text"},
                        {"fields",
                         {{"text", "Level 1"},
                          {"font", "en"},
                          {"fontSize", 76},
                          {"resizeTextForBestFit", true},
                          {"resizeTextMinSize", 38},
                          {"resizeTextMaxSize", 70}}}};
    // Has no binding, font or best fit, so it must keep its own words and its plain fontSize.
    const json count = {{"type", "Text"}, {"fields", {{"text", "0"}, {"fontSize", 60}}}};
    // Neither words nor a binding: the one text here that must be left out.
    const json empty = {{"type", "Text"}, {"fields", {{"text", ""}, {"fontSize", 44}}}};
    const json label = {{"type", "Text"}, {"fields", {{"text", ""}, {"fontSize", 34}, {"font", "en"}}}};
    // Bound by path from the root, with the values of a formatted text; and bound on its own object.
    const json titleBind = {{"type", "LocalizationBind"},
                            {"fields",
                             {{"LocalizationKey", "common_level_with_value"},
                              {"IsNeedFormat", true},
                              {"FormatValues", {"1"}},
                              {"TmpUGUI", "Panel/Title"}}}};
    // Names no target path, so it has to bind the text beside it on Undo. IsStayFont keeps that
    // text from taking the language's font.
    const json ownBind = {{"type", "LocalizationBind"}, {"fields", {{"LocalizationKey", "game_undo"}, {"IsStayFont", true}}}};
    // The title's binding sits on the root, away from its text, so the two can only be matched
    // through the path "Panel/Title".
    const json root = Object("GamePanel", {titleBind},
                             {Object("Panel", json::array(),
                                     {Object("Title", {title}), Object("Count", {count}), Object("Tip", {empty}),
                                      Object("Undo", {label, ownBind})})});

    const std::vector<FirstScreenWarmUp::TextUse> texts = FirstScreenWarmUp::Texts(root);
    // Four texts go in and three come out.
    ASSERT_EQ(texts.size(), 3u);
    // By the path of their objects: Count, Title, Undo; the empty tip shows nothing.
    EXPECT_EQ(texts[0].key, "");
    EXPECT_EQ(texts[0].words, "0");
    EXPECT_EQ(texts[0].fontSize, 60);
    EXPECT_FALSE(texts[0].languageFont);
    EXPECT_EQ(texts[1].key, "common_level_with_value");
    // "Level 1" from the template is gone; what remains is the format value with its leading
    // space, to be drawn after the key's text.
    EXPECT_EQ(texts[1].words, " 1");
    EXPECT_EQ(texts[1].fontSize, 70);
    EXPECT_EQ(texts[1].font, "en");
    // The binding has no IsStayFont, so the language's font is chosen even though the text names
    // "en".
    EXPECT_TRUE(texts[1].languageFont);
    EXPECT_EQ(texts[2].key, "game_undo");
    // Empty words do not drop this text, because its key alone gives it something to show.
    EXPECT_EQ(texts[2].words, "");
    EXPECT_EQ(texts[2].fontSize, 34);
    EXPECT_FALSE(texts[2].languageFont);
}

} // namespace
