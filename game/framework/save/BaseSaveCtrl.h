// The base of every persistent model: one record under one fixed key, a dirty flag, and an
// immediate save. A controller is registered with SaveLoadMgr (and so gets its stored record)
// right after it is complete: made through Create, or by its owner calling Register.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/framework/save/ISaveInterface.h"

namespace game {

class BaseSaveCtrl : public ISaveInterface {
public:
    // The dirty flag: set whenever the model changes; only a save (or a handed-over record) clears it.
    bool IsNeedSave = false;

    ~BaseSaveCtrl() override;
    BaseSaveCtrl(const BaseSaveCtrl&) = delete;
    BaseSaveCtrl& operator=(const BaseSaveCtrl&) = delete;

    // Makes the controller and registers it, so its LoadProfile has run before the caller sees it.
    template <class T, class... A> static std::unique_ptr<T> Create(A&&... args) {
        auto ctrl = std::make_unique<T>(std::forward<A>(args)...);
        ctrl->Register();
        return ctrl;
    }
    // Clears the dirty flag and registers with SaveLoadMgr, which hands over the stored record.
    void Register();

    std::string SaveContentKey() const override = 0;
    // The record as text, for SaveContent.
    virtual std::string GetSaveProfile() = 0;
    // Sets up the model from a record; the empty text stands for none (or an unreadable one).
    virtual void LoadProfile(std::string_view text) = 0;

    // GetSaveProfile, or nothing when it fails or gives the empty text.
    std::optional<std::string> SaveContent() final;
    bool GetIsNeedSave() const final { return IsNeedSave; }
    void SetIsNeedSave(bool value) final { IsNeedSave = value; }
    void RecoverSaveData(std::string_view text) final;

    // When dirty: stores the record with every other dirty one and flushes them to disk in one
    // transaction, clearing their flags.
    void ImmediateSave();
    static bool CheckKeyValid(std::string_view key);

protected:
    BaseSaveCtrl() = default;

private:
    bool registered_ = false;
};

} // namespace game
