// SetString + Save of 1,000 values of 1 KiB through PrefsUtil (scrambled, Base64, one SQLite
// transaction), and GetString of them, against raw SQLite doing the same writes and reads.
// Compare the pairs: PrefsWrite / RawSqliteWrite and PrefsRead / RawSqliteRead.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/save/PrefsUtil.h"

namespace {

constexpr int kValues = 1000;
constexpr size_t kValueBytes = 1024;

// The strings live until the program ends, so statements can bind their bytes without a copy.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kValues; ++i)
            k.push_back("bench_key_" + std::to_string(i));
        return k;
    }();
    return keys;
}

std::vector<std::string> Values(int round) {
    std::vector<std::string> values;
    for (int i = 0; i < kValues; ++i) {
        std::string v(kValueBytes, 'a');
        // Each round shifts every letter by one, so a value differs from the one written the round
        // before. For i = 2, j = 3 and round 1 the sum is 14 + 39 + 1 = 54, and 54 % 26 = 2 gives
        // 'c'.
        for (size_t j = 0; j < v.size(); ++j)
            v[j] = static_cast<char>('a' + (i * 7 + j * 13 + round) % 26);
        values.push_back(std::move(v));
    }
    return values;
}

void Exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

sqlite3* OpenRaw(const std::string& folder) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + "/raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec(db, "PRAGMA journal_mode=WAL");
    // In WAL mode, FULL syncs the log at each commit, so the write benchmark includes the cost of
    // reaching the disk.
    Exec(db, "PRAGMA synchronous=FULL");
    // WITHOUT ROWID stores the rows in the key's own tree, so a lookup takes one search instead of
    // an index search and then a table search. The value column has no type and keeps blobs as
    // they are.
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    return db;
}

void RawWrite(sqlite3* db, const std::vector<std::string>& values) {
    sqlite3_stmt* stmt = nullptr;
    // One transaction around all the inserts means one synced commit instead of 1,000.
    Exec(db, "BEGIN IMMEDIATE");
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &stmt, nullptr);
    for (int i = 0; i < kValues; ++i) {
        // A statement that has been stepped must be reset before it takes new bindings; on the
        // first pass this does nothing.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, Keys()[i].data(), static_cast<int>(Keys()[i].size()), SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite keep the pointer and not copy, so the values must stay
        // unchanged until the statement is bound again or finalized.
        sqlite3_bind_blob(stmt, 2, values[i].data(), static_cast<int>(values[i].size()), SQLITE_STATIC);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    Exec(db, "COMMIT");
}

// Each round opens a fresh store, writes 1,000 values, saves and closes it.
void PrefsWrite(benchmark::State& state) {
    engine::PrefsTestFolder folder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto values = Values(++round);
        // On the first round there is no file yet, and remove just returns false.
        std::filesystem::remove(folder.path() + "/prefs.db");
        state.ResumeTiming();
        for (int i = 0; i < kValues; ++i)
            game::PrefsUtil::SetString(Keys()[i], values[i]);
        benchmark::DoNotOptimize(game::PrefsUtil::Save());
        // Drops the store's state inside the timed part, just as the raw benchmark times its
        // close.
        engine::Seam<engine::PlayerPrefs::State>::Reset();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void RawSqliteWrite(benchmark::State& state) {
    engine::PrefsTestFolder folder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto values = Values(++round);
        // Removing the main file is enough: closing the last connection folds the WAL into it and
        // deletes the log.
        std::filesystem::remove(folder.path() + "/raw.db");
        state.ResumeTiming();
        sqlite3* db = OpenRaw(folder.path());
        RawWrite(db, values);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void PrefsRead(benchmark::State& state) {
    engine::PrefsTestFolder folder;
    // Filled once, before timing. The state is not reset afterwards, so the reads use the store
    // that did the writing, not a reopened one.
    const auto values = Values(1);
    for (int i = 0; i < kValues; ++i)
        game::PrefsUtil::SetString(Keys()[i], values[i]);
    game::PrefsUtil::Save();
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i)
            benchmark::DoNotOptimize(game::PrefsUtil::GetString(Keys()[i], ""));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void RawSqliteRead(benchmark::State& state) {
    engine::PrefsTestFolder folder;
    sqlite3* db = OpenRaw(folder.path());
    // The temporary values last until this call returns, and RawWrite finalizes its statement
    // before that, so no binding outlives them.
    RawWrite(db, Values(1));
    sqlite3_stmt* stmt = nullptr;
    // Prepared once and reused, which keeps parsing the SQL out of the timed reads.
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, Keys()[i].data(), static_cast<int>(Keys()[i].size()), SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
                // The copy is made at once because the blob pointer is valid only until the
                // statement is stepped, reset or finalized.
                benchmark::DoNotOptimize(
                    std::string(blob, static_cast<size_t>(sqlite3_column_bytes(stmt, 0))));
            }
        }
    }
    // Has to come before the close: sqlite3_close refuses with SQLITE_BUSY while a statement is
    // still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kValues);
}

BENCHMARK(PrefsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PrefsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteRead)->Unit(benchmark::kMillisecond);

} // namespace

// Written out in place of BENCHMARK_MAIN so that the log level is set before any benchmark runs.
int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    // An unknown flag ends the program with 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
