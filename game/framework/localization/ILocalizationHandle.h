// An object that shows texts and follows language changes (every screen is one): the manager
// tells each registered handle when the language changes while its screen object still exists.
#pragma once

#include <string>

#include "game/framework/localization/LocalizationType.h"

namespace engine {
class GameObject;
}

namespace game {

class LocalizationManager;

class ILocalizationHandle {
public:
    virtual ~ILocalizationHandle() = default;
    // The handle's screen object; null once the screen is gone.
    virtual engine::GameObject* GameObj() const = 0;
    // The language the handle last showed.
    virtual LocalizationType Localization() const = 0;
    // Show the manager's current language.
    virtual void OnLocalizationUpdated(LocalizationManager& InMgr) = 0;
    // The handle's text form for log lines.
    virtual std::string ToString() const;
};

} // namespace game
