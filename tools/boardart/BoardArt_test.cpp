#include "tools/boardart/BoardArt.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(HEXISLE_SOURCE_DIR) + "/content/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BoardArt, TheShippedTemplatesAreWhatTheToolWrites) {
    for (const auto& file : tools::BoardArt::Files()) {
        const std::string shipped = ReadShipped(file.path);
        // Only the first differing line is shown: a template is thousands of lines long.
        size_t at = 0;
        while (at < shipped.size() && at < file.text.size() && shipped[at] == file.text[at]) ++at;
        const size_t line = static_cast<size_t>(std::count(shipped.begin(), shipped.begin() + static_cast<long>(at), '\n')) + 1;
        EXPECT_TRUE(shipped == file.text)
            << file.path << " differs from the tool's output from line " << line
            << "; remake it as tools/boardart/README.md says";
    }
}

} // namespace
