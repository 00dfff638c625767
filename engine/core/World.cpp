/*
 * Owns the game objects and drives their lives: creation, Awake and enabling, Start and the update
 * passes, routines and destruction. Callbacks may create, destroy or move objects at any point, so
 * loops walk copied lists or indices with a fixed end and check again after calls. Destroyed
 * objects leave the tree at once but stay in the graveyards until ProcessDestroyQueue frees them,
 * which keeps raw pointers further up the stack usable. Behaviours sit in one update list, where
 * removal leaves a hole that is closed before the next pass.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// The newest World. Each one remembers its predecessor in previous_ and puts it back when
// destroyed, so nested worlds must end in reverse order of their making.
World* g_current = nullptr;

// Names a component by its object and type, as in "Door (Transform)", and other objects by name
// alone.
std::string Describe(const Object* where) {
    if (where == nullptr) return "<none>";
    if (const auto* c = dynamic_cast<const Component*>(where); c != nullptr && c->gameObject() != nullptr) {
        return c->gameObject()->name() + " (" + c->TypeName() + ")";
    }
    return where->name();
}

// Objects of a tree, children before their parents.
void PostOrder(GameObject* go, std::vector<GameObject*>& out) {
    for (Transform* child : go->transform()->children()) PostOrder(child->gameObject(), out);
    out.push_back(go);
}
// Parents before children. Like PostOrder it fills a list first, so the caller's callbacks can
// change the tree without disturbing the walk.
void PreOrder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) PreOrder(child->gameObject(), out);
}
} // namespace

World::World()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(g_current) {
    g_current = this;
}

World::~World() {
    // The trees go while g_current still points here, so their callbacks can reach this World.
    // DestroyObjectTree takes the root off the scene's list, which is what lets the loop end.
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        while (!scene->roots_.empty()) DestroyObjectTree(scene->roots_.back());
    }
    // Routines the trees did not stop, such as those without a host, are dropped before the memory
    // of the dead objects is freed.
    for (auto& task : tasks_)
        if (!task->finished) FinishTask(*task);
    tasks_.clear();
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    objects_.clear();
    g_current = previous_;
}

World* World::Current() { return g_current; }

// Active scene first, then the persistent one; HierarchyPath numbers roots by this order.
std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out = active_->roots_;
    out.insert(out.end(), persistent_->roots_.begin(), persistent_->roots_.end());
    return out;
}

namespace {

// Where a component stands in the finders' order: root index, sibling indices down, component index.
std::vector<size_t> HierarchyPath(const Component& c, const std::vector<GameObject*>& roots) {
    // Gathered from the component upwards, then reversed: component 2 on the second child of the
    // first root collects 2, 1, 0 and ends as 0, 1, 2.
    std::vector<size_t> path;
    const GameObject* go = c.gameObject();
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &c) path.push_back(i);
    const Transform* t = go->transform();
    for (; t->parent() != nullptr; t = t->parent()) {
        const auto& siblings = t->parent()->children();
        path.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    path.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), t->gameObject()) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

// Compares the places of the two objects first. Take component 3 on the first root and component 0
// on its first child: with the component indices set aside the paths are {0} and {0, 0}, and the
// shorter, the parent, comes first. Left in, 3 against 0 would put the child ahead.
bool World::PrecedesInHierarchy(const Component& a, const Component& b) const {
    const std::vector<GameObject*> roots = AllRoots();
    std::vector<size_t> pa = HierarchyPath(a, roots), pb = HierarchyPath(b, roots);
    // An object's components come before its children: compare the component index last.
    const size_t ca = pa.back(), cb = pb.back();
    pa.pop_back();
    pb.pop_back();
    const size_t n = std::min(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i];
    if (pa.size() != pb.size()) return pa.size() < pb.size();
    return ca < cb;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = raw;
    // Marked as awakened by hand, so AwakeAndEnable won't call Awake on it.
    transform->awakened_ = true;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    // The object's own slot in objects_, which lets DestroyObjectTree remove it without a search.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    // A null or destroyed parent makes the new object a root of the active scene.
    if (parent != nullptr && !parent->IsDestroyed()) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        raw->scene_ = active_.get();
        active_->roots_.push_back(raw);
    }
    // Needs the parent link made above, since an object is active only under active parents.
    raw->RefreshActiveInHierarchy();
    return raw;
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr || go->IsDestroyed()) return;
    if (go->transform()->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: moving the root of '" + go->name() + "'");
        go = go->transform()->root()->gameObject();
    }
    // A repeated call must not list the root twice.
    if (go->scene_ == persistent_.get()) return;
    auto& roots = active_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    go->scene_ = persistent_.get();
    persistent_->roots_.push_back(go);
}

void World::ReplaceActiveScene(std::string name) {
    while (!active_->roots_.empty()) DestroyObjectTree(active_->roots_.back());
    active_->name_ = std::move(name);
}

// Queues the object for ProcessDestroyQueue. Without a delay the mark keeps a second call from
// queuing it again. A delayed request sets no mark, so the object can still be destroyed sooner;
// its entry is then dropped as dead. At time 10 a delay of 2 falls due at 12.
void World::MarkForDestroy(Object* object, float delay) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (delay <= 0.0f) {
        if (object->markedForDestroy_) return;
        object->markedForDestroy_ = true;
    }
    pending_.push_back(PendingDestroy{object->Life(), Time::time() + std::max(0.0f, delay), delay, delay > 0.0f});
}

void World::DestroyNow(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    }
}

void World::ProcessDestroyQueue(double now) {
    // OnDestroy may queue further objects, which the next round picks up. After 16 rounds the rest
    // waits for the next call, so callbacks that keep queuing can't hang the frame.
    for (int round = 0; round < 16 && !pending_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pending_) {
            if (p.life->object == nullptr) continue;
            (p.due <= now ? due : later).push_back(std::move(p));
        }
        // Put back before anything is destroyed, so requests made by the callbacks join this list.
        pending_ = std::move(later);
        if (due.empty()) break;
        // An entry whose object went with an earlier one carries null here, which DestroyNow
        // ignores.
        for (auto& p : due) DestroyNow(p.life->object);
    }
    // Frees the memory of what was destroyed, so this must not run from inside an object's
    // callback.
    graveyardComponents_.clear();
    graveyardObjects_.clear();
}

// Works in two passes: first the callbacks for the whole tree, with every object still in place
// and alive, then the removal. A callback can therefore still reach its parent and siblings.
void World::DestroyObjectTree(GameObject* root) {
    if (root == nullptr || root->IsDestroyed()) return;
    std::vector<GameObject*> order;
    PostOrder(root, order);
    // Shared life records outlast the objects, so both passes can tell whether a callback has
    // already destroyed one of them.
    std::vector<std::shared_ptr<detail::ObjectLife>> lives;
    lives.reserve(order.size());
    for (GameObject* go : order) lives.push_back(go->Life());

    // Callbacks first, children before parents; each object disables, then is destroyed.
    for (size_t i = 0; i < order.size(); ++i) {
        if (lives[i]->object == nullptr) continue;
        GameObject* go = order[i];
        // A copy, because callbacks may add or remove components. Removed ones sit in the
        // graveyard, so the pointers stay usable.
        std::vector<Component*> comps;
        for (auto& c : go->components_) comps.push_back(c.get());
        if (go->activeInHierarchy()) {
            for (Component* c : comps) {
                if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && b->enabled() && c->awakened_ &&
                                                          !c->IsDestroyed()) {
                    CallDisable(b);
                }
            }
        }
        for (Component* c : comps) {
            // A component that never woke gets no OnDestroy.
            if (c->awakened_ && !c->IsDestroyed()) Guard(c, [c] { c->OnDestroy(); });
        }
    }
    // A callback may have destroyed this same root in a nested call, which then did the rest.
    if (root->IsDestroyed()) return;
    // Then everything dies at once and leaves the tree.
    root->transform()->DetachFromParent();
    root->RefreshActiveInHierarchy();
    for (size_t i = 0; i < order.size(); ++i) {
        if (lives[i]->object == nullptr) continue;
        GameObject* go = order[i];
        for (auto& c : go->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                // Repeated although CallDisable stopped the routines: OnDisable or OnDestroy may
                // have started new ones, and a disabled behaviour never went through CallDisable.
                StopRoutines(b);
                UnregisterBehaviour(b);
            }
            c->MarkDead();
        }
        go->ForgetLookups();
        go->MarkDead();
        const size_t index = go->worldIndex_;
        if (index < objects_.size() && objects_[index].get() == go) {
            graveyardObjects_.push_back(std::move(objects_[index]));
            // Fills the gap with the last object instead of shifting the rest: with 5 objects,
            // removing slot 1 moves slot 4 there and sets its worldIndex_ to 1.
            if (index != objects_.size() - 1) {
                objects_[index] = std::move(objects_.back());
                objects_[index]->worldIndex_ = index;
            }
            objects_.pop_back();
        }
    }
}

void World::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c) != nullptr) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    GameObject* go = c->gameObject();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b != nullptr && b->isActiveAndEnabled() && c->awakened_) CallDisable(b);
    if (c->awakened_ && !c->IsDestroyed()) Guard(c, [c] { c->OnDestroy(); });
    // OnDisable or OnDestroy may have destroyed the component in a nested call.
    if (c->IsDestroyed()) return;
    if (b != nullptr) {
        StopRoutines(b);
        UnregisterBehaviour(b);
    }
    c->MarkDead();
    go->ForgetLookups();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the graveyard before the slot is erased, so a callback of this
            // component still on the stack keeps a valid object.
            graveyardComponents_.push_back(std::move(*it));
            comps.erase(it);
            break;
        }
    }
}

void World::RegisterBehaviour(Behaviour* b) {
    b->updateIndex_ = static_cast<int32_t>(behaviours_.size());
    behaviours_.push_back(b);
}

// Leaves a null in the list instead of erasing, so a pass under way keeps its indices. The index
// of -1 makes a second call do nothing.
void World::UnregisterBehaviour(Behaviour* b) {
    const int32_t i = b->updateIndex_;
    if (i >= 0 && i < static_cast<int32_t>(behaviours_.size()) && behaviours_[i] == b) {
        behaviours_[i] = nullptr;
        ++behaviourHoles_;
    }
    b->updateIndex_ = -1;
}

// Closes the holes and keeps the order: A, null, C becomes A, C, and C's index goes from 2 to 1.
// It must not run during a pass, which holds on to its old end and position.
void World::CompactBehaviours() {
    if (behaviourHoles_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (behaviours_[r] == nullptr) continue;
        behaviours_[w] = behaviours_[r];
        behaviours_[w]->updateIndex_ = static_cast<int32_t>(w);
        ++w;
    }
    behaviours_.resize(w);
    behaviourHoles_ = 0;
}

// Each component gets Awake and then OnEnable before the next one's turn.
void World::AwakeAndEnable(GameObject* go) {
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->IsDestroyed() || !go->activeInHierarchy()) continue;
        if (!c->awakened_) {
            // Set before the call, so an Awake that activates its own object again isn't run
            // twice.
            c->awakened_ = true;
            Guard(c, [c] { c->Awake(); });
        }
        // Checked afresh, since Awake may have disabled or destroyed the component or deactivated
        // its object.
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && b->enabled() && !b->IsDestroyed() &&
                                                  go->activeInHierarchy()) {
            CallEnable(b);
        }
    }
}

// Expects the active flags to be up to date: SetParent refreshes them before calling this. Objects
// that an earlier callback destroyed or deactivated are skipped.
void World::ActivateTree(GameObject* go) {
    std::vector<GameObject*> order;
    PreOrder(go, order);
    for (GameObject* g : order) {
        if (!g->IsDestroyed() && g->activeInHierarchy()) AwakeAndEnable(g);
    }
}

// The reverse of ActivateTree in timing: call it while the tree still counts as active, or its
// objects are skipped.
void World::DeactivateTree(GameObject* go) {
    std::vector<GameObject*> order;
    PreOrder(go, order);
    for (GameObject* g : order) {
        if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
        for (auto& c : g->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b->enabled() && c->awakened_) {
                CallDisable(b);
            }
        }
    }
}

void World::CallEnable(Behaviour* b) { Guard(b, [b] { b->OnEnable(); }); }

void World::CallDisable(Behaviour* b) {
    // Stopped first, so a routine started by OnDisable isn't caught by this call.
    StopRoutines(b);
    Guard(b, [b] { b->OnDisable(); });
}

// Start may register new behaviours and make the list reallocate, hence the index; the end is
// fixed up front, so the new ones wait for the next call.
void World::RunPendingStarts() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b == nullptr || b->started_ || !b->awakened_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so Start isn't tried again even if it throws.
        b->started_ = true;
        Guard(b, [b] { b->Start(); });
    }
}

void World::RunStartAndUpdate() {
    CompactBehaviours();
    // Start comes before the first Update; ForStartedBehaviours passes over whatever hasn't
    // started.
    RunPendingStarts();
    ForStartedBehaviours(&Behaviour::Update);
}

void World::RunFixedUpdate() {
    CompactBehaviours();
    // A fixed step can be the first pass a new behaviour meets, so pending starts run here as
    // well.
    RunPendingStarts();
    ForStartedBehaviours(&Behaviour::FixedUpdate);
}

// Runs no starts: a behaviour added during Update gets neither Start nor LateUpdate in this pass.
void World::RunLateUpdate() {
    CompactBehaviours();
    ForStartedBehaviours(&Behaviour::LateUpdate);
}

void World::ForStartedBehaviours(void (Behaviour::*callback)()) {
    // Behaviours added during the pass wait for the next one.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b == nullptr || !b->started_ || !b->isActiveAndEnabled()) continue;
        Guard(b, [b, callback] { (b->*callback)(); });
    }
}

namespace {
// Reaches disabled and not yet started behaviours too, as long as their object is active, unlike
// the update passes.
template <class F> void ForLiveBehaviours(std::vector<Behaviour*>& list, F&& fn) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b == nullptr || b->IsDestroyed() || b->gameObject() == nullptr || !b->gameObject()->activeInHierarchy())
            continue;
        fn(b);
    }
}
} // namespace

void World::SendFocus(bool focus) {
    ForLiveBehaviours(behaviours_, [focus](Behaviour* b) { Guard(b, [&] { b->OnApplicationFocus(focus); }); });
}
void World::SendPause(bool paused) {
    ForLiveBehaviours(behaviours_, [paused](Behaviour* b) { Guard(b, [&] { b->OnApplicationPause(paused); }); });
}
void World::SendQuit() {
    ForLiveBehaviours(behaviours_, [](Behaviour* b) { Guard(b, [&] { b->OnApplicationQuit(); }); });
}

void World::LogException(const Object* where, std::exception_ptr error) {
    try {
        // Thrown again only to learn its type; anything not derived from std::exception is logged
        // without a text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception("Exception in " + Describe(where) + ": " + e.what());
    } catch (...) {
        Log::Exception("Exception in " + Describe(where));
    }
}

// Runs the first step at once, up to its first suspension, before the id is returned. The task is
// already listed and linked to its promise by then, so that step can be stopped like any later
// one.
RoutineId World::StartRoutine(Behaviour* host, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* raw = task.get();
    raw->id = nextRoutineId_++;
    raw->host = host;
    raw->root = std::move(routine);
    raw->root.handle().promise().task = raw;
    raw->leaf = raw->root.handle();
    tasks_.push_back(std::move(task));
    const RoutineId id = raw->id;
    Resume(*raw);
    return id;
}

void World::Resume(RoutineTask& task) {
    // The old wait is cleared, so the step leaves behind only what it asks for itself.
    task.wait = RoutineWait{};
    // While this is set, FinishTask only marks the task, since a coroutine's frame can't be
    // destroyed while it executes.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.error) {
        LogException(task.host, task.error);
        task.error = nullptr;
        task.finished = true;
    }
    // Also catches a task that was stopped during its own step and left for this point.
    if (task.finished || task.root.Done()) FinishTask(task);
}

void World::FinishTask(RoutineTask& task) {
    task.finished = true;
    if (task.running) return; // destroyed once its current step returns
    // Held in a local, so the frame goes at the end of the function, with leaf already cleared and
    // finished set; a destructor in the frame that stops routines passes this one over.
    Routine dead = std::move(task.root);
    task.leaf = {};
}

void World::StopRoutine(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id == id && !task->finished) {
            FinishTask(*task);
            return;
        }
    }
}

void World::StopRoutines(Behaviour* host) {
    // An index rather than an iterator, as finishing a task may run code that starts another.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.host == host && !task.finished) FinishTask(task);
    }
}

// Finished tasks can linger until CompactTasks, so they are not counted.
size_t World::RoutineCount() const {
    size_t n = 0;
    for (const auto& t : tasks_)
        if (!t->finished) ++n;
    return n;
}

void World::CompactTasks() {
    // A finished task still in its step is kept, because the Resume on the stack goes on using it.
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished && !t->running; });
}

// Resumes the routines whose wait belongs to this phase and is over. Those started during the pass
// lie beyond n and wait for the next one.
void World::ResumeRoutines(RoutinePhase phase) {
    CompactTasks();
    const TimeState& ts = Time::State();
    inEndOfFrame_ = phase == RoutinePhase::EndOfFrame;
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        // The task itself stays put when a step starts another routine and tasks_ reallocates.
        RoutineTask* task = tasks_[i].get();
        if (task->finished || task->running) continue;
        const RoutineWait& w = task->wait;
        bool ready = false;
        try {
            switch (phase) {
            case RoutinePhase::Fixed:
                // Strictly later: a wait with afterFixed 5 is ready from step 6 on.
                ready = w.kind == RoutineWait::Kind::FixedStep && ts.fixedStepCount > w.afterFixed;
                break;
            case RoutinePhase::EndOfFrame:
                ready = w.kind == RoutineWait::Kind::EndOfFrame && ts.frameCount > w.afterFrame;
                break;
            case RoutinePhase::Frame: {
                // Applies to every kind in this phase: with afterFrame 10 a routine stays
                // suspended through frame 10, even if its time is up or its condition holds.
                const bool later = ts.frameCount > w.afterFrame;
                switch (w.kind) {
                case RoutineWait::Kind::None:
                case RoutineWait::Kind::NextFrame: ready = later; break;
                // Measured on the scaled clock, so it stretches with the time scale; RealSeconds
                // does not.
                case RoutineWait::Kind::Seconds: ready = later && ts.time >= w.until; break;
                case RoutineWait::Kind::RealSeconds: ready = later && ts.realtimeSinceStartup >= w.until; break;
                case RoutineWait::Kind::Until: ready = later && w.predicate(); break;
                case RoutineWait::Kind::While: ready = later && !w.predicate(); break;
                // A wait without an operation counts as done.
                case RoutineWait::Kind::Operation: ready = later && (!w.operation || w.operation->isDone()); break;
                default: break;
                }
                break;
            }
            }
        } catch (...) {
            // A predicate that throws ends its own routine, and the others still get their turn.
            LogException(task->host, std::current_exception());
            FinishTask(*task);
            continue;
        }
        if (ready) Resume(*task);
    }
    inEndOfFrame_ = false;
}

} // namespace engine
