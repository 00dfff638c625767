// Draws the MeshFilter's mesh: submesh i with material i; materials beyond the submeshes draw the
// last submesh again (an outline or overlay pass).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) override;
    const char* TypeName() const override { return "MeshRenderer"; }
};

} // namespace engine
