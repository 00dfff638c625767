// A save controller as SaveLoadMgr sees it: its key, its record made now, its dirty flag, and the
// hand-over of a stored record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class ISaveInterface {
public:
    virtual ~ISaveInterface() = default;
    virtual std::string SaveContentKey() const = 0;
    // The record as text; empty when the controller could not make it (it is not stored then).
    virtual std::optional<std::string> SaveContent() = 0;
    virtual bool GetIsNeedSave() const = 0;
    virtual void SetIsNeedSave(bool value) = 0;
    virtual void RecoverSaveData(std::string_view text) = 0;
};

} // namespace game
