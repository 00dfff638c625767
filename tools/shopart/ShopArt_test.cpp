/*
 * Checks that the shipped shop templates and pictures still match what ShopArt makes now. One test
 * compares the files under content/ with the generated ones; the other works on the generated data
 * alone, walking the JSON of each template and looking up the sprites it names among the picture
 * paths.
 */
#include "tools/shopart/ShopArt.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

namespace fs = std::filesystem;

TEST(ShopArtTest, TheShippedTemplatesAndPicturesAreWhatTheToolWritesByteForByte) {
    const std::vector<std::string> differing =
        UiFilesDifferingFrom(std::string(HEXISLE_SOURCE_DIR) + "/content", ShopArt::Templates(), ShopArt::Pictures());
    // The message after << is built only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(differing.empty()) << differing.size() << " files differ from the tool's output, the first "
                                   << differing.front() << "; remake them as tools/shopart/README.md says";
}

// Every picture a template names ships in the template's own bundle.
TEST(ShopArtTest, EveryPictureATemplateNamesShipsBesideIt) {
    std::set<std::string> pictures;
    for (const ShopArtPicture& p : ShopArt::Pictures()) pictures.insert(p.path);
    for (const ShopArtText& t : ShopArt::Templates()) {
        const std::string folder = fs::path(t.path).parent_path().string();
        const nlohmann::json json = nlohmann::json::parse(t.text);
        // An explicit stack replaces recursion; its pointers stay valid because json is const and
        // outlives the loop.
        std::vector<const nlohmann::json*> stack{&json};
        while (!stack.empty()) {
            const nlohmann::json* node = stack.back();
            stack.pop_back();
            if (node->is_object()) {
                if (node->contains("sprite")) {
                    const nlohmann::json& sprite = (*node)["sprite"];
                    // A sprite is either a plain file name or an object that holds the name under
                    // "texture"; builtin: names need no file.
                    const std::string name = sprite.is_object() ? sprite["texture"].get<std::string>() : sprite.get<std::string>();
                    if (name.rfind("builtin:", 0) != 0) {
                        EXPECT_TRUE(pictures.contains(folder + "/" + name)) << t.path << " names " << name;
                    }
                }
                for (const auto& [k, v] : node->items()) stack.push_back(&v);
            } else if (node->is_array()) {
                for (const auto& v : *node) stack.push_back(&v);
            }
        }
    }
}

} // namespace
} // namespace tools
