/*
 * Compares each template that BoardArt generates, byte for byte, with its copy in the content
 * folder, so changing one without the other fails.
 */
#include "tools/boardart/BoardArt.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string ReadShipped(const std::string& relative) {
    // Binary mode keeps line endings intact; a file that cannot be opened reads as empty text.
    std::ifstream in(std::string(HEXISLE_SOURCE_DIR) + "/content/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BoardArt, TheShippedTemplatesAreWhatTheToolWrites) {
    for (const auto& file : tools::BoardArt::Files()) {
        EXPECT_EQ(ReadShipped(file.path), file.text)
            << file.path << " differs from the tool's output; remake it as tools/boardart/README.md says";
    }
}

} // namespace
