/*
 * Ties each object to a shared life record that handles consult to learn whether it still exists.
 * Destruction requests are filtered here for null and dead objects, then passed to the current
 * world; without one they are dropped.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}

namespace detail {
void ThrowDeadRef(const char* typeName) {
    const std::string message = std::string("Dereferenced a destroyed object of type ") + typeName;
    Log::Error(message);
    throw DeadRefError(message);
}
} // namespace detail

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId.fetch_add(1)),
      life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
}

// Handles can keep the record alive longer than the object, so the pointer must be cleared here.
Object::~Object() { life_->object = nullptr; }

void Destroy(Object* object, float delay) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (World* world = World::Current()) world->MarkForDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (World* world = World::Current()) world->DestroyNow(object);
}

} // namespace engine
