/*
 * Keeps the state of the level being played, builds its board and turns both into the saved record
 * and back. LoadProfile parses the record into saveData, LoadSaveData copies it into the live
 * fields and rebuilds the board, and GetSaveProfile goes the other way. New games and restarts
 * first have the level model parse a level line into the shared level data, and InitGame then
 * builds the containers from that. Changes set IsNeedSave. Analytics events receive this whole
 * object, so an end event must be sent before the fields of the old level are overwritten.
 */
#include "game/coreplay/level/GameDataCtrl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "game/coreplay/level/LevelConst.h"
#include "game/coreplay/model/LevelTextUtil.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/util/SaturatingInt.h"

namespace game {
namespace {

// The most levels counted as played, so that the level index after it still fits.
constexpr int32_t kMaxPlayedLevelCount = 2147483646;

// Three nuts 1, 1 and 2 give "1_1_2"; an empty container gives an empty string.
std::string JoinNuts(const std::vector<int32_t>& nuts) {
    std::string s;
    for (const int32_t n : nuts)
        s += std::to_string(n) + "_";
    if (!s.empty()) s.pop_back();
    return s;
}

// The text is 19 characters long for a four-digit year and fits the buffer with its terminator.
// localtime_r fills the caller's struct rather than a shared one.
std::string LocalTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H-%M-%S", &local);
    return text;
}

// One stored undo record, "source_target_count" with 0-based container indices.
struct StoredUndo {
    int32_t source = 0;
    int32_t target = 0;
    int32_t count = 0;
};

// "0_3_1" gives source 0, target 3 and count 1, while "0_3" gives nothing. Only the form is
// checked here; whether the indices exist on the board is for the caller to decide.
std::optional<StoredUndo> ParseUndo(std::string_view text) {
    const auto parts = LevelTextUtil::Split(text, '_');
    StoredUndo u;
    if (parts.size() != 3 || !LevelTextUtil::ParseInt(parts[0], u.source) ||
        !LevelTextUtil::ParseInt(parts[1], u.target) || !LevelTextUtil::ParseInt(parts[2], u.count))
        return std::nullopt;
    return u;
}

} // namespace

GameDataCtrl::GameDataCtrl() : playingLevelData(&PlayingLevelData::Shared()) {}

GameDataCtrl::~GameDataCtrl() {
    ReleaseBoard();
}

std::string GameDataCtrl::SaveContentKey() const {
    return SaveKeys::GAME_MODEL_DATA_KEY_S;
}

// Starts from default values, which stay in place when the record is empty or does not parse. The
// live fields are not touched until LoadSaveData runs.
void GameDataCtrl::LoadProfile(std::string_view InRecordContent) {
    saveData = GameSaveData{};
    if (InRecordContent.empty()) return;
    if (auto parsed = JsonUtil::DeserializeObject<GameSaveData>(InRecordContent))
        saveData = std::move(*parsed);
    // A count outside what play can reach would overflow the level index or count down.
    const int32_t stored = saveData.PlayedLevelCount;
    // A stored -5 is read as 0, and 2147483647 as 2147483646. Marking the data as changed lets the
    // corrected count replace the stored one.
    saveData.PlayedLevelCount = std::clamp(stored, 0, kMaxPlayedLevelCount);
    if (saveData.PlayedLevelCount != stored) {
        LogUtil::LogErrorFormat("GameDataCtrl PlayedLevelCount {0} read as {1}", LogModule::Coreplay, stored,
                                saveData.PlayedLevelCount);
        IsNeedSave = true;
    }
}

// Copies the live fields into saveData before serializing, so saveData may lag behind them between
// two saves.
std::string GameDataCtrl::GetSaveProfile() {
    saveData.PlayedLevelCount = playedLevelCount;
    saveData.CurLevelKind = static_cast<int32_t>(curLevelKind);
    saveData.CurLevelAttemptCount = curLevelAttemptCount;
    saveData.CurLevelDuration = curLevelDuration;
    saveData.CurLevelStep = curLevelStep;
    saveData.ToolUsedRecord = toolUsedRecord;
    saveData.ActRecord = actRecord;
    saveData.SpecialQuitTime = specialQuitTime;
    LevelSaveData& level = saveData.CurLevelSaveData;
    level = LevelSaveData{};
    level.LevelInfo = playingLevelInfo;
    // Every container adds one entry to both lists, even when empty, so that positions match on
    // loading. The extra container comes last and makes the lists one longer than the level line's
    // containers, which is how loading recognises it.
    for (const ContainerData* c : containers) {
        level.ContainersData.push_back(JoinNuts(c->fillers));
        level.LockLayerCounts.push_back(c->LockLayerCount);
    }
    for (const UndoInfo* u : undoInfos)
        level.UndoInfos.push_back(std::to_string(u->Source->Index) + "_" + std::to_string(u->Target->Index) +
                                  "_" + std::to_string(u->Count));
    const ContainerData* extra = ExtraContainer();
    level.ExtraCapacity = extra != nullptr ? extra->Capacity : 0;
    return JsonUtil::SerializeObject(saveData);
}

ContainerData* GameDataCtrl::ExtraContainer() const {
    return board.ExtraContainer();
}

// The level model comes first, because restoring the save looks up levels in it.
void GameDataCtrl::Initialize() {
    levelModel.Initialize();
    LoadSaveData();
}

// Expects LoadProfile to have filled saveData. The played count and the level kind are restored
// before the board, since the fallback picks its level by them.
void GameDataCtrl::LoadSaveData() {
    playedLevelCount = saveData.PlayedLevelCount;
    // Any stored value other than the special kind is read as a main level.
    curLevelKind = saveData.CurLevelKind == static_cast<int32_t>(LevelKind::SpecialLevel)
                       ? LevelKind::SpecialLevel
                       : LevelKind::MainLevel;
    curLevelAttemptCount = saveData.CurLevelAttemptCount;
    curLevelDuration = saveData.CurLevelDuration;
    curLevelStep = saveData.CurLevelStep;
    toolUsedRecord = saveData.ToolUsedRecord;
    actRecord = saveData.ActRecord;
    specialQuitTime = saveData.SpecialQuitTime;
    // An empty level line means that no level is in progress, as after a win; the stored
    // containers are then ignored.
    if (!saveData.CurLevelSaveData.LevelInfo.empty() && !LoadLevelInProgress()) {
        // The stored board would fail at every start: play the level from its start instead.
        ReleaseBoard();
        playingLevelInfo = saveData.CurLevelSaveData.LevelInfo;
        // Tries the stored line first and, if that does not parse, the level that the played count
        // points to. If both fail, the line is cleared and the board stays empty.
        if (levelModel.GetLevelDataByString(playingLevelInfo) != nullptr || LoadLevel(curLevelKind))
            InitGame(0);
        else
            playingLevelInfo.clear();
    }
    IsNeedSave = true;
}

// Rebuilds the stored board; false, with an error line, when it does not fit its level line.
bool GameDataCtrl::LoadLevelInProgress() {
    // Everything is checked on local copies first, and the current board is released only once
    // nothing can be refused any more. A refusal therefore leaves no half-built board.
    const LevelSaveData& stored = saveData.CurLevelSaveData;
    const PlayingLevelData* level = levelModel.GetLevelDataByString(stored.LevelInfo);
    const auto refuse = [&](const std::string& why) {
        LogUtil::LogError("The saved level in progress does not fit its level line and is started afresh: " +
                              why,
                          LogModule::Coreplay);
        return false;
    };
    if (level == nullptr) return refuse("the line does not parse");
    const size_t n = level->Containers.size();
    if (stored.ContainersData.size() < n || stored.LockLayerCounts.size() < n)
        return refuse(std::to_string(stored.ContainersData.size()) + " containers and " +
                      std::to_string(stored.LockLayerCounts.size()) + " lock counts for " +
                      std::to_string(n) + " level containers");
    const bool hasExtra = stored.ContainersData.size() > n;
    std::vector<std::vector<int32_t>> nuts;
    std::vector<int32_t> capacities;
    std::vector<int32_t> locks;
    for (size_t i = 0; i < n; ++i) {
        // ConvertToIntList returns the same member list on every call, so its content is copied
        // into nuts before the next call overwrites it.
        nuts.push_back(ConvertToIntList(stored.ContainersData[i]));
        capacities.push_back(level->Capacities[i]);
        locks.push_back(stored.LockLayerCounts[i]);
    }
    if (hasExtra) {
        nuts.push_back(ConvertToIntList(stored.ContainersData.back()));
        capacities.push_back(stored.ExtraCapacity);
        locks.push_back(stored.LockLayerCounts.back());
        // The smallest level capacity is the ceiling of the extra container: with capacities 2, 3
        // and 3 it may have 0, 1 or 2 slots.
        if (stored.ExtraCapacity < 0 || stored.ExtraCapacity > level->MinCapacity)
            return refuse("extra capacity " + std::to_string(stored.ExtraCapacity) + " is outside 0 to " +
                          std::to_string(level->MinCapacity));
    }
    for (size_t i = 0; i < nuts.size(); ++i) {
        const auto count = static_cast<int32_t>(nuts[i].size());
        if (count > capacities[i])
            return refuse("container " + std::to_string(i) + " holds " + std::to_string(count) +
                          " nuts, more than its capacity " + std::to_string(capacities[i]));
        // Locked nuts are part of the container's nuts, so 4 locks on 3 nuts are refused.
        if (locks[i] < 0 || locks[i] > count)
            return refuse("container " + std::to_string(i) + " has " + std::to_string(locks[i]) +
                          " locked of " + std::to_string(count) + " nuts");
        for (const int32_t color : nuts[i])
            if (color < 0 || color >= LevelConst::COLOR_COUNT_I)
                return refuse("container " + std::to_string(i) + " holds colour " + std::to_string(color));
    }
    std::vector<StoredUndo> undos;
    for (const std::string& text : stored.UndoInfos) {
        const std::optional<StoredUndo> u = ParseUndo(text);
        const auto size = static_cast<int32_t>(nuts.size());
        if (!u || u->source < 0 || u->source >= size || u->target < 0 || u->target >= size ||
            u->source == u->target || u->count < 0)
            return refuse("undo record \"" + text + "\" does not name two containers of the board");
        undos.push_back(*u);
    }

    // From here on nothing fails. The undo records are added last, because they point to the
    // containers built just before.
    ReleaseBoard();
    playingLevelInfo = stored.LevelInfo;
    for (size_t i = 0; i < n; ++i) {
        ContainerData* c = ContainerData::Get(capacities[i], capacities[i], &nuts[i]);
        c->Init(static_cast<int32_t>(i));
        c->SetLock(locks[i]);
        containers.push_back(c);
    }
    if (hasExtra) {
        // The first argument is the capacity it can grow to, the second the one it had reached
        // when saved.
        ContainerData* extra = ContainerData::Get(level->MinCapacity, stored.ExtraCapacity, &nuts.back());
        extra->Init(static_cast<int32_t>(containers.size()));
        extra->SetLock(locks.back());
        containers.push_back(extra);
    }
    for (const StoredUndo& u : undos)
        board.AddUndoInfo(containers[static_cast<size_t>(u.source)], containers[static_cast<size_t>(u.target)],
                          u.count);
    return true;
}

// Replaces playingLevelInfo only when the level was found; on failure the caller decides what
// happens to the old line.
bool GameDataCtrl::LoadLevel(LevelKind kind) {
    std::string info;
    const PlayingLevelData* level = kind == LevelKind::SpecialLevel
                                        ? levelModel.GetSpecialLevelData(CurSpecialLevelIndex(), info)
                                        : levelModel.GetMainLevelData(CurLevelIndex(), info);
    if (level == nullptr) return false;
    playingLevelInfo = info;
    return true;
}

void GameDataCtrl::StartNewGame(LevelKind InLevelKind, const std::string& InEntryType) {
    // A quit time still set here means that a special level was left and not resumed. Its end is
    // logged now, while the kind and the records still describe that level.
    if (!specialQuitTime.empty()) {
        engine::Seam<LevelAnalyticsPort>::Get().LogLevelEndEvent(*this, "Quit");
        ClearSpecialQuitTime();
    }
    curLevelKind = InLevelKind;
    curLevelAttemptCount = 1;
    ResetGameLogData();
    // When no level can be found, the board and the line are both emptied, so nothing is left to
    // save as in progress, and no start is logged.
    if (!LoadLevel(InLevelKind)) {
        ReleaseBoard();
        playingLevelInfo.clear();
        return;
    }
    InitGame(0);
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelStartEvent(*this, InEntryType);
}

void GameDataCtrl::RestartGame() {
    // Read before InitGame, which releases the old containers. The slots already added to the
    // extra container carry over into the new attempt.
    const ContainerData* extra = ExtraContainer();
    const int32_t e = extra != nullptr ? extra->Capacity : 0;
    if (levelModel.GetLevelDataByString(playingLevelInfo) == nullptr) return;
    InitGame(e);
    // Nothing was done since the start, so this is no new attempt: nothing is logged and the clock
    // runs on.
    if (actRecord.empty()) return;
    // Closes the running stretch before the end event, so that the event carries the full
    // duration.
    AddGameDuration();
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelEndEvent(*this, "Restart");
    curLevelAttemptCount = SaturatingAdd(curLevelAttemptCount, 1);
    ResetGameLogData();
    // Notes the slots that the attempt begins with; with 2 slots the entry is "starttube_2". It
    // follows the reset, which would otherwise wipe it.
    if (e > 0) AppendBothRecords("starttube_" + std::to_string(e));
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelStartEvent(*this, "Restart");
}

void GameDataCtrl::CheatStartNewGame(LevelKind InLevelKind, int32_t InLevelIndex) {
    AddGameDuration();
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelEndEvent(*this, "Cheat");
    curLevelKind = InLevelKind;
    curLevelAttemptCount = 1;
    ResetGameLogData();
    // Sets the count that leads to the wanted index: special level 2 needs 2 * 5 + 3 = 13 played
    // levels, main level 3 needs 2.
    playedLevelCount = InLevelKind == LevelKind::SpecialLevel ? InLevelIndex * 5 + 3 : InLevelIndex - 1;
    if (!LoadLevel(InLevelKind)) {
        ReleaseBoard();
        playingLevelInfo.clear();
        return;
    }
    InitGame(0);
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelStartEvent(*this, "Cheat");
}

// Builds from the shared level data, so a successful level lookup must come directly before it.
// Counters and records are left alone; callers reset them where needed.
void GameDataCtrl::InitGame(int32_t extraCapacity) {
    ReleaseBoard();
    const PlayingLevelData& level = *playingLevelData;
    for (size_t i = 0; i < level.Containers.size(); ++i) {
        ContainerData* c = ContainerData::Get(level.Capacities[i], level.Capacities[i], &level.Containers[i]);
        c->Init(static_cast<int32_t>(i));
        c->SetLock(level.LockLayerCounts[i]);
        containers.push_back(c);
    }
    // The extra container appears from the third level on, so 2 played levels are enough. It has
    // to come after the level containers, since saving and loading rely on it being last.
    if (playedLevelCount + 1 >= 3) {
        ContainerData* extra = ContainerData::Get(level.MinCapacity, extraCapacity, nullptr);
        extra->Init(static_cast<int32_t>(level.Containers.size()));
        extra->SetLock(0);
        containers.push_back(extra);
    }
    IsNeedSave = true;
}

PourAnswer GameDataCtrl::Pour(int32_t InSource, int32_t InTarget) {
    const PourAnswer answer = board.Pour(InSource, InTarget);
    // A pour that moved nothing is not a step and leaves no record.
    if (answer.Moved > 0)
        RecordPour(*containers[static_cast<size_t>(InSource)], *containers[static_cast<size_t>(InTarget)]);
    return answer;
}

void GameDataCtrl::AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount) {
    RecordPour(*InSource, *InTarget);
    board.AddUndoInfo(InSource, InTarget, InCount);
}

// Positions are written from 1 here, while the saved undo records count from 0: a pour from the
// first container to the fourth is "1_4" here and starts with "0_3" there.
void GameDataCtrl::RecordPour(const ContainerData& InSource, const ContainerData& InTarget) {
    curLevelStep = SaturatingAdd(curLevelStep, 1);
    actRecord.push_back(std::to_string(InSource.Index + 1) + "_" + std::to_string(InTarget.Index + 1));
    IsNeedSave = true;
}

// The step count does not go down: an undo after one pour is recorded as "undo_1".
bool GameDataCtrl::ExcuteUndo() {
    const UndoAnswer answer = board.Undo();
    if (answer == UndoAnswer::NoRecord) return false;
    IsNeedSave = true;
    // A record the board refuses is dropped; the player is not charged for it.
    if (answer == UndoAnswer::Refused) return false;
    RecordToolUsed(AssetType::Undo);
    return true;
}

bool GameDataCtrl::CanAddContainer() const {
    const ContainerData* extra = ExtraContainer();
    return extra != nullptr && extra->Capacity < extra->MaxCapacity;
}

bool GameDataCtrl::AddContainer(int32_t InCapacity) {
    // Also guarantees that an extra container exists for the call below.
    if (!CanAddContainer()) return false;
    RecordToolUsed(AssetType::ExtraContainer);
    ExtraContainer()->AddCapacity(InCapacity);
    IsNeedSave = true;
    return true;
}

void GameDataCtrl::RecordToolUsed(AssetType InAssetType) {
    if (InAssetType == AssetType::ExtraContainer)
        AppendBothRecords("addtionaltube_" + std::to_string(curLevelStep));
    else if (InAssetType == AssetType::Undo)
        AppendBothRecords("undo_" + std::to_string(curLevelStep));
}

// The tool record lists boosters only; the act record mixes them with the pours in the order they
// happened.
void GameDataCtrl::AppendBothRecords(const std::string& entry) {
    toolUsedRecord.push_back(entry);
    actRecord.push_back(entry);
    IsNeedSave = true;
}

void GameDataCtrl::RecordSpecialQuitTime() {
    specialQuitTime = LocalTimeText();
    IsNeedSave = true;
}

void GameDataCtrl::ClearSpecialQuitTime() {
    specialQuitTime.clear();
    IsNeedSave = true;
}

void GameDataCtrl::SetGameStartTime() {
    gameStartTime = engine::Time::realtimeSinceStartup();
}

void GameDataCtrl::AddGameDuration() {
    // Without a running stretch there is nothing to add, so a pause after a win does not count the
    // time twice.
    if (!gameStartTime) return;
    // Whole seconds only: 3.5 seconds add 3. The limits keep a negative or huge difference from
    // reaching the conversion, and the addition saturates.
    curLevelDuration = SaturatingAdd(
        curLevelDuration,
        static_cast<int64_t>(std::clamp(std::floor(engine::Time::realtimeSinceStartup() - *gameStartTime), 0.0, 1e9)));
    gameStartTime.reset();
    IsNeedSave = true;
}

// Starts the clock as well, so a new level is timed from here without waiting for a resume.
void GameDataCtrl::ResetGameLogData() {
    curLevelDuration = 0;
    SetGameStartTime();
    curLevelStep = 0;
    toolUsedRecord.clear();
    actRecord.clear();
    IsNeedSave = true;
}

bool GameDataCtrl::CheckWin() const {
    // A board that failed to load has nothing to sort and is not a win.
    return board.IsWon();
}

// The duration is closed and the end logged while the level line and the played count still belong
// to the level just won.
void GameDataCtrl::OnGameWin() {
    AddGameDuration();
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelEndEvent(*this, "Win");
    // Special wins do not count. The upper limit keeps the count plus one within 32 bits.
    if (curLevelKind == LevelKind::MainLevel) playedLevelCount = std::min(SaturatingAdd(playedLevelCount, 1), kMaxPlayedLevelCount);
    playingLevelInfo.clear();
    IsNeedSave = true;
    levelModel.TryDownloadLevel();
}

// The returned list is reused, so a result is valid only until the next call.
const std::vector<int32_t>& GameDataCtrl::ConvertToIntList(std::string_view text) {
    LevelTextUtil::IntPieces(text, intList);
    return intList;
}

void GameDataCtrl::ReleaseBoard() {
    board.Release();
}

} // namespace game
