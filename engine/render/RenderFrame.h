// What one frame draws, in the order it is drawn: passes (one per camera, then the overlay UI), each
// with its target, viewport, clear, matrices, lights, pipeline switches and draw calls. Backends
// execute it; the null backend only keeps it, for tests that check what would be drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class AntialiasingMode { None, FastApproximate, SubpixelMorphological };

// How a draw uses the stencil buffer: UI masks push their shape, children test it, the mask pops it.
enum class StencilMode { Off, Test, Push, Pop };

struct DrawCall {
    std::shared_ptr<const Mesh> mesh;
    int32_t submesh = 0;
    std::shared_ptr<const Material> material;
    std::shared_ptr<const MaterialPropertyBlock> block;
    // Overrides the material's "_MainTex" (UI graphics, sprites, text).
    std::shared_ptr<const Texture> texture;
    glm::mat4 model{1.0f};
    // Multiplies the vertex colours (a graphic's colour times its canvas groups' alpha).
    glm::vec4 tint{1.0f};
    std::string objectName;
    bool ui = false;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
    // The depth buffer is cleared before this draw: a UI canvas starts over what meshes drawn
    // before it wrote, so it shows above them whatever their depth.
    bool clearDepthFirst = false;
    // UI clipping: a rect (x min, y min, x max, y max) in the space clipFromWorld maps to, with
    // soft edges in units.
    bool clip = false;
    glm::mat4 clipFromWorld{1.0f};
    glm::vec4 clipRect{0.0f};
    glm::vec2 clipSoftness{0.0f};
    // A soft mask: its texture's alpha over its rect (x, y, width, height in maskFromWorld's space).
    std::shared_ptr<const Texture> softMask;
    glm::vec4 softMaskRect{0.0f};
    glm::mat4 maskFromWorld{1.0f};
    StencilMode stencil = StencilMode::Off;
    int32_t stencilRef = 0;
    // Distance from the camera for sorting transparent draws.
    float distance = 0.0f;
    int32_t sortingOrder = 0;
    // The layer of the object drawn (render features filter by it).
    int32_t layer = 0;
};

struct RenderPass {
    std::string name;
    std::shared_ptr<RenderTexture> target; // null: the screen
    glm::ivec4 viewport{0};                // pixels of the target: x, y, width, height
    bool clearColor = false;
    bool clearDepth = false;
    Color background = Color::black();
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool hasLight = false;
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    Color lightColor = Color::white();
    // Pipeline switches as they apply to this pass.
    float renderScale = 1.0f;
    int32_t msaa = 1;
    bool hdr = false;
    bool opaqueTexture = false;
    AntialiasingMode antialiasing = AntialiasingMode::None;
    // A copy pass: this texture (or with blitFromScreen the screen as drawn so far) is drawn scaled
    // over the whole target, and draws are ignored.
    std::shared_ptr<RenderTexture> blitSource;
    bool blitFromScreen = false;
    // A depth-only pass: the draws write depth and no colour.
    bool depthOnly = false;
    // Bloom of the post-processing volume in effect, drawn only with hdr: the light above the
    // threshold, spread by scatter (0 to 1), added back times the intensity (0: none).
    float bloomIntensity = 0.0f;
    float bloomThreshold = 1.0f;
    float bloomScatter = 0.7f;
    // Opaque draws come first; the first opaqueCount entries of draws are opaque.
    std::vector<DrawCall> draws;
    size_t opaqueCount = 0;
};

struct RenderFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<RenderPass> passes;
    size_t DrawCallCount() const {
        size_t n = 0;
        for (const auto& p : passes)
            n += p.draws.size();
        return n;
    }
};

} // namespace engine
