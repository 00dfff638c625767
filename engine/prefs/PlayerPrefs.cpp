#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <variant>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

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
    Store() : path_((std::filesystem::path(Application::persistentDataPath()) / "prefs.db").string()) {
        std::string why;
        if (Open(why)) return;
        if (std::filesystem::exists(path_)) {
            const std::string aside = MoveAside();
            Log::Error("PlayerPrefs: the store " + path_ + " is unreadable (" + why + "); moved it to " +
                       aside + " and started a fresh store");
            values_.clear();
            if (Open(why)) return;
        }
        Log::Error("PlayerPrefs: cannot open the store " + path_ + " (" + why +
                   "); values live in memory only");
        Close();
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
        auto it = values_.find(key);
        if (it == values_.end()) {
            values_.emplace(std::string(key), std::move(value));
        } else if (it->second != value) {
            it->second = std::move(value);
        } else {
            return;
        }
        MarkDirty(key);
    }
    void Delete(std::string_view key) {
        const auto it = values_.find(key);
        if (it == values_.end()) return;
        values_.erase(it);
        MarkDirty(key);
    }
    void DeleteAll() {
        values_.clear();
        dirty_.clear();
        clearAll_ = true;
    }

    bool Save() {
        if (dirty_.empty() && !clearAll_) return true;
        if (db_ == nullptr) {
            Log::Error("PlayerPrefs: cannot save, the store " + path_ + " is not open");
            return false;
        }
        if (!Exec("BEGIN IMMEDIATE") || !WriteChanges() || !Exec("COMMIT")) {
            Log::Error("PlayerPrefs: saving to " + path_ + " failed: " + DbError(db_));
            Exec("ROLLBACK");
            return false;
        }
        dirty_.clear();
        clearAll_ = false;
        return true;
    }

private:
    void MarkDirty(std::string_view key) {
        if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
    }

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool Open(std::string& why) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            why = DbError(db_);
            Close();
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        const bool ready =
            Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
            Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                 "NULL, value NOT NULL) WITHOUT ROWID") &&
            QuickCheck() && Load();
        if (!ready) {
            why = DbError(db_);
            Close();
            return false;
        }
        return true;
    }

    bool QuickCheck() {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        return text != nullptr && std::string_view(text) == "ok";
    }

    bool Load() {
        Statement select(db_, "SELECT key, kind, value FROM prefs");
        if (!select.ok()) return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            const int keyLength = sqlite3_column_bytes(select.get(), 0);
            const auto kind = static_cast<Kind>(sqlite3_column_int(select.get(), 1));
            Value value;
            if (kind == Kind::Int) {
                value = static_cast<int32_t>(sqlite3_column_int(select.get(), 2));
            } else if (kind == Kind::Float) {
                value = static_cast<float>(sqlite3_column_double(select.get(), 2));
            } else {
                const auto* blob = static_cast<const char*>(sqlite3_column_blob(select.get(), 2));
                const int length = sqlite3_column_bytes(select.get(), 2);
                value = std::string(blob != nullptr ? blob : "", static_cast<size_t>(length));
            }
            values_.emplace(std::string(key != nullptr ? key : "", static_cast<size_t>(keyLength)),
                            std::move(value));
        }
        return rc == SQLITE_DONE;
    }

    bool WriteChanges() {
        if (clearAll_ && !Exec("DELETE FROM prefs")) return false;
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.ok() || !remove.ok()) return false;
        for (const auto& key : dirty_) {
            const Value* value = Find(key);
            sqlite3_stmt* stmt = value != nullptr ? upsert.get() : remove.get();
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value != nullptr) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
                if (const auto* s = std::get_if<std::string>(value)) {
                    sqlite3_bind_blob(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
                } else if (const auto* i = std::get_if<int32_t>(value)) {
                    sqlite3_bind_int(stmt, 3, *i);
                } else {
                    sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(*value)));
                }
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) return false;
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

    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
};

} // namespace

// The store is opened on first use and closed with its state; one lock guards it across threads.
struct PlayerPrefs::State {
    std::mutex mutex;
    std::unique_ptr<Store> store;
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
    if (!slot) slot = std::make_unique<Store>();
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

std::string PlayerPrefs::storePath() {
    std::lock_guard lock(StoreMutex());
    return TheStore().path();
}

} // namespace engine

HEXISLE_SEAM(engine::PlayerPrefs::State);
