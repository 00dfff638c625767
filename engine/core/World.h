// The world the player runs: every live game object, the loaded and persistent scenes, the list of
// behaviours the frame loop calls, pending destruction, and the routine scheduler.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::vector<GameObject*> roots_;
};

struct RoutineTask {
    RoutineId id = 0;
    Behaviour* host = nullptr;
    Routine root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    std::exception_ptr error;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running player; null when none exists.
    static World* Current();

    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Roots of the active scene, then of the persistent one.
    std::vector<GameObject*> AllRoots() const;
    size_t ObjectCount() const { return objects_.size(); }
    // True when `a` comes before `b` in the order the object finders list components: roots as
    // AllRoots lists them, each tree depth first, an object's own components before its children's.
    bool PrecedesInHierarchy(const Component& a, const Component& b) const;

    GameObject* CreateObject(std::string name, Transform* parent);
    void DontDestroyOnLoad(GameObject* go);
    // Destroys every object of the active scene and starts a new empty one.
    void ReplaceActiveScene(std::string name);

    void MarkForDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    // Destroys what is due at the given scaled time and frees what was destroyed this frame.
    void ProcessDestroyQueue(double now);

    // Frame-loop passes over behaviours; each callback is guarded.
    void RunStartAndUpdate();
    void RunFixedUpdate();
    void RunLateUpdate();
    void SendFocus(bool focus);
    void SendPause(bool paused);
    void SendQuit();

    // Routines.
    RoutineId StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(Behaviour* host);
    enum class RoutinePhase { Fixed, Frame, EndOfFrame };
    void ResumeRoutines(RoutinePhase phase);
    size_t RoutineCount() const;
    bool InEndOfFramePass() const { return inEndOfFrame_; }

    // Used by game objects and components.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void AwakeAndEnable(GameObject* go);
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void CallEnable(Behaviour* b);
    void CallDisable(Behaviour* b);
    // Runs fn guarded: an exception is logged with the object's name and goes no further.
    template <class F> static void Guard(const Object* where, F&& fn);
    static void LogException(const Object* where, std::exception_ptr error);

private:
    void DestroyObjectTree(GameObject* go);
    void DestroyComponent(Component* c);
    void Resume(RoutineTask& task);
    void FinishTask(RoutineTask& task);
    void CompactBehaviours();
    void RunPendingStarts();
    void ForStartedBehaviours(void (Behaviour::*callback)());
    void CompactTasks();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    size_t behaviourHoles_ = 0;
    struct PendingDestroy {
        std::shared_ptr<detail::ObjectLife> life;
        double due = 0.0;
        float delay = 0.0f;
        bool timed = false;
    };
    std::vector<PendingDestroy> pending_;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineId nextRoutineId_ = 1;
    bool inEndOfFrame_ = false;
    World* previous_ = nullptr;
};

template <class F> void World::Guard(const Object* where, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogException(where, std::current_exception());
    }
}

} // namespace engine
