#include <csignal>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    engine::PrefsTestFolder folder_;
};

TEST_F(PlayerPrefsTest, SavedValuesOfEveryKindSurviveARestart) {
    PlayerPrefs::SetString("s", std::string("bytes\0with nul", 14));
    PlayerPrefs::SetInt("i", -7);
    PlayerPrefs::SetFloat("f", 2.5f);
    EXPECT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string("bytes\0with nul", 14));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::storePath(), folder_.path() + "/prefs.db");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostAtAnEndWithoutSave) {
    PlayerPrefs::SetString("kept", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("kept", "2");
    PlayerPrefs::SetString("lost", "x");
    folder_.Restart();
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "1");
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, OtherKindsAndAbsentKeysGiveTheDefault) {
    PlayerPrefs::SetInt("n", 3);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("n"));
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetString("a", "1");
    PlayerPrefs::SetString("b", "2");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    ASSERT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetString("b"), "2");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("c", "3");
    ASSERT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "3");
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideAndAFreshOneStarted) {
    const std::string garbage(8192, 'x');
    {
        std::ofstream out(folder_.path() + "/prefs.db", std::ios::binary);
        out << garbage;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("moved it to"));
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, garbage);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderFailsTheSaveWithAnErrorAndKeepsTheValues) {
    engine::Seam<PlayerPrefs::State>::Reset();
    engine::Application::SetPersistentDataPath("/proc/hexisle-no-such-folder");
    testsupport::LogCapture log;
    PlayerPrefs::SetString("k", "v");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_GE(log.Errors(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

// A child process saves values one by one and reports each finished Save through a pipe; it is
// killed in the middle of its writes. Every value it reported must read back, from an intact store.
TEST_F(PlayerPrefsTest, AKilledProcessKeepsEverySavedValue) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        engine::Seam<PlayerPrefs::State>::Reset();
        for (int32_t i = 0;; ++i) {
            PlayerPrefs::SetString("key" + std::to_string(i),
                                   std::string(512, static_cast<char>('a' + i % 26)));
            PlayerPrefs::SetInt("last", i);
            if (!PlayerPrefs::Save()) _exit(2);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    close(pipeFds[1]);
    int32_t acknowledged = -1;
    int32_t got = 0;
    while (acknowledged < 40 && read(pipeFds[0], &got, sizeof got) == sizeof got)
        acknowledged = got;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << WEXITSTATUS(status);
    ASSERT_GE(acknowledged, 40);

    testsupport::LogCapture log;
    folder_.Restart();
    EXPECT_GE(PlayerPrefs::GetInt("last", -1), acknowledged);
    for (int32_t i = 0; i <= acknowledged; ++i)
        EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(i)),
                  std::string(512, static_cast<char>('a' + i % 26)));
    EXPECT_EQ(log.Errors(), 0);
}

} // namespace
