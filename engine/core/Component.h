// Components: the scripting base. Component carries the life-cycle callbacks; Behaviour adds the
// enabled switch and the stepped routines (Routine) it hosts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;

    // Life cycle, called by the frame loop. Each is guarded: an exception is logged and ends only
    // that call.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The type name the prefab registry knows this component by.
    virtual const char* TypeName() const { return "Component"; }
    virtual bool IsBehaviour() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool awakened_ = false;
    bool started_ = false;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts the routine at once (it runs up to its first wait inside this call); it then resumes
    // from the frame loop until it ends, is stopped, or this behaviour is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    bool IsBehaviour() const override { return true; }

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    int32_t updateIndex_ = -1;
};

} // namespace engine
