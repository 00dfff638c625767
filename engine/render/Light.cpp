/*
 * Registers a light with the render system when it is enabled; registered_ ensures that each
 * registration is undone at most once, by disabling or by destruction.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Light::~Light() {
    if (!registered_) return;
    if (RenderSystem* rs = RenderSystem::Find()) rs->UnregisterLight(this);
}

void Light::OnEnable() {
    if (registered_) return;
    if (RenderSystem* rs = RenderSystem::Current()) {
        rs->RegisterLight(this);
        registered_ = true;
    }
}

void Light::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (RenderSystem* rs = RenderSystem::Find()) rs->UnregisterLight(this);
}

} // namespace engine
