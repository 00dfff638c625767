#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/util/FileUtil.h"
#include "game/framework/util/PathUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using game::FileUtil;
namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }
    static std::string Raw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::PrefsTestFolder folder_;
};

TEST_F(FileUtilTest, TextsAndLinesRoundTrip) {
    ASSERT_TRUE(FileUtil::WriteText(Path("a.txt"), "h\xC3\xA9llo"));
    EXPECT_EQ(Raw(Path("a.txt")), "\xEF\xBB\xBFh\xC3\xA9llo");
    EXPECT_EQ(FileUtil::ReadText(Path("a.txt")), "h\xC3\xA9llo");
    ASSERT_TRUE(FileUtil::WriteTextAllLine(Path("l.txt"), {"one", "", "three"}));
    EXPECT_EQ(Raw(Path("l.txt")), "one\n\nthree\n");
    EXPECT_EQ(FileUtil::ReadTextAllLine(Path("l.txt")), (std::vector<std::string>{"one", "", "three"}));
    std::ofstream(Path("crlf.txt"), std::ios::binary) << "x\r\ny\rz";
    EXPECT_EQ(FileUtil::ReadTextAllLine(Path("crlf.txt")), (std::vector<std::string>{"x", "y", "z"}));
    ASSERT_TRUE(FileUtil::WriteFile(Path("b.bin"), {0, 1, 255}));
    EXPECT_EQ(FileUtil::ReadFile(Path("b.bin")), (std::vector<uint8_t>{0, 1, 255}));
}

TEST_F(FileUtilTest, MissingFilesLogAndGiveEmptyResults) {
    testsupport::LogCapture log;
    EXPECT_EQ(FileUtil::ReadText(Path("none.txt")), "");
    EXPECT_FALSE(FileUtil::ReadTextAllLine(Path("none.txt")).has_value());
    EXPECT_TRUE(log.Contains("[UtilModule]: The path of file isn't exist: " + Path("none.txt") + "."));
    EXPECT_TRUE(FileUtil::ReadFile(Path("newdir/none.bin")).empty());
    EXPECT_TRUE(fs::is_directory(Path("newdir")));
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_FALSE(FileUtil::LoadText("no/such/asset").has_value());
    EXPECT_TRUE(log.Contains("The path of file isn't exist: Resources/no/such/asset."));
    EXPECT_EQ(FileUtil::ReadTextFromResources("no/such/asset"), "");
    EXPECT_TRUE(log.Contains("[fio]:ReadTextFromResources: no/such/asset not exist."));
}

TEST_F(FileUtilTest, MoveOntoAnExistingTargetKeepsItsFormerContentInTemp) {
    ASSERT_TRUE(FileUtil::WriteFile(Path("src"), {'n', 'e', 'w'}));
    ASSERT_TRUE(FileUtil::WriteFile(Path("dst"), {'o', 'l', 'd'}));
    EXPECT_TRUE(FileUtil::MoveFile(Path("src"), Path("dst")));
    EXPECT_EQ(Raw(Path("dst")), "new");
    EXPECT_EQ(Raw(Path("Temp/dst")), "old");
    EXPECT_FALSE(fs::exists(Path("src")));
    ASSERT_TRUE(FileUtil::WriteFile(Path("src2"), {'x'}));
    EXPECT_TRUE(FileUtil::MoveFile(Path("src2"), Path("fresh")));
    EXPECT_EQ(Raw(Path("fresh")), "x");
    testsupport::LogCapture log;
    EXPECT_FALSE(FileUtil::MoveFile(Path("gone"), Path("fresh")));
    EXPECT_TRUE(log.Contains("The file you want to move is not exist. path: " + Path("gone") + "."));
}

TEST_F(FileUtilTest, CopyDirectoryRecursesAndRespectsOverride) {
    fs::create_directories(Path("from/sub"));
    std::ofstream(Path("from/a")) << "1";
    std::ofstream(Path("from/sub/b")) << "2";
    EXPECT_TRUE(FileUtil::CopyDirectory(Path("from"), Path("to"), false));
    EXPECT_EQ(Raw(Path("to/sub/b")), "2");
    std::ofstream(Path("from/a")) << "changed";
    testsupport::LogCapture log;
    EXPECT_FALSE(FileUtil::CopyDirectory(Path("from"), Path("to"), false));
    EXPECT_TRUE(log.Contains("Move directory failed, source path: " + Path("from") +
                             "/; target path: " + Path("to") + "/; error: "));
    EXPECT_EQ(Raw(Path("to/a")), "1");
    EXPECT_TRUE(FileUtil::CopyDirectory(Path("from"), Path("to"), true));
    EXPECT_EQ(Raw(Path("to/a")), "changed");
    EXPECT_FALSE(FileUtil::CopyDirectory(Path("nowhere"), Path("to"), true));
    EXPECT_TRUE(log.Contains("The directory you want to move is not exist. path: " + Path("nowhere") + "/."));
}

TEST_F(FileUtilTest, DeletionsWarnOnMissingPaths) {
    fs::create_directories(Path("d/sub"));
    std::ofstream(Path("d/f")) << "1";
    FileUtil::DeleteAllFileInDirectory(Path("d"));
    EXPECT_TRUE(fs::is_directory(Path("d")));
    EXPECT_TRUE(fs::is_empty(Path("d")));
    FileUtil::DeleteDirectory(Path("d"));
    EXPECT_FALSE(fs::exists(Path("d")));
    testsupport::LogCapture log;
    FileUtil::DeleteDirectory(Path("d"));
    FileUtil::DeleteFile(Path("x"));
    EXPECT_TRUE(
        log.Contains("[FileUtil]: The directory you want to delete is not exist. path: " + Path("d") + "."));
    EXPECT_TRUE(
        log.Contains("[FileUtil]: The file you want to delete is not exist. path: " + Path("x") + "."));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(PathUtilTest, ProjectPathDropsTheAssetsFolder) {
    EXPECT_EQ(game::PathUtil::ProjectPathOf("/p/Assets"), "/p/");
    EXPECT_EQ(game::PathUtil::DataPath().find('\\'), std::string::npos);
}

} // namespace
