/*
 * Makes host objects that survive scene loads and keeps one shared host, replaced when the
 * reference to it no longer finds a live object.
 */
#include "game/framework/core/SingletonUtil.h"

#include "engine/core/World.h"

namespace game {

engine::GameObject* SingletonUtil::GetDefaultGameObj() {
    if (!defaultGameObj) defaultGameObj = CreatePersistent("Singleton");
    return defaultGameObj.Get();
}

engine::GameObject* SingletonUtil::CreatePersistent(std::string name) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    engine::World::Current()->DontDestroyOnLoad(go);
    return go;
}

} // namespace game
