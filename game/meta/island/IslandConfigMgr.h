// The island chain: the configured scenes with their step costs, names and colours, and the play
// order, which puts the scenes the player has already been shown first, as they were shown, and
// then every other scene by its configured order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Color.h"
#include "game/framework/core/Singleton.h"
#include "game/meta/island/IslandConfig.h"

namespace game {

class IslandConfigMgr : public Singleton<IslandConfigMgr> {
public:
    std::unordered_set<int32_t> TotalSceneHashSet;
    std::unordered_map<int32_t, IslandItemConfig> TotalReliableSceneDic;
    std::vector<IslandItemConfig> CurReliableSceneList;

    // Reads "IslandConfig.json" from its bundle, builds the chain around the save's can-show list
    // and starts the download of a newer configuration.
    void Init();
    // Builds the three collections; a missing or unreadable text leaves them as they are.
    void LoadConfig(std::string_view content, const std::vector<int32_t>& canShowSceneList = {});
    // Downloads the configuration bundle when it is not on the device in its listed version; the
    // newer file takes effect at the next start.
    void TryUpdateConfig();

    // The step's cost; 1 for a scene or step that is not configured.
    int32_t GetStepConsume(int32_t sceneId, int32_t stepId) const;
    // The text key of the scene's name; "Coming_Soon" for a scene that is not configured.
    std::string GetSceneName(int32_t sceneId) const;
    // The gradient colours; false, with the dark defaults written, for a scene that is not
    // configured or a colour that does not read (pure white counts as not read).
    bool GetSceneColor(int32_t sceneId, engine::Color& top, engine::Color& bottom) const;
    // The scene's position in the chain, or -1.
    int32_t GetSceneIndex(int32_t sceneId) const;

    // Six or eight hexadecimal digits (red, green, blue and alpha), with an optional "#" or "0x";
    // opaque white for an empty, "None" or malformed text (a malformed one is logged).
    static engine::Color GetColorByColorString(std::string_view text);

private:
    friend class Singleton<IslandConfigMgr>;
    IslandConfigMgr() = default;
    const IslandItemConfig* Find(int32_t sceneId) const;
};

} // namespace game
