// The UI configuration: for every screen, the bundle that holds its template and whether that
// bundle is local or remote-class, read once from "UIConfig.json" when the UI manager starts.
#pragma once

#include <string>
#include <unordered_map>

#include "game/shell/ui/UIView.h"

namespace game {

struct UIInfo {
    std::string name;
    std::string path;
    bool isLocal = true;
};

class UIConfigMgr {
public:
    // Reads the configuration from its local bundle (replacing what was read before) and gives the
    // bundle back. A missing or unreadable file leaves the table empty with an error line; a
    // duplicate entry or a name that is no view is reported by name, and the first entry wins.
    static void Initialize();
    // The entry of the view, or false (with an error line naming it) when there is none.
    static bool GetUIInfo(UIView InUIName, const UIInfo*& InOutInfo);
    // Reads a configuration text into the table, as Initialize does with the file's.
    static void Read(const std::string& json);
    static const std::unordered_map<UIView, UIInfo>& uiPaths() { return UIPaths(); }

private:
    static std::unordered_map<UIView, UIInfo>& UIPaths();
};

} // namespace game
