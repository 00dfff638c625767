/*
 * Holds the source tree's content folder to what WinArt generates, so changing either alone fails.
 */
#include "tools/winart/WinArt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(WinArtTest, TheShippedTemplatesAndPicturesAreWhatTheToolWritesByteForByte) {
    const std::vector<std::string> differing =
        UiFilesDifferingFrom(std::string(HEXISLE_SOURCE_DIR) + "/content", WinArt::Templates(), WinArt::Pictures());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(differing.empty()) << differing.size() << " files differ from the tool's output, the first "
                                   << differing.front() << "; remake them as tools/winart/README.md says";
}

} // namespace
} // namespace tools
