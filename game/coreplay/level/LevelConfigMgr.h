// Finds the line of a level number in the main or special list (looping past the end of the
// list), loads it from the list's bundle and parses it into the shared level record; keeps each
// list's loop configuration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/coreplay/level/LevelTotalConfig.h"
#include "game/coreplay/model/PlayingLevelData.h"

namespace game {

class LevelConfigMgr {
public:
    // Where a level number's line is: the file named by its first level, and the line in it.
    struct LevelLocation {
        int32_t Level = 0; // after looping
        int32_t FileFirstLevel = 0;
        int32_t LineIndex = 0;
    };

    // The text of an asset of a bundle, or none; the loader releases the bundle hold itself.
    using TextLoader =
        std::function<std::optional<std::string>(std::string_view bundleKey, std::string_view name)>;

    LevelTotalConfig mainLevelConfigData;
    LevelTotalConfig specialLevelConfigData;

    LevelConfigMgr();

    void Initialize();
    // Starts the download of each list bundle that is not on the device in its listed version;
    // a list whose download completes has its loop configuration read again.
    void TryDownloadLevel();
    LevelTotalConfig LoadConfig(std::string_view InAddressPrefix);

    // The parsed level (the shared record) and its raw line, or null with an error line when the
    // level cannot be found or its line is malformed.
    const PlayingLevelData* GetMainLevelData(int32_t InLevel, std::string& InOutLevelInfo);
    const PlayingLevelData* GetSpecialLevelData(int32_t InLevel, std::string& InOutLevelInfo);
    const PlayingLevelData* GetLevelDataByString(std::string_view levelInfo);

    // Maps a level number onto the list, looping levels past the end over NoLoopCount + 1 to
    // TotalCount. None, with the reason, for a number below 1 or a configuration with no range to
    // loop over.
    static std::optional<LevelLocation> Locate(int32_t InLevel, const LevelTotalConfig& InConfig,
                                               std::string& error);

    void SetTextLoader(TextLoader loader) { textLoader_ = std::move(loader); }

private:
    const PlayingLevelData* GetLevelData(int32_t InLevel, const LevelTotalConfig& InConfig,
                                         const char* InPrefix, std::string& InOutLevelInfo);

    TextLoader textLoader_;
    // Download callbacks hold this weakly, so a manager that is gone is never called.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace game
