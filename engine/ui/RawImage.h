// Draws any texture (a render texture too) over its rect, with a uv rect to show part of it.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) {
        texture_ = std::move(t);
        SetVerticesDirty();
    }
    // x, y, width, height in 0..1 of the texture.
    const glm::vec4& uvRect() const { return uvRect_; }
    void SetUvRect(const glm::vec4& r) {
        uvRect_ = r;
        SetVerticesDirty();
    }
    std::shared_ptr<const Texture> mainTexture() const override { return texture_; }
    const char* TypeName() const override { return "RawImage"; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 uvRect_{0, 0, 1, 1};
};

} // namespace engine
