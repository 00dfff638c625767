/*
 * Marks the graphic on the effect's own object dirty whenever the effect is switched on or off;
 * without a graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    return gameObject()->GetComponent<Graphic>();
}

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    SetGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
    SetGraphicDirty();
}

} // namespace engine
