#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// How long the first open waits for a store another process holds: at start a held store costs
// the run every stored row, so it is waited for longer than a later step.
constexpr int kFirstOpenWaitMs = 10000;

enum class Kind : int32_t { String = 0, Int = 1, Float = 2 };
using Value = std::variant<std::string, int32_t, float>;

std::string DbError(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "cannot open";
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

class Store {
public:
    explicit Store(int firstOpenWaitMs)
        : path_((std::filesystem::path(Application::persistentDataPath()) / "prefs.db").string()) {
        OpenOrRecover(firstOpenWaitMs);
    }
    ~Store() { Close(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& path() const { return path_; }

    const Value* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    void Set(std::string_view key, Value value) {
        if (Unread(key)) return;
        auto it = values_.find(key);
        if (it == values_.end()) {
            values_.emplace(std::string(key), std::move(value));
        } else if (!SameValue(it->second, value)) {
            it->second = std::move(value);
        } else {
            return;
        }
        MarkDirty(key);
    }
    void Delete(std::string_view key) {
        if (Unread(key)) return;
        const auto it = values_.find(key);
        if (it != values_.end()) {
            values_.erase(it);
        } else if (state_ != State::Locked) {
            return; // a locked store may still hold the key
        }
        MarkDirty(key);
    }
    void DeleteAll() {
        values_.clear();
        dirty_.clear();
        clearAll_ = true;
    }

    bool Save() {
        if (dirty_.empty() && !clearAll_) return true;
        // A store that was locked at start is opened again now; its rows join what the run holds.
        if (db_ == nullptr && state_ == State::Locked) {
            OpenOrRecover(kLockWaitMs);
            if (db_ == nullptr) return false;
        }
        if (db_ == nullptr) {
            Log::Error("PlayerPrefs: cannot save, the store " + path_ + " is not open");
            return false;
        }
        if (!Exec("BEGIN IMMEDIATE")) {
            Log::Error("PlayerPrefs: saving to " + path_ + " failed: " + DbError(db_));
            return false;
        }
        std::vector<std::string> refused;
        if (!WriteChanges(refused) || !Exec("COMMIT")) {
            Log::Error("PlayerPrefs: saving to " + path_ + " failed: " + DbError(db_));
            Exec("ROLLBACK");
            return false;
        }
        // Rows the store refused stay pending; every other change is now on disk.
        dirty_.clear();
        dirty_.insert(refused.begin(), refused.end());
        clearAll_ = false;
        return refused.empty();
    }

private:
    // Floats compare by their bits, so -0 replaces 0 and NaN does not count as a change of NaN.
    static bool SameValue(const Value& a, const Value& b) {
        const auto* fa = std::get_if<float>(&a);
        const auto* fb = std::get_if<float>(&b);
        if (fa != nullptr && fb != nullptr) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
        return a == b;
    }

    void MarkDirty(std::string_view key) {
        if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
    }

    bool Unread(std::string_view key) const { return unread_.find(key) != unread_.end(); }

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    enum class State { Open, Locked, MemoryOnly };

    // Only a file SQLite calls corrupt or not a database is moved aside; a busy or locked store is
    // healthy and is tried again at the next Save, and any other failure leaves the file alone.
    void OpenOrRecover(int waitMs) {
        std::string why;
        const bool wasLocked = state_ == State::Locked;
        int code = Open(why, waitMs);
        if (code == SQLITE_OK) return;
        if (IsLocked(code)) {
            state_ = State::Locked;
            if (!wasLocked) {
                Log::Error("PlayerPrefs: the store " + path_ + " is locked by another process (" + why +
                           "); this run starts without its rows, keeps its changes pending until a Save "
                           "finds it free, and never writes over the rows it could not read");
            }
            return;
        }
        if ((code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && std::filesystem::exists(path_)) {
            const std::string aside = MoveAside();
            Log::Error("PlayerPrefs: the store " + path_ + " is unreadable (" + why + "); moved it to " +
                       aside + " and started a fresh store");
            values_.clear();
            code = Open(why, waitMs);
            if (code == SQLITE_OK) return;
        }
        state_ = State::MemoryOnly;
        Log::Error("PlayerPrefs: cannot open the store " + path_ + " (" + why +
                   "); values live in memory only");
    }

    static bool IsLocked(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

    // SQLITE_OK, or the primary result code of the first failing step (SQLITE_CORRUPT when the
    // integrity check finds damage).
    int Open(std::string& why, int waitMs) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            return Fail(why);
        }
        sqlite3_busy_timeout(db_, waitMs);
        const bool ready = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
                           Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                                "INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID");
        if (!ready) return Fail(why);
        if (!QuickCheck()) {
            if (IsLocked(sqlite3_errcode(db_) & 0xff)) return Fail(why);
            why = "the integrity check failed";
            Close();
            return SQLITE_CORRUPT;
        }
        if (!Load()) return Fail(why);
        sqlite3_busy_timeout(db_, kLockWaitMs);
        state_ = State::Open;
        return SQLITE_OK;
    }

    int Fail(std::string& why) {
        why = DbError(db_);
        const int code = db_ != nullptr ? (sqlite3_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
        Close();
        return code;
    }

    bool QuickCheck() {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        return text != nullptr && std::string_view(text) == "ok";
    }

    // Stored rows join the values. Once a store locked at start opens, its rows were never read
    // by this run, whose records started from their defaults: every stored row wins over the run's
    // change and is kept from then on, so nothing the run did not see is written over.
    bool Load() {
        if (clearAll_) return true;
        const bool unreadRows = state_ == State::Locked;
        Statement select(db_, "SELECT key, kind, value FROM prefs");
        if (!select.ok()) return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            const int keyLength = sqlite3_column_bytes(select.get(), 0);
            std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(keyLength));
            if (unreadRows) {
                dirty_.erase(key);
                unread_.insert(key);
            } else if (dirty_.find(key) != dirty_.end()) {
                continue;
            }
            const auto kind = static_cast<Kind>(sqlite3_column_int(select.get(), 1));
            Value value;
            if (kind == Kind::Int) {
                value = static_cast<int32_t>(sqlite3_column_int(select.get(), 2));
            } else if (kind == Kind::Float) {
                value = ReadFloat(select.get(), 2);
            } else {
                const auto* blob = static_cast<const char*>(sqlite3_column_blob(select.get(), 2));
                const int length = sqlite3_column_bytes(select.get(), 2);
                value = std::string(blob != nullptr ? blob : "", static_cast<size_t>(length));
            }
            values_.insert_or_assign(std::move(key), std::move(value));
        }
        return rc == SQLITE_DONE;
    }

    // Floats are stored as their 32-bit pattern, because SQLite turns NaN into NULL; stores written
    // before hold a real number, which reads back the same way.
    static float ReadFloat(sqlite3_stmt* stmt, int column) {
        if (sqlite3_column_type(stmt, column) == SQLITE_INTEGER) {
            return std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, column)));
        }
        return static_cast<float>(sqlite3_column_double(stmt, column));
    }

    // A row the store refuses (a constraint, a value too big) is left out and named, and the other
    // rows are still written; any other failure ends the whole transaction.
    static bool IsRowRefusal(int code) {
        return code == SQLITE_CONSTRAINT || code == SQLITE_TOOBIG || code == SQLITE_MISMATCH ||
               code == SQLITE_RANGE;
    }

    bool WriteChanges(std::vector<std::string>& refused) {
        if (clearAll_ && !Exec("DELETE FROM prefs")) return false;
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.ok() || !remove.ok()) return false;
        for (const auto& key : dirty_) {
            const Value* value = Find(key);
            sqlite3_stmt* stmt = value != nullptr ? upsert.get() : remove.get();
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value != nullptr) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
                if (const auto* s = std::get_if<std::string>(value)) {
                    sqlite3_bind_blob(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
                } else if (const auto* i = std::get_if<int32_t>(value)) {
                    sqlite3_bind_int(stmt, 3, *i);
                } else {
                    sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(std::get<float>(*value)));
                }
            }
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) continue;
            sqlite3_reset(stmt);
            if (!IsRowRefusal(rc & 0xff) || sqlite3_get_autocommit(db_) != 0) return false;
            Log::Error("PlayerPrefs: the store refused the value of " + key + " (" + DbError(db_) +
                       "); it stays pending");
            refused.push_back(key);
        }
        return true;
    }

    std::string MoveAside() {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm tm{};
        gmtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        std::string aside = path_ + ".corrupt-" + stamp;
        std::error_code ec;
        for (int n = 1; std::filesystem::exists(aside, ec); ++n)
            aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
        std::filesystem::rename(path_, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            if (std::filesystem::exists(path_ + suffix, ec))
                std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        }
        return aside;
    }

    void Close() {
        if (db_ != nullptr) sqlite3_close(db_);
        db_ = nullptr;
    }

    // How long a store busy in another process is waited for before a step gives up.
    static constexpr int kLockWaitMs = 2000;

    std::string path_;
    State state_ = State::MemoryOnly;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    // Rows of a store that was locked at start, which this run may not write over.
    std::set<std::string, std::less<>> unread_;
    bool clearAll_ = false;
};

} // namespace

// The store is opened on first use and closed with its state; one lock guards it across threads.
struct PlayerPrefs::State {
    std::mutex mutex;
    std::unique_ptr<Store> store;
    int firstOpenWaitMs = kFirstOpenWaitMs;
};

namespace {

std::mutex& StoreMutex() {
    return Seam<PlayerPrefs::State>::Get().mutex;
}

std::unique_ptr<Store>& StoreSlot() {
    return Seam<PlayerPrefs::State>::Get().store;
}

Store& TheStore() {
    auto& slot = StoreSlot();
    if (!slot) slot = std::make_unique<Store>(Seam<PlayerPrefs::State>::Get().firstOpenWaitMs);
    return *slot;
}

template <class T> T GetAs(std::string_view key, T defaultValue) {
    std::lock_guard lock(StoreMutex());
    const Value* value = TheStore().Find(key);
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

} // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(StoreMutex());
    TheStore().Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetAs<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(StoreMutex());
    TheStore().Set(key, value);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return GetAs<int32_t>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(StoreMutex());
    TheStore().Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetAs<float>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(StoreMutex());
    return TheStore().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(StoreMutex());
    TheStore().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(StoreMutex());
    TheStore().DeleteAll();
}

bool PlayerPrefs::Save() {
    std::lock_guard lock(StoreMutex());
    return TheStore().Save();
}

void PlayerPrefs::SetFirstOpenWait(int milliseconds) {
    std::lock_guard lock(StoreMutex());
    Seam<PlayerPrefs::State>::Get().firstOpenWaitMs = std::max(0, milliseconds);
}

std::string PlayerPrefs::storePath() {
    std::lock_guard lock(StoreMutex());
    return TheStore().path();
}

} // namespace engine

HEXISLE_SEAM(engine::PlayerPrefs::State);
