// The table from sound ids to clips, read once from "AudioConfig.json" in the local config bundle:
// a JSON array of {"id", "path", "name", "isLocal"}. Entries that name no sound id, or repeat one,
// are left out with an error line; the first entry of an id wins.
#pragma once

#include <map>
#include <memory>

#include "game/shell/audio/ClipInfo.h"
#include "game/shell/audio/SoundId.h"

namespace game {

class AudioConfigMgr {
public:
    using ClipTable = std::map<SoundId, std::shared_ptr<const ClipInfo>>;
    // The clip of each id; a clip info is one object, so the sound pool can key on it.
    static ClipTable& audioPaths();

    static void Initialize();
    // Reads the configuration text into the table; a missing or unreadable text leaves it empty.
    static void ReadConfig(std::string_view text);
    // False for None without a message, and for an id not in the table with an error line.
    static bool GetClipInfo(SoundId InKey, std::shared_ptr<const ClipInfo>& OutClipInfo);

    // The table, in one object; a test starts it afresh with
    // engine::Seam<game::AudioConfigMgr::State>::Reset().
    struct State {
        ClipTable audioPaths;
    };
};

} // namespace game
