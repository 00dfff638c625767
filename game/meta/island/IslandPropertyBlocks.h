// The island looks' one way of writing shader values: through a property block shared by a
// class, each renderer's own block read first so it keeps its other values; renderers gone are
// skipped.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace game {

template <class Write>
void WritePropertyBlocks(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
                         engine::MaterialPropertyBlock& block, const Write& write) {
    for (const auto& r : renderers) {
        if (!r) continue;
        r->GetPropertyBlock(block);
        write(block);
        r->SetPropertyBlock(block);
    }
}

} // namespace game
