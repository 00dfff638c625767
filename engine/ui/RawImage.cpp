/*
 * Emits one quad over the rect, turning the uv rect's origin and size into corner uvs.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    mesh.AddRect(r.min(), r.max(), {uvRect_.x, uvRect_.y}, {uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w});
}

} // namespace engine
