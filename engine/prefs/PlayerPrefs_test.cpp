/*
 * Drives the preference store through its public calls against a real database file, with
 * Restart() standing for the start of a new run. The harder cases damage the file, hold or edit it
 * through a second SQLite connection, or kill a process while it writes. Values are served from
 * memory between calls, so a check that something reached the disk has to come after a Restart().
 * Changes made to the file from outside must come before the first call that opens the store,
 * because rows are loaded at the open.
 */
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <limits>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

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
    // The explicit length of 14 keeps the nul and the eight characters after it; built from the
    // literal alone, the string would end at "bytes".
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
    // An int is not converted to the kind asked for: the typed lookup fails and the default comes
    // back, although HasKey still finds the key.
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
    // DeleteAll forgets the pending keys and sets a flag, so the next Save empties the table and
    // then writes "c", both in one transaction.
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
    // This is the first use of the store, so a plain query sets off the open, the move and the
    // single error line.
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("moved it to"));
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        const std::string name = entry.path().filename().string();
        // The new name ends in a time stamp, so the file is looked up by its prefix. A write-ahead
        // log moved along with it would share that prefix and is skipped.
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
    // A store fixes its path when it is built, so the state is dropped before the folder changes.
    engine::Seam<PlayerPrefs::State>::Reset();
    engine::Application::SetPersistentDataPath("/proc/hexisle-no-such-folder");
    testsupport::LogCapture log;
    PlayerPrefs::SetString("k", "v");
    EXPECT_FALSE(PlayerPrefs::Save());
    // One error comes from the failed open and one from the Save that finds no open store.
    EXPECT_GE(log.Errors(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

// A second connection, as another process would hold it: exclusive locking keeps every other
// connection from even reading the file until it closes.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    }
    ~OtherConnection() { Close(); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    void Exec(const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // The message is allocated by SQLite and must be freed by the caller; it is null on
        // success, which sqlite3_free accepts.
        sqlite3_free(error);
    }
    // The store uses a write-ahead log, where BEGIN EXCLUSIVE alone still lets others read. The
    // locking mode, set before this connection first touches the file, is what shuts them out.
    void HoldExclusive() { Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;"); }
    void Close() {
        if (db_ != nullptr) sqlite3_close(db_);
        // Clearing the handle lets a test close early to release the lock and leaves the
        // destructor nothing to close twice.
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

bool AnyFileStartsWith(const std::string& folder, const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

// A store held by another process at start: the run starts without its rows, so once the store
// is free every stored row wins over the run's writes and deletions; keys the store did not hold
// are written.
TEST_F(PlayerPrefsTest, ALockedStoreIsNeverMovedAsideAndNeverWrittenOverWhereTheRunCouldNotRead) {
    PlayerPrefs::SetInt("progress", 42);
    PlayerPrefs::SetString("both", "stored");
    PlayerPrefs::SetInt("gone", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    // The wait is read when the store is built, so it must be set before the first use; 50 ms
    // spares the test the default of 10 s.
    PlayerPrefs::SetFirstOpenWait(50);

    OtherConnection other(folder_.path() + "/prefs.db");
    other.HoldExclusive();
    testsupport::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("progress", -1), -1) << "nothing could be read";
    PlayerPrefs::SetString("both", "run");
    PlayerPrefs::SetInt("late", 7);
    // The run has no value for this key, but the deletion is still recorded as pending, because a
    // locked store may hold the row.
    PlayerPrefs::DeleteKey("gone");
    EXPECT_EQ(log.CountContaining("locked"), 1);
    EXPECT_FALSE(AnyFileStartsWith(folder_.path(), "prefs.db.corrupt-"));
    // This retry waits up to the store's fixed 2000 ms, not the 50 ms set above, and adds no line
    // about the lock because the state was already Locked.
    EXPECT_FALSE(PlayerPrefs::Save()) << "the store is still held";
    EXPECT_FALSE(AnyFileStartsWith(folder_.path(), "prefs.db.corrupt-"));
    EXPECT_EQ(log.CountContaining("locked"), 1) << "one error line for the lock";

    other.Close();
    // The open succeeds now and loads three rows. The pending changes to "both" and "gone" are
    // dropped in favour of them, which leaves "late" as the one row to write.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 42) << "the stored rows join the run once it opens";
    EXPECT_EQ(PlayerPrefs::GetString("both"), "stored");
    // Later writes of those rows are passed over for the rest of the run.
    PlayerPrefs::SetString("both", "later");
    // This key was not among the rows loaded, so it stays writable: 7 went to disk in the Save
    // above and 8 replaces it.
    PlayerPrefs::SetInt("late", 8);
    EXPECT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 42);
    EXPECT_EQ(PlayerPrefs::GetString("both"), "stored");
    EXPECT_EQ(PlayerPrefs::GetInt("gone"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 8);
    EXPECT_FALSE(AnyFileStartsWith(folder_.path(), "prefs.db.corrupt-"));
}

TEST_F(PlayerPrefsTest, EveryFloatReadsBackBitForBit) {
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -0.0f, 0.0f,
                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                           -1.0e-30f, 0.1f};
    for (size_t i = 0; i < std::size(cases); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), cases[i]);
    PlayerPrefs::SetInt("after", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("later", 6);
    ASSERT_TRUE(PlayerPrefs::Save()) << "a NaN saved once must not block later saves";
    folder_.Restart();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // NaN is unequal to itself and -0 equals 0 under ==, so the bits are compared. The default
        // of 9 matches no case, so a missing key would fail too.
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 9.0f)),
                  std::bit_cast<uint32_t>(cases[i]))
            << "case " << i;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 6);
}

TEST_F(PlayerPrefsTest, AFloatStoredAsARealNumberStillReads) {
    // Saving any value first creates the table that the second connection inserts into.
    PlayerPrefs::SetInt("make", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    {
        OtherConnection other(folder_.path() + "/prefs.db");
        // Kind 2 is Float. The value is stored as a real number, so it is converted as a number;
        // an integer in this column would be taken as a bit pattern.
        other.Exec("INSERT INTO prefs(key, kind, value) VALUES('old', 2, 2.5)");
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("old"), 2.5f);
}

TEST_F(PlayerPrefsTest, ARowTheStoreRefusesIsNamedAndDoesNotBlockTheOthers) {
    PlayerPrefs::SetInt("make", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    folder_.Restart();
    {
        OtherConnection other(folder_.path() + "/prefs.db");
        // RAISE(ABORT) fails the one statement with a constraint error and leaves the transaction
        // open, which the store treats as a refused row. An error that ended the transaction would
        // fail the whole Save.
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    testsupport::LogCapture log;
    // Pending keys are written in sorted order, so the refused "bad" falls between "a" and "z",
    // and "z" shows that writing went on after it.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("bad", 2);
    PlayerPrefs::SetInt("z", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.CountContaining("bad"), 1);
    PlayerPrefs::SetInt("c", 4);
    // False does not mean that nothing was written: "c" is committed by this call, as the check
    // after the restart shows.
    EXPECT_FALSE(PlayerPrefs::Save()) << "the refused row is still pending";
    folder_.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("z"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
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
        // The store is first used after this point, so the child opens its own connection; an
        // SQLite connection must not be carried across a fork.
        engine::Seam<PlayerPrefs::State>::Reset();
        for (int32_t i = 0;; ++i) {
            PlayerPrefs::SetString("key" + std::to_string(i),
                                   std::string(512, static_cast<char>('a' + i % 26)));
            PlayerPrefs::SetInt("last", i);
            // The exit codes tell a failed Save (2) from a failed report (3) in the parent's
            // message. _exit also keeps the child from running the test program's teardown and
            // exit handlers.
            if (!PlayerPrefs::Save()) _exit(2);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // With its own write end still open, the parent's read would never see end of file if the
    // child stopped early.
    close(pipeFds[1]);
    int32_t acknowledged = -1;
    int32_t got = 0;
    // Numbers arrive in rising order from 0, so the last one read covers all before it; reaching
    // 40 means 41 finished saves.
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
    // The child goes on saving until the kill lands, so the store may be ahead of the last number
    // read.
    EXPECT_GE(PlayerPrefs::GetInt("last", -1), acknowledged);
    for (int32_t i = 0; i <= acknowledged; ++i)
        EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(i)),
                  std::string(512, static_cast<char>('a' + i % 26)));
    // A damaged store would have been moved aside with an error line at the open.
    EXPECT_EQ(log.Errors(), 0);
}

} // namespace
