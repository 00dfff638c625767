// The UI of a player: keeps the enabled canvases, sizes the root canvases each frame (scalers,
// screen, cameras), runs the layout, turns each canvas tree into draw calls in hierarchy order
// (canvas groups' alpha, masks by stencil, rect masks by clipping, soft masks by texture), and
// answers which graphic the pointer hits, top canvas first.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class RectTransform;

class UISystem final : public PlayerSystem, public RenderContributor {
public:
    explicit UISystem(Player& player);
    ~UISystem() override;

    static UISystem* Current();
    static UISystem* Find();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The enabled event systems; the last one enabled is the current one.
    void RegisterEventSystem(EventSystem* es);
    void UnregisterEventSystem(EventSystem* es);
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }
    // The layout components while they are enabled: layout runs where they are, not over every tree.
    void RegisterLayout(Behaviour* layout);
    void UnregisterLayout(Behaviour* layout);
    const std::vector<Behaviour*>& layouts() const { return layouts_; }

    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        // Distance along the camera ray for camera canvases; 0 for overlay.
        float distance = 0.0f;
        int32_t sortingOrder = 0;
        bool overlay = true;
    };
    // Every graphic under the screen point that takes raycasts, the one drawn on top first.
    std::vector<Hit> RaycastAll(const glm::vec2& screenPoint) const;

    // Layout and sizes now (the render phase does it every frame; tests call it after changes).
    void UpdateLayout();

    void Prepare() override;
    void ContributeToCamera(const Camera& camera, RenderPass& pass) override;
    void ContributeOverlay(RenderFrame& frame) override;
    bool ClaimsRenderer(const Renderer& renderer) const override;

private:
    struct Clip {
        const RectTransform* rect = nullptr;
        float softness = 0.0f;
    };
    struct State {
        float alpha = 1.0f;
        bool blocks = true;
        std::vector<Clip> clips;
        const class SoftMask* softMask = nullptr;
        int32_t stencil = 0;
    };
    struct Candidate {
        // Held weakly: a graphic destroyed after the frame that drew it is passed over, not read.
        Ref<Graphic> graphic;
        std::vector<Clip> clips;
        int32_t stencilMasks;
        std::vector<const RectTransform*> masks;
    };
    struct CanvasDraws {
        Canvas* canvas = nullptr;
        std::vector<Candidate> candidates;
    };
    // The canvases that draw in their own slot, by sorting order.
    std::vector<Canvas*> SortingCanvases() const;
    void CollectCanvas(Canvas& canvas, bool overlay, const DrawContext& ctx, std::vector<DrawCall>& out);
    void Visit(Transform* t, Canvas& canvas, State state, bool overlay, const DrawContext& ctx,
               std::vector<const RectTransform*>& maskStack, std::vector<DrawCall>& out, CanvasDraws& hits);
    static void ApplyClip(const std::vector<Clip>& clips, DrawCall& dc);
    // Every canvas starts a depth space of its own: its first draw clears what meshes of the
    // canvases before it wrote, so a screen above the board is never hidden behind the board.
    void StartCanvasDepth() { depthClearPending_ = true; }
    void BeforeDraw(DrawCall& dc);
    void BeginPass();

    Player& player_;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Behaviour*> layouts_;
    std::vector<CanvasDraws> lastHits_;
    int64_t hitsFrame_ = -1;
    // Meshes of the UI wrote depth since the last clear; a canvas has begun and drawn nothing yet.
    bool uiDepthWritten_ = false;
    bool depthClearPending_ = false;
};

} // namespace engine
