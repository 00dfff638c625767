// For theme tests: a content folder of the shipped theme catalogue, background and thumbnail
// bundles (the catalogue optionally replaced by a test's own), built by the real bundler, with the
// backgrounds not packed served by the loopback server; the played-level count set on the level
// controller; and the theme manager started and restarted on the real store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/assetbundles/testing/RemoteTestEnv.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/testing/LoopbackContentEnv.h"
#include "game/meta/theme/ThemeMgr.h"

namespace testsupport {

struct ThemeTestContent {
    // The catalogue text; empty for the shipped one.
    std::string catalogue;
    // The themes whose backgrounds ship with the game; the others are only on the server.
    std::vector<int32_t> packedBackgrounds = {30025};
};

// One catalogue entry as the file writes it.
inline nlohmann::json ThemeEntry(int32_t id, int32_t index, int32_t way, int32_t cost, int32_t unlockLevel) {
    return {{"Id", id}, {"Index", index}, {"ObtainWay", way}, {"Cost", cost}, {"UnlockLevel", unlockLevel}};
}
inline std::string ThemeCatalogue(const std::vector<nlohmann::json>& entries) {
    return nlohmann::json{{"themeItemList", entries}}.dump();
}

inline std::string WriteThemeContent(const std::string& folder, const std::string& base, const ThemeTestContent& c) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    const fs::path shipped = fs::path(HEXISLE_SOURCE_DIR) / "content";
    nlohmann::json options;
    options["headUrl"] = base;
    options["bundles"] = nlohmann::json::object();
    fs::create_directories(folder);
    for (const char* family : {"listthemebg", "listthemebgthumb", "listthemeconfig"})
        fs::copy(shipped / family, fs::path(folder) / family, fs::copy_options::recursive);
    if (!c.catalogue.empty())
        BundleTestEnv::WriteFile(folder + "/listthemeconfig/themeconfig/ThemeConfig.json", c.catalogue);
    for (const auto& entry : fs::directory_iterator(fs::path(folder) / "listthemebg")) {
        const std::string name = entry.path().filename().string(); // bg_<id>
        const int32_t id = std::stoi(name.substr(3));
        bool packed = false;
        for (const int32_t p : c.packedBackgrounds) packed = packed || p == id;
        if (!packed) options["bundles"]["listthemebg/" + name] = {{"packed", false}};
    }
    BundleTestEnv::WriteFile(folder + "/bundles.json", options.dump());
    WriteModuleSettings(folder, {"listthemeconfig", "listthemebg", "listthemebgthumb"});
    WriteServerSettings(folder, base);
    return folder;
}

class ThemeTestEnv {
public:
    explicit ThemeTestEnv(const ThemeTestContent& content = {})
        : loopback_([&content](const std::string& base) {
              return WriteThemeContent(UniqueTempFolder("hexisle-themes"), base, content);
          }) {}
    ThemeTestEnv(const ThemeTestEnv&) = delete;
    ThemeTestEnv& operator=(const ThemeTestEnv&) = delete;

    // The theme and level managers forgotten within the run, so the next start makes them afresh;
    // the bundles and the server stay. The bundle environment's run ends everything at the end.
    static void Reset() {
        testsupport::Forget<game::ThemeMgr>();
        testsupport::Forget<game::CoreplayMgr>();
    }

    // The level controller's played count, with no level loaded.
    static void SetPlayed(int32_t played) {
        game::CoreplayMgr& mgr = game::CoreplayMgr::Instance();
        if (!mgr.gameData) mgr.gameData = std::make_unique<game::GameDataCtrl>();
        mgr.gameData->playedLevelCount = played;
    }
    static game::ThemeMgr& Start(int32_t played) {
        SetPlayed(played);
        game::ThemeMgr::Instance().Initialize();
        return game::ThemeMgr::Instance();
    }
    // Ends the run as a pause would (everything written), then starts the themes again.
    game::ThemeMgr& RestartAfterPause(int32_t played) {
        game::AppEventHub::Instance().Trigger(game::AppEvent::OnAppPause);
        testsupport::Forget<game::ThemeMgr>();
        engine::PrefsTestFolder::Restart();
        return Start(played);
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return loopback_.StepUntil(done, limit);
    }
    bool inited() const { return loopback_.inited(); }
    BundleTestEnv& env() { return loopback_.env(); }
    RemoteTestServer& server() { return loopback_.server(); }

private:
    LoopbackContentEnv loopback_;
};

} // namespace testsupport
