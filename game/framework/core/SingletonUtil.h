// Chooses the host object of a component singleton: a new persistent object named by the class's
// marker, or the shared persistent "Singleton" object.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/core/BindGameObjAttribute.h"

namespace game {

class SingletonUtil {
public:
    // The shared host, made again when it was never made or has been destroyed.
    static engine::GameObject* GetDefaultGameObj();

    // A named host is made anew on every call and never cached.
    template <class T> static engine::GameObject* GetBindGameObj() {
        if constexpr (HasBindGameObj<T>) {
            return CreatePersistent(T::BindGameObj.BindGameObjName);
        } else {
            return GetDefaultGameObj();
        }
    }

    // A new root object that survives scene loads.
    static engine::GameObject* CreatePersistent(std::string name);

private:
    static inline engine::Ref<engine::GameObject> defaultGameObj;
};

} // namespace game
