// A hook that changes a UI graphic's vertices after the graphic has built them: each enabled effect
// on the graphic's own object runs, in component order, whenever the graphic rebuilds its mesh.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour {
public:
    // The graphic on the same object, or null.
    Graphic* graphic() const;
    // Called with the graphic's vertices in its rect transform's space, only while enabled.
    virtual void ModifyMesh(UIMesh& mesh) = 0;

    // Turning the effect on or off changes what the graphic draws.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetGraphicDirty() const;
};

} // namespace engine
