/*
 * Runs FileUtil against real files in the fixture's folder, with one PathUtil check at the end.
 * Results are mostly read back with plain streams or std::filesystem, so a mistake shared by a
 * FileUtil writer and its reader still shows. Failures are checked twice, by the return value and
 * by the text caught in a LogCapture. The last two FileUtil tests cover replacement of a file: one
 * kills a writing process midway, the other makes the write itself fail.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/util/FileUtil.h"
#include "game/framework/util/PathUtil.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using game::FileUtil;
namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
protected:
    // Joins with a plain slash. The expected log messages are built from the same strings, so the
    // spelling of the path must match what FileUtil logs.
    std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }
    // Binary mode keeps byte-order marks and line ends visible. A file that cannot be opened gives
    // an empty string, the same as an empty file.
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
    // Three kinds of line end in one text: the pair after x counts once, the lone carriage return
    // after y also ends a line, and z needs no line end to be a line.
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
    // ReadFile creates newdir before it finds the file missing, so the folder exists afterwards
    // although the read gave nothing.
    EXPECT_TRUE(FileUtil::ReadFile(Path("newdir/none.bin")).empty());
    EXPECT_TRUE(fs::is_directory(Path("newdir")));
    // One error each from ReadText, ReadTextAllLine and ReadFile; the resource reads come after
    // this count.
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
    // The fixture's folder stands for the persistent data folder here, which is why the former
    // content turns up in its Temp folder.
    EXPECT_EQ(Raw(Path("Temp/dst")), "old");
    EXPECT_FALSE(fs::exists(Path("src")));
    // With no file at the target there is nothing to set aside, and the move is a plain one.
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
    // The source now differs from the earlier copy, so the content of to/a tells whether the next
    // calls replaced it.
    std::ofstream(Path("from/a")) << "changed";
    testsupport::LogCapture log;
    // The existing to/a makes the copy incomplete, hence false, and the old "1" stays. The logged
    // paths carry a trailing slash that the arguments lack.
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
    // The subfolder goes as well as the file: only the folder d itself is left, and it is empty.
    FileUtil::DeleteAllFileInDirectory(Path("d"));
    EXPECT_TRUE(fs::is_directory(Path("d")));
    EXPECT_TRUE(fs::is_empty(Path("d")));
    FileUtil::DeleteDirectory(Path("d"));
    EXPECT_FALSE(fs::exists(Path("d")));
    // Capturing starts after the successful deletions, so the count of two covers just the missing
    // folder and the missing file.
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

namespace {

// Files of one generation: every byte is the generation's letter, so a torn file shows.
std::string Generation(int32_t g) { return std::string(size_t{1} << 20, static_cast<char>('a' + g % 2)); }

// A child process rewrites three files again and again, through each writer, and reports each
// finished generation through a pipe; it is killed as soon as a report arrives, while it writes the
// next one. Each file must hold a whole generation, the reported one or the next. A few rounds,
// so the kill lands at different points of the writes.
TEST_F(FileUtilTest, AKilledWriterLeavesEveryFileOldOrNew) {
    const std::string binary = Path("w.bin"), text = Path("w.txt"), saved = Path("saved");
    const std::string texts[2] = {Generation(0), Generation(1)};
    const std::vector<uint8_t> bytes[2] = {{texts[0].begin(), texts[0].end()}, {texts[1].begin(), texts[1].end()}};
    // Writes in a fixed order and stops at the first failure, so a generation counts as finished
    // only when all three files have it. Between reports the first file may already be one
    // generation ahead of the last.
    auto writeAll = [&](int32_t g) {
        return FileUtil::WriteFile(binary, bytes[g % 2]) && FileUtil::WriteText(text, texts[g % 2]) &&
               game::PrefsUtil::SaveFile(saved, texts[g % 2]);
    };
    // What each writer adds on its own: WriteText a byte-order mark, SaveFile the .txt ending of
    // the name.
    const struct {
        std::string path;
        std::string prefix;
    } files[] = {{binary, ""}, {text, "\xEF\xBB\xBF"}, {saved + ".txt", ""}};
    for (int32_t round = 1; round <= 4; ++round) {
        // Puts whole files in place before the fork, so there is valid old content from the start
        // of each round.
        ASSERT_TRUE(writeAll(0));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never return into the test framework, so it loops until killed or leaves
        // through _exit, which skips the parent's exit handlers and buffered output. Codes 2 and 3
        // tell a failed file write from a failed report.
        if (child == 0) {
            close(pipeFds[0]);
            for (int32_t g = 1;; ++g) {
                if (!writeAll(g)) _exit(2);
                if (write(pipeFds[1], &g, sizeof g) != sizeof g) _exit(3);
            }
        }
        // Without closing the parent's copy of the write end, read would wait forever if the child
        // died; now it returns 0 and the loop ends.
        close(pipeFds[1]);
        int32_t acknowledged = 0;
        int32_t got = 0;
        // Waits for as many reports as the round's number: round 3 reads 1, 2 and 3, then kills
        // the child during later work.
        while (acknowledged < round && read(pipeFds[0], &got, sizeof got) == sizeof got)
            acknowledged = got;
        kill(child, SIGKILL);
        int status = 0;
        // Returning from waitpid means the child is gone, so nothing changes the files while they
        // are compared.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << WEXITSTATUS(status);
        for (const auto& file : files) {
            const std::string content = Raw(file.path);
            // Letters alternate, so these two contents cover every generation: after report 3 they
            // are all b and all a. A child that got further still passes, while a shortened or
            // mixed file does not.
            const bool whole = content == file.prefix + Generation(acknowledged) ||
                               content == file.prefix + Generation(acknowledged + 1);
            EXPECT_TRUE(whole) << file.path << " holds " << content.size() << " bytes after generation "
                               << acknowledged << " in round " << round;
        }
    }
}

TEST_F(FileUtilTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(FileUtil::WriteFile(Path("keep.bin"), {'o', 'l', 'd'}));
    ASSERT_TRUE(FileUtil::WriteFile(Path("keep.bin"), {'n', 'e', 'w', '!'}));
    EXPECT_EQ(Raw(Path("keep.bin")), "new!");
    // Unlike ReadFile, WriteFile does not create a missing folder; it reports false.
    EXPECT_FALSE(FileUtil::WriteFile(Path("no/such/folder/x.bin"), {'x'}));
    // A folder in place of the file: the rename fails and the folder stays as it was.
    fs::create_directories(Path("dir.bin/inner"));
    EXPECT_FALSE(FileUtil::WriteFile(Path("dir.bin"), {'x'}));
    EXPECT_TRUE(fs::is_directory(Path("dir.bin/inner")));
    // Looks for leftover .part files directly in the fixture's folder, after both the successful
    // and the failed writes.
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

} // namespace
