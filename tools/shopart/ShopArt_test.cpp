#include "tools/shopart/ShopArt.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ShopArtTest, TheShippedTemplatesAndPicturesAreWhatTheToolWritesByteForByte) {
    const fs::path out = fs::temp_directory_path() / ("hexisle-shopart-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string error;
    ASSERT_TRUE(ShopArt::WriteAll(out.string(), error)) << error;
    std::vector<std::string> paths;
    for (const ShopArtText& t : ShopArt::Templates()) paths.push_back(t.path);
    for (const ShopArtPicture& p : ShopArt::Pictures()) paths.push_back(p.path);
    for (const std::string& relative : paths) {
        const std::string shipped = ReadBytes(fs::path(HEXISLE_SOURCE_DIR) / "content" / relative);
        EXPECT_FALSE(shipped.empty()) << relative;
        EXPECT_TRUE(shipped == ReadBytes(out / relative))
            << relative << " differs from the tool's output; remake it as tools/shopart/README.md says";
    }
    fs::remove_all(out);
}

// Every picture a template names ships in the template's own bundle.
TEST(ShopArtTest, EveryPictureATemplateNamesShipsBesideIt) {
    std::set<std::string> pictures;
    for (const ShopArtPicture& p : ShopArt::Pictures()) pictures.insert(p.path);
    for (const ShopArtText& t : ShopArt::Templates()) {
        const std::string folder = fs::path(t.path).parent_path().string();
        const nlohmann::json json = nlohmann::json::parse(t.text);
        std::vector<const nlohmann::json*> stack{&json};
        while (!stack.empty()) {
            const nlohmann::json* node = stack.back();
            stack.pop_back();
            if (node->is_object()) {
                if (node->contains("sprite")) {
                    const nlohmann::json& sprite = (*node)["sprite"];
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
