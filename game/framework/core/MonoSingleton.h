// The component singleton: found in the loaded scenes or made on its host object on first use
// (SingletonUtil picks the host). A second component of the same class removes itself at once.
// The instance belongs to the run: the run's end (engine::RunRegistry) destroys it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunRegistry.h"
#include "game/framework/core/SingletonUtil.h"

namespace game {

template <class T> class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance_ = found;
            engine::RunRegistry::Enrol(&DestroySelf);
            return found;
        }
        T* created = SingletonUtil::GetBindGameObj<T>()->template AddComponent<T>();
        if (!instance_) instance_ = created;
        engine::RunRegistry::Enrol(&DestroySelf);
        return instance_.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    engine::GameObject* GameObj() const { return gameObj_.Get(); }
    engine::Transform* Trans() const { return trans_.Get(); }

    // Destroys the live instance at once; the next Instance() makes a new one.
    static void DestroySelf() {
        T* live = instance_.Get();
        if (live == nullptr) return;
        static_cast<MonoSingleton*>(live)->isStillAlive_ = false;
        instance_.Reset();
        engine::DestroyImmediate(live);
    }

    // Derived classes that extend these call the base first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.Get() != self) {
            isStillAlive_ = false;
            engine::DestroyImmediate(this);
            return;
        }
        gameObj_ = gameObject();
        trans_ = transform();
        instance_ = self;
        isStillAlive_ = true;
        engine::RunRegistry::Enrol(&DestroySelf);
    }
    void OnDestroy() override {
        if (!isStillAlive_) return;
        isStillAlive_ = false;
        instance_.Reset();
    }

protected:
    MonoSingleton() = default;
    bool IsStillAlive() const { return isStillAlive_; }

private:
    static inline engine::Ref<T> instance_;
    engine::Ref<engine::GameObject> gameObj_;
    engine::Ref<engine::Transform> trans_;
    bool isStillAlive_ = false;
};

} // namespace game
