// The base of everything the engine owns (game objects and components), and Ref<T>: the
// non-owning handle scripts hold, which turns null the moment its object is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; the object clears it when it dies.
struct ObjectLife {
    Object* object = nullptr;
};
[[noreturn]] void ThrowDeadRef(const char* typeName);
} // namespace detail

// Thrown when a dead handle is dereferenced; the frame loop catches it at each callback and logs it.
class DeadRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return instanceId_; }

    // True once destruction has begun (the handle already reads null then).
    bool IsDestroyed() const { return life_->object == nullptr; }
    // True after Destroy() was asked for and before the object is gone.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

protected:
    void MarkDead() { life_->object = nullptr; }

private:
    friend class World;
    std::string name_;
    int32_t instanceId_;
    std::shared_ptr<detail::ObjectLife> life_;
    bool markedForDestroy_ = false;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr && !object->IsDestroyed()) {
            life_ = object->Life();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr once it is destroyed.
    T* Get() const { return (life_ && life_->object != nullptr) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    T* Checked() const {
        T* p = Get();
        if (p == nullptr) detail::ThrowDeadRef(typeid(T).name());
        return p;
    }
    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

// Destroys the object at the end of the frame, or after `delay` seconds of scaled time. Safe to call
// twice and on a dead handle.
void Destroy(Object* object, float delay = 0.0f);
template <class T> void Destroy(const Ref<T>& ref, float delay = 0.0f) { Destroy(ref.Get(), delay); }
// Destroys at once: callbacks run now, the handle reads null on return.
void DestroyImmediate(Object* object);
template <class T> void DestroyImmediate(const Ref<T>& ref) { DestroyImmediate(ref.Get()); }

} // namespace engine
