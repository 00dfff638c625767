#include "tools/winart/WinArt.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(WinArtTest, TheShippedTemplatesAndPicturesAreWhatTheToolWritesByteForByte) {
    const fs::path out = fs::temp_directory_path() / ("hexisle-winart-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string error;
    ASSERT_TRUE(WinArt::WriteAll(out.string(), error)) << error;
    std::vector<std::string> paths;
    for (const WinArtText& t : WinArt::Templates()) paths.push_back(t.path);
    for (const WinArtPicture& p : WinArt::Pictures()) paths.push_back(p.path);
    for (const std::string& relative : paths) {
        const std::string shipped = ReadBytes(fs::path(HEXISLE_SOURCE_DIR) / "content" / relative);
        EXPECT_FALSE(shipped.empty()) << relative;
        EXPECT_TRUE(shipped == ReadBytes(out / relative))
            << relative << " differs from the tool's output; remake it as tools/winart/README.md says";
    }
    fs::remove_all(out);
}

} // namespace
} // namespace tools
