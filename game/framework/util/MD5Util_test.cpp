/*
 * Feeds the same three bytes to MD5Util as text, array, file and stream and expects one digest
 * from all four. A second test passes empty, null and missing input and expects a logged error
 * instead of a result.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/util/FileUtil.h"
#include "game/framework/util/MD5Util.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using game::MD5Util;

TEST(MD5UtilTest, DigestsTextsBytesFilesAndStreams) {
    EXPECT_EQ(MD5Util::GetStringMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::vector<uint8_t> bytes{'a', 'b', 'c'};
    EXPECT_EQ(MD5Util::GetBytesMD5(&bytes), "900150983cd24fb0d6963f7d28e17f72");
    engine::PrefsTestFolder folder;
    ASSERT_TRUE(game::FileUtil::WriteFile(folder.path() + "/f", bytes));
    EXPECT_EQ(MD5Util::GetFileMD5(folder.path() + "/f"), "900150983cd24fb0d6963f7d28e17f72");
    std::istringstream stream("xxabc");
    // Skips the two x characters, so the digest matches only if reading starts at the current
    // position.
    stream.seekg(2);
    EXPECT_EQ(MD5Util::GetFileMD5(&stream), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5UtilTest, BadInputLogsAndGivesNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(MD5Util::GetStringMD5("").has_value());
    EXPECT_FALSE(MD5Util::GetBytesMD5(nullptr).has_value());
    EXPECT_FALSE(MD5Util::GetFileMD5(std::string_view{}).has_value());
    EXPECT_FALSE(MD5Util::GetFileMD5("/no/such/file").has_value());
    // The cast picks the stream overload rather than the one taking a path.
    EXPECT_FALSE(MD5Util::GetFileMD5(static_cast<std::istream*>(nullptr)).has_value());
    // One error for each of the five refused calls.
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_TRUE(log.Contains(
        "[MD5Util]: [Generator MD5]    The string you want to calculate can not be null or empty."));
    EXPECT_TRUE(log.Contains("[Generator MD5]   The file you want to calculate does not exist."));
}

} // namespace
