/*
 * Turns the JSON text from the local config bundle into a map from sound id to clip info and
 * answers lookups from it. Initialize empties the map, loads the text and passes it to ReadConfig,
 * which checks each entry through ReadEntry and logs and skips those it can't use. One bad entry
 * therefore costs one sound, while a text that is no array leaves no sound with a clip. The map
 * lives in the Seam state, which filling and lookup share.
 */
#include "game/shell/audio/AudioConfigMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/SeamImpl.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

void Error(const std::string& message) {
    LogUtil::LogError(message, LogModule::AudioModule);
}

// The entry as a clip info, or nothing (with the reason) when a member is missing or mistyped.
std::shared_ptr<const ClipInfo> ReadEntry(const nlohmann::json& j, std::string& reason) {
    if (!j.is_object()) {
        reason = "is not an object";
        return nullptr;
    }
    // contains has to be asked first: on a const JSON object, [] with an absent key is undefined
    // behaviour.
    for (const char* member : {"id", "path", "name"}) {
        if (!j.contains(member) || !j[member].is_string()) {
            reason = std::string("has no text \"") + member + "\"";
            return nullptr;
        }
    }
    // An entry without the member counts as remote; only a member that is no boolean is refused.
    bool isLocal = false;
    if (j.contains("isLocal")) {
        if (!j["isLocal"].is_boolean()) {
            reason = "has an \"isLocal\" that is not true or false";
            return nullptr;
        }
        isLocal = j["isLocal"].get<bool>();
    }
    return std::make_shared<const ClipInfo>(j["id"].get<std::string>(), j["path"].get<std::string>(),
                                            j["name"].get<std::string>(), isLocal);
}

} // namespace

void AudioConfigMgr::Initialize() {
    // A start replaces the clips of any earlier start in the same process.
    audioPaths().clear();
    const AssetAddress& address = LocalAssetKeys::AudioConfig;
    const std::shared_ptr<engine::TextAsset> text = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    if (text) {
        ReadConfig(text->text());
    } else {
        Error("Audio Error. Can't load the audio configuration " + address.name + " from " + address.key);
    }
    // Given back on the failure path too; ReadConfig is done with the text by now.
    LocalAssetBundleMgr::ReleaseAsset(address.key);
}

// Adds to the table without clearing it, so after two calls in a row the first call's entries win.
void AudioConfigMgr::ReadConfig(std::string_view text) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Error("Audio Error. The audio configuration is not a JSON array of clips; no sound has a clip.");
        return;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        std::string reason;
        std::shared_ptr<const ClipInfo> info = ReadEntry(json[i], reason);
        if (!info) {
            Error("Audio Error. Entry " + std::to_string(i) + " of the audio configuration " + reason +
                  "; it is skipped.");
            continue;
        }
        const std::optional<SoundId> id = SoundIdFromName(info->id);
        if (!id) {
            Error("Audio Error. The audio configuration names no sound id \"" + info->id + "\"; it is skipped.");
            continue;
        }
        // emplace leaves an existing entry as it is. The message is built from the id because info
        // may have been moved from by then.
        if (!audioPaths().emplace(*id, std::move(info)).second) {
            Error("Audio Error. The audio configuration names \"" + SoundIdName(*id) +
                  "\" twice; the first entry is kept.");
        }
    }
}

AudioConfigMgr::ClipTable& AudioConfigMgr::audioPaths() {
    return engine::Seam<State>::Get().audioPaths;
}

// OutClipInfo is written only when the result is true.
bool AudioConfigMgr::GetClipInfo(SoundId InKey, std::shared_ptr<const ClipInfo>& OutClipInfo) {
    if (InKey == SoundId::None) return false;
    const ClipTable& table = audioPaths();
    auto it = table.find(InKey);
    if (it != table.end()) {
        OutClipInfo = it->second;
        return true;
    }
    LogUtil::LogErrorFormat("Audio Error. Can't find the clip, which name is: {0}. You can try excute "
                            "\"Tools/Custom/Audio/CreateAudioConfig\".",
                            LogModule::AudioModule, SoundIdName(InKey));
    return false;
}

} // namespace game

HEXISLE_SEAM(game::AudioConfigMgr::State);
