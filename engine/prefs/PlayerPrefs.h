// The persistent key-value store: string, int and float values by key, held in memory and written
// by Save() in one SQLite transaction (WAL, synchronous FULL) to "prefs.db" in the persistent data
// folder. A crash loses at most what was not saved. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    // The default when the key is absent or holds another kind of value.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every change since the last Save in one transaction. False, with an error line and
    // the changes kept for the next Save, when the store cannot be written.
    static bool Save();

    // How long the first open of the store waits for another process that holds it (10 s unless
    // set before the store's first use). A store still held after that is run without its rows.
    static void SetFirstOpenWait(int milliseconds);

    // The store file; the store is opened on first use and kept for the run.
    static std::string storePath();

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<engine::PlayerPrefs::State>::Reset().
    struct State;
};

} // namespace engine
