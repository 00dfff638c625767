/*
 * Turns a level number into a parsed level: the number is mapped into the list's range, the file
 * holding it is read through the text loader, and its line is parsed into the one shared
 * PlayingLevelData. Main and special levels take the same path with their own prefix and config.
 * Successful loads return that same object, so a later load overwrites what an earlier pointer
 * shows. The configs must be loaded before a level can be located, and they are read again when a
 * missing bundle finishes downloading.
 */
#include "game/coreplay/level/LevelConfigMgr.h"

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/level/LevelLineParser.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

// Line `index` of a text split at line feeds only.
std::optional<std::string_view> LineOf(std::string_view text, int32_t index) {
    // The index counts from 0, and a carriage return before the line feed stays in the result. An
    // index past the last line gives nullopt, while a text ending in a line feed has one more,
    // empty line. The view points into text, which must outlive it.
    size_t start = 0;
    for (int32_t i = 0; i < index; ++i) {
        const size_t at = text.find('\n', start);
        if (at == std::string_view::npos) return std::nullopt;
        start = at + 1;
    }
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The level lists are remote-class bundles: read the text at once and give the hold straight back.
std::optional<std::string> LoadFromBundle(std::string_view bundleKey, std::string_view name) {
    const std::string key(bundleKey);
    const std::shared_ptr<engine::TextAsset> asset =
        RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(key, std::string(name));
    std::optional<std::string> text;
    if (asset) text = asset->text();
    // Runs even when no asset came back; the text has its own copy by now, so it does not depend
    // on the hold.
    RemoteAssetBundleMgr::ReleaseAsset(key, false);
    return text;
}

} // namespace

LevelConfigMgr::LevelConfigMgr() : textLoader_(LoadFromBundle) {}

// Reads whatever is available now, then fetches the bundles that are missing, so the first levels
// need not wait for a download.
void LevelConfigMgr::Initialize() {
    mainLevelConfigData = LoadConfig(LevelConst::MAIN_ADDRESS_PREFIX_S);
    specialLevelConfigData = LoadConfig(LevelConst::SPECIAL_ADDRESS_PREFIX_S);
    TryDownloadLevel();
}

void LevelConfigMgr::TryDownloadLevel() {
    for (const char* prefix : {LevelConst::MAIN_ADDRESS_PREFIX_S, LevelConst::SPECIAL_ADDRESS_PREFIX_S}) {
        if (ABDownloadMgr::CheckABExist(prefix, false)) continue;
        const std::string key(prefix);
        // The download may finish after this object is gone. The callback checks this token before
        // it touches a member through this; without it, the assignment would write to freed
        // memory.
        const std::weak_ptr<int> life = life_;
        ABDownloadMgr::DownloadRemoteAssetAsync(key, {}, [this, life, key] {
            if (life.expired()) return;
            LevelTotalConfig& config =
                key == LevelConst::MAIN_ADDRESS_PREFIX_S ? mainLevelConfigData : specialLevelConfigData;
            // Replaces the config read before the bundle was there, so levels of this list can be
            // located from now on.
            config = LoadConfig(key);
        });
    }
}

// An absent loader, a missing text and unreadable JSON all end in a default config, without a log
// line here.
LevelTotalConfig LevelConfigMgr::LoadConfig(std::string_view InAddressPrefix) {
    const std::optional<std::string> text =
        textLoader_ ? textLoader_(InAddressPrefix, LevelConst::LOOP_CONFIG_NAME_S) : std::nullopt;
    if (!text) return {};
    return JsonUtil::DeserializeObject<LevelTotalConfig>(*text).value_or(LevelTotalConfig{});
}

// Levels up to TotalCount map to themselves; later ones cycle over those after NoLoopCount. With
// 100 levels and 20 not looped, 101 gives 20 + 0 % 80 + 1 = 21, 180 gives 100, and 181 gives 21
// again. The error text is set only on failure.
std::optional<LevelConfigMgr::LevelLocation>
LevelConfigMgr::Locate(int32_t InLevel, const LevelTotalConfig& InConfig, std::string& error) {
    if (InLevel < 1) {
        error = "level number " + std::to_string(InLevel) + " is below 1";
        return std::nullopt;
    }
    const int64_t total = InConfig.TotalCount;
    const int64_t noLoop = InConfig.NoLoopCount;
    if (total < 1) {
        error = "the list holds no levels (TotalCount " + std::to_string(total) + ")";
        return std::nullopt;
    }
    int64_t n = InLevel;
    if (n > total) {
        // Equal counts would make the modulus below zero, and a negative NoLoopCount could give a
        // level below 1. Levels within the list never need it, so it is checked only here.
        if (noLoop < 0 || noLoop >= total) {
            error = "NoLoopCount " + std::to_string(noLoop) +
                    " leaves no levels to loop over below TotalCount " + std::to_string(total);
            return std::nullopt;
        }
        n = noLoop + (n - total - 1) % (total - noLoop) + 1;
    }
    LevelLocation where;
    where.Level = static_cast<int32_t>(n);
    where.LineIndex = static_cast<int32_t>((n - 1) % LevelConst::LEVEL_COUNT_PER_CONFIG_I);
    where.FileFirstLevel = where.Level - where.LineIndex;
    return where;
}

const PlayingLevelData* LevelConfigMgr::GetMainLevelData(int32_t InLevel, std::string& InOutLevelInfo) {
    return GetLevelData(InLevel, mainLevelConfigData, LevelConst::MAIN_ADDRESS_PREFIX_S, InOutLevelInfo);
}

const PlayingLevelData* LevelConfigMgr::GetSpecialLevelData(int32_t InLevel, std::string& InOutLevelInfo) {
    return GetLevelData(InLevel, specialLevelConfigData, LevelConst::SPECIAL_ADDRESS_PREFIX_S,
                        InOutLevelInfo);
}

// Parses a line already at hand, such as the saved one, so neither config nor loader is needed.
const PlayingLevelData* LevelConfigMgr::GetLevelDataByString(std::string_view levelInfo) {
    std::string error;
    if (!LevelLineParser::Parse(levelInfo, PlayingLevelData::Shared(), error)) {
        LogUtil::LogError("Malformed level line \"" + std::string(levelInfo) + "\": " + error,
                          LogModule::Coreplay);
        return nullptr;
    }
    return &PlayingLevelData::Shared();
}

// The caller's level text changes only on full success; after a null result it still holds what
// was passed in.
const PlayingLevelData* LevelConfigMgr::GetLevelData(int32_t InLevel, const LevelTotalConfig& InConfig,
                                                     const char* InPrefix, std::string& InOutLevelInfo) {
    std::string error;
    const std::optional<LevelLocation> where = Locate(InLevel, InConfig, error);
    if (!where) {
        LogUtil::LogError("Level " + std::to_string(InLevel) + " of " + InPrefix +
                              " cannot be found: " + error,
                          LogModule::Coreplay);
        return nullptr;
    }
    const std::string file = std::to_string(where->FileFirstLevel) + ".bytes";
    const std::optional<std::string> text = textLoader_ ? textLoader_(InPrefix, file) : std::nullopt;
    if (!text) return nullptr;
    const std::string place =
        std::string(InPrefix) + "/" + file + " line " + std::to_string(where->LineIndex + 1);
    const std::optional<std::string_view> line = LineOf(*text, where->LineIndex);
    if (!line) {
        LogUtil::LogError("Level line missing in " + place + " (level " + std::to_string(where->Level) + ")",
                          LogModule::Coreplay);
        return nullptr;
    }
    if (!LevelLineParser::Parse(*line, PlayingLevelData::Shared(), error)) {
        LogUtil::LogError("Malformed level line in " + place + ": " + error, LogModule::Coreplay);
        return nullptr;
    }
    // A copy is needed, as the view ends with the local text.
    InOutLevelInfo = std::string(*line);
    return &PlayingLevelData::Shared();
}

} // namespace game
