// The registry of save controllers: hands each its stored record when it registers, writes the
// dirty ones one per frame every 60 s of scaled time, and everything at once, flushed to disk, on
// pause and quit. Every flush holds every record dirty at that moment, so no two records on disk
// come from different moments.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/save/ISaveInterface.h"

namespace game {

class FrameHandler;

class SaveLoadMgr : public MonoSingleton<SaveLoadMgr> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"GameData"};
    using BindGameObjClass = SaveLoadMgr;

    static constexpr float DETECTION_INTERVAL_F = 60.0f;

    // Once at launch: the full save on pause and quit (priority 1) and the periodic check.
    void Initialize();

    // Enters the controller under its key (a controller with the same key is replaced in its
    // place), then hands it the stored record.
    void RegistAutoSave(ISaveInterface* InSaveInterface);
    void UnregistAutoSave(ISaveInterface* InSaveInterface);
    void UnregistAllSaveDelegate();
    // Drops a controller that is going away, whatever its key (its key can no longer be asked).
    void ForgetController(const ISaveInterface* InSaveInterface);

    // Every dirty controller now, then the store to disk.
    void HighPrioritySave();
    // A controller's immediate save: it and every other dirty controller are written and flushed
    // in one store transaction, so records that changed together reach the disk together.
    void SaveWithAllDirty(ISaveInterface& InFirst);
    // Stores the text under the key, scrambled.
    void SaveData(std::string_view key, std::string_view text);
    // Stores a controller's record and clears its flag. A record the controller cannot make is not
    // stored: the stored one is kept, the controller stays dirty, and an error line names the key.
    bool WriteController(ISaveInterface& controller);

    void AddBeforeSaveAll(const engine::Action<>& InAction) { BeforeSaveAll += InAction; }
    void RemoveBeforeSaveAll(const engine::Action<>& InAction) { BeforeSaveAll -= InAction; }

    // The registry in order, for tests and tools.
    const std::vector<std::pair<std::string, ISaveInterface*>>& allSaveInterfaces() const {
        return allSaveInterfaces_;
    }
    bool isPeriodicRunActive() const { return *periodicRunActive_; }

    void OnDestroy() override;
    const char* TypeName() const override { return "SaveLoadMgr"; }

private:
    void ForeachSave();
    // Writes every dirty controller but those named, which failed to make their record just now.
    void WriteAllDirty(const std::vector<const ISaveInterface*>& InFailed = {});
    engine::Routine PeriodicSaveRun();

    std::vector<std::pair<std::string, ISaveInterface*>> allSaveInterfaces_;
    engine::Event<> BeforeSaveAll;
    FrameHandler* frameHandler_ = nullptr;
    bool initialized_ = false;
    // Shared with the running periodic run, which clears it when it ends or is stopped.
    std::shared_ptr<bool> periodicRunActive_ = std::make_shared<bool>(false);
};

} // namespace game
