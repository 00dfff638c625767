// For tests: a fresh temporary persistent data folder with the key-value store closed around it,
// so each test starts from an empty store on disk and leaves nothing behind.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Seam.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

class PrefsTestFolder {
public:
    PrefsTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hexisle-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string{};
        engine::Seam<PlayerPrefs::State>::Reset();
        Application::SetPersistentDataPath(path_);
    }
    ~PrefsTestFolder() {
        engine::Seam<PlayerPrefs::State>::Reset();
        Application::SetPersistentDataPath(".");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::string& path() const { return path_; }
    // Closes the store without saving, as the end of a process would; the next use reopens it.
    static void Restart() { engine::Seam<PlayerPrefs::State>::Reset(); }

private:
    std::string path_;
};

} // namespace engine
