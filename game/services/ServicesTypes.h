// Registers every component of the services (the notification permission prompt) with the prefab
// type registry, so the templates in the bundles can name them.
#pragma once

namespace game {

class ServicesTypes {
public:
    // Safe to call more than once; call again after the type registry starts afresh.
    static void Register();
};

} // namespace game
