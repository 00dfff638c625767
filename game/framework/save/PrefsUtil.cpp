#include "game/framework/save/PrefsUtil.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/system/AtomicFile.h"
#include "engine/text/IntParser.h"
#include "game/framework/save/EncryptUtil.h"

namespace game {

namespace {

std::filesystem::path TextFile(std::string_view path) {
    return std::filesystem::path(std::string(path) + ".txt");
}

} // namespace

void PrefsUtil::SetString(std::string_view key, std::string_view value) {
    if (IS_ENCRY_WRITE) {
        // Without the key a value would be stored in a form no later run can read: keep the old one.
        if (!EncryptUtil::HasKey()) {
            engine::Log::Error("PrefsUtil: no scrambling key in the settings, not storing " +
                               std::string(key));
            return;
        }
        engine::PlayerPrefs::SetString(key, EncryptUtil::EncryptWithStringResult(value));
        return;
    }
    engine::PlayerPrefs::SetString(key, value);
}

std::string PrefsUtil::GetString(std::string_view key, std::string_view defaultValue) {
    std::string stored = engine::PlayerPrefs::GetString(key, defaultValue);
    if (stored == defaultValue || stored.empty() || !IS_ENCRY_READ) return stored;
    std::string value = EncryptUtil::DecryptWithStringContent(stored);
    // Every stored form of a text holds at least one byte, so an empty result is a damaged value.
    if (value.empty())
        engine::Log::Error("PrefsUtil: the stored value of " + std::string(key) + " cannot be read");
    return value;
}

void PrefsUtil::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

bool PrefsUtil::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    const auto number = engine::IntParser::TryParseInt32(text);
    return number ? *number == 1 : defaultValue;
}

void PrefsUtil::SetInt(std::string_view key, int32_t value) {
    SetString(key, std::to_string(value));
}

int32_t PrefsUtil::GetInt(std::string_view key, int32_t defaultValue) {
    const std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    return engine::IntParser::TryParseInt32(text).value_or(defaultValue);
}

bool PrefsUtil::HasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}

void PrefsUtil::DeleteKey(std::string_view key) {
    if (HasKey(key)) engine::PlayerPrefs::DeleteKey(key);
}

bool PrefsUtil::Save() {
    return engine::PlayerPrefs::Save();
}

bool PrefsUtil::ExistFile(std::string_view path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(TextFile(path), ec);
}

std::optional<std::string> PrefsUtil::GetFile(std::string_view path) {
    std::ifstream in(TextFile(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool PrefsUtil::SaveFile(std::string_view path, std::string_view value) {
    return engine::AtomicFile::WriteWhole(TextFile(path).string(), value);
}

bool PrefsUtil::DeleteFile(std::string_view path) {
    std::error_code ec;
    return std::filesystem::remove(TextFile(path), ec);
}

} // namespace game
