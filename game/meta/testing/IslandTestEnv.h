// For island tests: a content folder of island scenes written for the real bundler (step list
// assets, scene and preview models, music, the island configuration and animation asset), built
// into bundles, with the loopback server serving the scenes that are not packed; and the island
// manager started, restarted after a pause or after a kill, on the real store.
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
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/testing/LoopbackContentEnv.h"

namespace testsupport {

struct IslandTestScene {
    int32_t id = 1;
    std::vector<int32_t> costs = {20, 20, 20};
    // Whether its bundles ship with the game; the others are only on the server.
    bool packed = true;
    bool withPreview = true;
    bool withMusic = true;
    // Steps are authored in reverse order with `order` ascending by id, so sorting matters.
    int32_t steps = -1; // -1: one step per cost
    int32_t orderIndex = -1; // -1: the position in the list
    // Where the preview lives when it differs from the rest of the scene.
    std::optional<bool> previewPacked;
};

inline nlohmann::json IslandSceneAsset(const IslandTestScene& scene) {
    const int32_t steps = scene.steps < 0 ? static_cast<int32_t>(scene.costs.size()) : scene.steps;
    nlohmann::json list = nlohmann::json::array();
    for (int32_t id = steps; id >= 1; --id)
        list.push_back({{"stepName", "Step" + std::to_string(id)}, {"path", "Step" + std::to_string(id)},
                        {"stepId", id}, {"order", id * 10}});
    return {{"sceneID", scene.id}, {"sceneName", "Scene" + std::to_string(scene.id)}, {"sceneStepList", list},
            {"canBuild", scene.id != 9999}, {"isNight", false}, {"intensityPostProcess", 0.0}};
}

// Writes the content folder and returns it.
// With `withSceneParent` the island view's shipped scene parent comes too.
inline std::string WriteIslandContent(const std::string& folder, const std::string& base,
                                      const std::vector<IslandTestScene>& scenes,
                                      const std::string& aniConfig = "{}", bool withSceneParent = false) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    nlohmann::json options;
    options["headUrl"] = base;
    options["bundles"] = nlohmann::json::object();
    nlohmann::json orders = nlohmann::json::array();
    const auto add = [&](const std::string& key, const std::string& name, const std::string& bytes, bool packed) {
        BundleTestEnv::WriteFile(folder + "/" + key + "/" + name, bytes);
        if (!packed) options["bundles"][key] = {{"packed", false}};
    };
    for (size_t i = 0; i < scenes.size(); ++i) {
        const IslandTestScene& s = scenes[i];
        orders.push_back({{"sceneId", s.id},
                          {"orderIndex", s.orderIndex < 0 ? static_cast<int32_t>(i) : s.orderIndex},
                          {"consumeList", s.costs},
                          {"TopColor", "3A7BD5"},
                          {"BottomColor", "#00D2FF"},
                          {"Name", "island_name_" + std::to_string(s.id)}});
        const std::string id = std::to_string(s.id);
        add(game::IslandSceneResMgr::GetSOResKey(s.id), "IslandSceneSO.asset", IslandSceneAsset(s).dump(), s.packed);
        add(game::IslandSceneResMgr::GetSceneResKey(s.id), "IslandScene.prefab",
            nlohmann::json{{"name", "IslandScene" + id}}.dump(), s.packed);
        if (s.withMusic && s.id != 9999)
            add(game::IslandSceneResMgr::GetMusicResKey(s.id), "au_IslandMusic_" + id + ".ogg", "music " + id, s.packed);
        if (s.withPreview && s.id != 9999)
            add(game::IslandSceneResMgr::GetPreResKey(s.id), "Pre.prefab", nlohmann::json{{"name", "Pre" + id}}.dump(),
                s.previewPacked.value_or(s.packed));
    }
    BundleTestEnv::WriteFile(folder + "/listislandconfig/islandconfig/IslandConfig.json",
                             nlohmann::json{{"orders", orders}}.dump());
    BundleTestEnv::WriteFile(folder + "/island/1config/IslandAniConfig.asset", aniConfig);
    if (withSceneParent) {
        const std::string parent = "island/prefabs/IslandSceneParent.prefab";
        BundleTestEnv::WriteFile(folder + "/" + parent, BundleTestEnv::ReadFile(HEXISLE_SOURCE_DIR "/content/" + parent));
    }
    BundleTestEnv::WriteFile(folder + "/bundles.json", options.dump());
    WriteModuleSettings(folder, {"listislandconfig", "listisland", "listislandpre"});
    WriteServerSettings(folder, base);
    return folder;
}

// The game's own content folder copied, its download root and server settings pointed at the
// loopback server; its bundles as shipped.
inline std::string CopyShippedContent(const std::string& folder, const std::string& base) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::copy(HEXISLE_SOURCE_DIR "/content", folder, fs::copy_options::recursive);
    nlohmann::json options = nlohmann::json::parse(BundleTestEnv::ReadFile(folder + "/bundles.json"));
    options["headUrl"] = base;
    BundleTestEnv::WriteFile(folder + "/bundles.json", options.dump());
    nlohmann::json settings =
        nlohmann::json::parse(BundleTestEnv::ReadFile(folder + "/_resources/AssetBundleSettings.asset"));
    settings["formalServer"] = false;
    BundleTestEnv::WriteFile(folder + "/_resources/AssetBundleSettings.asset", settings.dump());
    WriteServerSettings(folder, base);
    return folder;
}

class IslandTestEnv {
public:
    struct Shipped {};

    explicit IslandTestEnv(const std::vector<IslandTestScene>& scenes, const std::string& aniConfig = "{}",
                           bool withSceneParent = false)
        : loopback_([&scenes, &aniConfig, withSceneParent](const std::string& base) {
              return WriteIslandContent(UniqueTempFolder("hexisle-islands"), base, scenes, aniConfig, withSceneParent);
          }) {}
    // The shipped islands, the scenes that are not packed served by the loopback server.
    explicit IslandTestEnv(Shipped)
        : loopback_([](const std::string& base) {
              return CopyShippedContent(UniqueTempFolder("hexisle-islands"), base);
          }) {}
    IslandTestEnv(const IslandTestEnv&) = delete;
    IslandTestEnv& operator=(const IslandTestEnv&) = delete;

    // The island managers forgotten within the run, as a new process would start them; the bundles
    // and the server stay. The bundle environment's run ends everything at the end.
    static void ResetIslands() {
        testsupport::Forget<game::IslandMgr>();
        testsupport::Forget<game::IslandConfigMgr>();
        testsupport::Forget<game::IslandSceneResMgr>();
    }

    // The island start-up, run to its end through the frame loop; false when it does not end.
    bool StartIslands() {
        auto done = std::make_shared<bool>(false);
        game::CoroutineManager::Instance()->StartCor(RunInitialize(done));
        return env().FramesUntil([done] { return *done; });
    }
    // Ends the run as a pause would (everything written), then starts the islands again.
    bool RestartAfterPause() {
        game::AppEventHub::Instance().Trigger(game::AppEvent::OnAppPause);
        ResetIslands();
        engine::PrefsTestFolder::Restart();
        return StartIslands();
    }
    // Ends the run as a killed process: nothing written that was not on disk already.
    bool RestartAfterKill() {
        ResetIslands();
        engine::PrefsTestFolder::Restart();
        return StartIslands();
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return loopback_.StepUntil(done, limit);
    }

    bool inited() const { return loopback_.inited(); }
    BundleTestEnv& env() { return loopback_.env(); }
    RemoteTestServer& server() { return loopback_.server(); }
    static game::IslandMgr& Mgr() { return game::IslandMgr::Instance(); }
    static game::IslandSaveModel& Save() { return game::IslandMgr::Instance().IslandSaveModel(); }

private:
    static engine::Routine RunInitialize(std::shared_ptr<bool> done) {
        co_await game::IslandMgr::Instance().Initialize();
        *done = true;
    }
    LoopbackContentEnv loopback_;
};

} // namespace testsupport
