// The game's only door to the persistent key-value store: keys unchanged, every value scrambled
// by EncryptUtil and stored as Base64, and turned back on reading. Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PrefsUtil {
public:
    static constexpr bool IS_ENCRY_WRITE = true;
    static constexpr bool IS_ENCRY_READ = true;

    static void SetString(std::string_view key, std::string_view value);
    // The default when the key is absent; the empty text when the stored value cannot be turned back.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetBool(std::string_view key, bool value);
    // True exactly when the value is the integer 1; the default when it is empty or not an integer.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Writes everything to disk now; false (with an error line) when the store cannot be written.
    static bool Save();

    // Plain files at path + ".txt", neither scrambled nor guarded beyond their results.
    static bool ExistFile(std::string_view path);
    static std::optional<std::string> GetFile(std::string_view path);
    static bool SaveFile(std::string_view path, std::string_view value);
    static bool DeleteFile(std::string_view path);
};

} // namespace game
