/*
 * Turns the canvases into draw calls and answers which graphics lie under a screen point.
 * Prepare() updates the layout and empties the recorded hits; the two Contribute methods then walk
 * each matching canvas through CollectCanvas() and Visit(), which append draws in hierarchy order
 * and record raycast candidates with their clips and masks. RaycastAll() reads those records
 * backwards, so it sees the UI as last collected and finds nothing between Prepare() and the next
 * collection. The two depth flags are shared by the canvases of one pass and let meshes in one
 * canvas be cleared from depth before the next.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"

namespace engine {

UISystem::UISystem(Player& player) : player_(player) {
    player_.System<RenderSystem>().AddContributor(this);
}

UISystem::~UISystem() {
    // Uses the lookup that can return null, since the render system may be gone by now.
    if (RenderSystem* rs = player_.FindSystem<RenderSystem>()) rs->RemoveContributor(this);
}

UISystem* UISystem::Current() {
    Player* p = Player::Current();
    return p != nullptr ? &p->System<UISystem>() : nullptr;
}

UISystem* UISystem::Find() {
    Player* p = Player::Current();
    return p != nullptr ? p->FindSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::RegisterEventSystem(EventSystem* es) {
    // Registering again moves the event system to the end of the list, whereas canvases and
    // layouts keep their first place.
    std::erase(eventSystems_, es);
    eventSystems_.push_back(es);
}

void UISystem::UnregisterEventSystem(EventSystem* es) {
    std::erase(eventSystems_, es);
}

void UISystem::RegisterLayout(Behaviour* layout) {
    if (std::find(layouts_.begin(), layouts_.end(), layout) == layouts_.end()) layouts_.push_back(layout);
}

void UISystem::UnregisterLayout(Behaviour* layout) {
    std::erase(layouts_, layout);
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
    // The recorded hits go as well, so that RaycastAll() can't reach a canvas that has left.
    for (auto& h : lastHits_)
        if (h.canvas == canvas) h.candidates.clear();
    std::erase_if(lastHits_, [canvas](const CanvasDraws& d) { return d.canvas == canvas; });
}

std::vector<Canvas*> UISystem::SortingCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->sortsAlone()) out.push_back(c);
    // Canvases of equal order stay in the order they were registered: A, B and C with orders 1, 0
    // and 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void UISystem::UpdateLayout() {
    for (Canvas* c : canvases_) {
        // Nested canvases are skipped here; the rebuild starts from the root's transform. The
        // scaler is applied before the root transform is updated, and layout comes last.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled())
            scaler->Apply();
        c->UpdateRootTransform();
        LayoutRebuilder::Rebuild(c->transform());
    }
}

void UISystem::Prepare() {
    UpdateLayout();
    lastHits_.clear();
}

bool UISystem::ClaimsRenderer(const Renderer& renderer) const {
    // A renderer below a canvas is collected by Visit() in hierarchy order. The check for an empty
    // list spares the search through the parents when there is no UI.
    return !canvases_.empty() && renderer.gameObject()->GetComponentInParent<Canvas>() != nullptr;
}

void UISystem::ApplyClip(const std::vector<Clip>& clips, DrawCall& dc) {
    if (clips.empty()) return;
    // A draw carries a single clip rect, so all clips are intersected in the space of the
    // innermost one, which is the last in the list.
    const RectTransform* inner = clips.back().rect;
    const glm::mat4 toInner = inner->worldToLocalMatrix();
    Rect r = inner->rect();
    glm::vec2 lo = r.min(), hi = r.max();
    for (size_t i = 0; i + 1 < clips.size(); ++i) {
        // These bounds start inside out, so the first corner sets both. If the inner rect spans x
        // from 0 to 100 and an outer one maps to 40 to 160, the result is 40 to 100.
        glm::vec2 olo(1e30f), ohi(-1e30f);
        for (const glm::vec3& corner : clips[i].rect->GetWorldCorners()) {
            const glm::vec3 p = glm::vec3(toInner * glm::vec4(corner, 1.0f));
            olo = glm::min(olo, glm::vec2(p));
            ohi = glm::max(ohi, glm::vec2(p));
        }
        lo = glm::max(lo, olo);
        hi = glm::min(hi, ohi);
    }
    dc.clip = true;
    dc.clipFromWorld = toInner;
    // When the rects don't overlap, the upper side is raised to the lower one: lo 120 and hi 100
    // give a rect of zero width at 120, not one with swapped sides.
    dc.clipRect = {lo.x, lo.y, std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
    if (const auto* m = inner->gameObject()->GetComponent<RectMask2D>()) dc.clipSoftness = m->softness();
}

void UISystem::BeginPass() {
    uiDepthWritten_ = false;
    depthClearPending_ = false;
}

void UISystem::BeforeDraw(DrawCall& dc) {
    // The clear goes on the first draw after it was requested, and only if a mesh has written
    // depth since the last clear. The request lapses either way, so later draws of the same canvas
    // keep testing against its own meshes.
    if (depthClearPending_ && uiDepthWritten_) {
        dc.clearDepthFirst = true;
        uiDepthWritten_ = false;
    }
    depthClearPending_ = false;
}

void UISystem::Visit(Transform* t, Canvas& canvas, State state, bool overlay, const DrawContext& ctx,
                     std::vector<const RectTransform*>& maskStack, std::vector<DrawCall>& out,
                     CanvasDraws& hits) {
    GameObject* go = t->gameObject();
    // An inactive object ends the walk for its whole subtree. State comes by value, so what is
    // changed below affects this object and its descendants but not its siblings; maskStack is
    // shared and must leave as it came.
    if (!go->activeSelf()) return;
    if (go != canvas.gameObject()) {
        if (auto* nested = go->GetComponent<Canvas>(); nested != nullptr && nested->isActiveAndEnabled()) {
            // A canvas that sorts alone gets its own turn from SortingCanvases() and would be
            // drawn twice if it were followed here. Any other active nested canvas is drawn in
            // place.
            if (nested->sortsAlone()) return;
            StartCanvasDepth();
        }
    }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its
        // parents starts afresh from its own values, for alpha and for raycasts alike.
        state.alpha = g->ignoreParentGroups() ? g->alpha() : state.alpha * g->alpha();
        state.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : state.blocks && g->blocksRaycasts();
    }
    RectTransform* rect = t->AsRect();
    Graphic* graphic = go->GetComponent<Graphic>();
    if (graphic != nullptr && !graphic->isActiveAndEnabled()) graphic = nullptr;
    Mask* mask = go->GetComponent<Mask>();
    // A mask needs an active graphic, because that graphic's mesh is what gets drawn into the
    // stencil.
    const bool masking = mask != nullptr && mask->isActiveAndEnabled() && graphic != nullptr;

    auto graphicDraw = [&](StencilMode mode, int32_t ref, bool colorWrite) {
        const std::shared_ptr<Mesh>& mesh = graphic->GetMesh();
        if (!mesh || mesh->indexCount() == 0) return;
        DrawCall dc;
        dc.mesh = mesh;
        dc.material = graphic->material();
        dc.texture = graphic->mainTexture();
        dc.model = t->localToWorldMatrix();
        Color tint = graphic->tintColor();
        tint.a *= state.alpha;
        dc.tint = tint.ToVec4();
        dc.objectName = go->name();
        dc.ui = true;
        dc.depthTest = !overlay;
        dc.depthWrite = false;
        dc.colorWrite = colorWrite;
        dc.stencil = mode;
        dc.stencilRef = ref;
        dc.sortingOrder = canvas.sortingOrder();
        ApplyClip(state.clips, dc);
        if (state.softMask != nullptr) {
            auto* sm = const_cast<SoftMask*>(state.softMask);
            const RectTransform* mrt = sm->transform()->AsRect();
            if (mrt != nullptr) {
                const Rect mr = mrt->rect();
                dc.softMask = sm->EffectiveTexture(mr.size());
                dc.softMaskRect = {mr.x, mr.y, mr.width, mr.height};
                dc.maskFromWorld = mrt->worldToLocalMatrix();
            }
        }
        // Only a plain unmasked draw may be dropped for being invisible; stencil draws have to go
        // out at zero alpha too, or the levels would no longer match. Returning before
        // BeforeDraw() leaves a pending depth clear for the next draw that is really emitted.
        if (colorWrite && tint.a <= 0.0f && mode == StencilMode::Off) return;
        BeforeDraw(dc);
        out.push_back(std::move(dc));
    };

    if (graphic != nullptr) {
        if (masking) {
            // The mask's own graphic opens the next stencil level: under one mask the level is 1,
            // a second mask pushes 2 and its children test against 2.
            graphicDraw(StencilMode::Push, state.stencil + 1, mask->showMaskGraphic());
        } else {
            graphicDraw(state.stencil > 0 ? StencilMode::Test : StencilMode::Off, state.stencil, true);
        }
        // A candidate is recorded even if its draw was skipped, so a fully transparent graphic can
        // still be hit. The clips are those from above; a rect mask on this same object applies to
        // its children only.
        if (graphic->raycastTarget() && state.blocks) {
            hits.candidates.push_back({graphic, state.clips, state.stencil, maskStack});
        }
    }
    // Meshes placed in the UI (the board's nuts and bolts) draw in hierarchy order with the UI;
    // under a group faded out they are hidden with it.
    for (Renderer* r : go->GetComponents<Renderer>()) {
        if (!r->isActiveAndEnabled() || state.alpha <= 0.0f) continue;
        // CollectDraws() appends to the shared list, so the draws from first onwards are this
        // renderer's, and only they are adjusted.
        const size_t first = out.size();
        World::Guard(r, [&] { r->CollectDraws(ctx, out); });
        for (size_t i = first; i < out.size(); ++i) {
            out[i].depthTest = true;
            out[i].depthWrite = true;
            out[i].stencil = state.stencil > 0 ? StencilMode::Test : StencilMode::Off;
            out[i].stencilRef = state.stencil;
            out[i].tint.a *= state.alpha;
        }
        if (out.size() > first) {
            // BeforeDraw() has to come before the flag is set: it asks whether earlier meshes
            // wrote depth, not whether this one is about to.
            BeforeDraw(out[first]);
            uiDepthWritten_ = true;
        }
    }

    State child = state;
    if (masking) {
        child.stencil = state.stencil + 1;
        maskStack.push_back(rect);
    }
    if (auto* rm = go->GetComponent<RectMask2D>();
        rm != nullptr && rm->isActiveAndEnabled() && rect != nullptr) {
        child.clips.push_back({rect, rm->softness().x});
    }
    if (auto* sm = go->GetComponent<SoftMask>();
        sm != nullptr && sm->isActiveAndEnabled() && rect != nullptr) {
        // The nearest soft mask replaces one from further up, unlike clips and stencil levels,
        // which add up.
        child.softMask = sm;
    }
    // Walks a copy, so the loop stays valid if the list of children changes on the way.
    for (Transform* c : std::vector<Transform*>(t->children()))
        Visit(c, canvas, child, overlay, ctx, maskStack, out, hits);
    if (masking) {
        maskStack.pop_back();
        // Closes the level that the push opened, with the same mesh and reference, after the
        // children have been drawn. It writes no colour, so the mask graphic isn't shown a second
        // time.
        graphicDraw(StencilMode::Pop, state.stencil + 1, false);
    }
}

void UISystem::CollectCanvas(Canvas& canvas, bool overlay, const DrawContext& ctx,
                             std::vector<DrawCall>& out) {
    CanvasDraws hits;
    hits.canvas = &canvas;
    State state;
    // Groups above a nested sorting canvas still count.
    if (!canvas.isRootCanvas()) {
        const CanvasGroup::Effect e = CanvasGroup::EffectOn(canvas);
        state.alpha = e.alpha;
        state.blocks = e.blocksRaycasts;
        for (const Transform* p = canvas.transform()->parent(); p != nullptr; p = p->parent()) {
            if (auto* rm = p->gameObject()->GetComponent<RectMask2D>();
                rm != nullptr && rm->isActiveAndEnabled())
                if (const RectTransform* prt = p->AsRect())
                    state.clips.insert(state.clips.begin(), {prt, rm->softness().x});
        }
        // Those groups were already applied; the canvas's own object must not count them twice.
        if (!canvas.gameObject()->GetComponents<CanvasGroup>().empty()) {
            // Visit() starts at the canvas's own object and applies its groups there, so the
            // starting values are worked out again from the parents alone. Otherwise an own group
            // of 0.5 would show as 0.25.
            state.alpha = 1.0f;
            state.blocks = true;
            for (const Transform* p = canvas.transform()->parent(); p != nullptr; p = p->parent()) {
                for (CanvasGroup* g : p->gameObject()->GetComponents<CanvasGroup>()) {
                    if (!g->isActiveAndEnabled()) continue;
                    state.alpha *= g->alpha();
                    state.blocks = state.blocks && g->blocksRaycasts();
                }
            }
        }
    }
    std::vector<const RectTransform*> maskStack;
    StartCanvasDepth();
    Visit(canvas.transform(), canvas, state, overlay, ctx, maskStack, out, hits);
    lastHits_.push_back(std::move(hits));
}

void UISystem::ContributeToCamera(const Camera& camera, RenderPass& pass) {
    DrawContext ctx{pass.cameraPosition, camera.transform()->forward(), pass.view};
    BeginPass();
    for (Canvas* c : SortingCanvases()) {
        const Canvas* root = c->rootCanvas();
        // Camera canvases belong to their one camera. World canvases are chosen by the layer of
        // the canvas itself, not of its root: layer 5 needs bit 5 of the culling mask. The clamp
        // keeps the shift within 32 bits.
        const bool mine =
            (root->renderMode() == RenderMode::ScreenSpaceCamera && root->worldCamera() == &camera) ||
            (root->renderMode() == RenderMode::WorldSpace &&
             (camera.cullingMask() & (1 << std::clamp(c->gameObject()->layer(), 0, 31))) != 0);
        if (!mine) continue;
        CollectCanvas(*c, false, ctx, pass.draws);
    }
}

void UISystem::ContributeOverlay(RenderFrame& frame) {
    RenderPass pass;
    pass.name = "UI Overlay";
    pass.viewport = {0, 0, frame.width, frame.height};
    pass.clearDepth = true;
    // One unit is one pixel, with the origin in the lower left corner of the frame.
    pass.projection = glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f,
                                 static_cast<float>(frame.height), -10000.0f, 10000.0f);
    pass.ambient = RenderSystem::Find() != nullptr ? RenderSystem::Find()->ambientLight() : pass.ambient;
    DrawContext ctx{{0, 0, -10000}, {0, 0, 1}, glm::mat4(1.0f)};
    BeginPass();
    for (Canvas* c : SortingCanvases()) {
        const Canvas* root = c->rootCanvas();
        // A camera canvas without a camera is drawn as an overlay, so it doesn't vanish.
        const bool overlay =
            root->renderMode() == RenderMode::ScreenSpaceOverlay ||
            (root->renderMode() == RenderMode::ScreenSpaceCamera && root->worldCamera() == nullptr);
        if (!overlay) continue;
        CollectCanvas(*c, true, ctx, pass.draws);
    }
    if (!pass.draws.empty()) frame.passes.push_back(std::move(pass));
}

std::vector<UISystem::Hit> UISystem::RaycastAll(const glm::vec2& screenPoint) const {
    std::vector<Hit> out;
    // Overlay canvases are above every camera; within each kind the higher sorting order wins.
    for (auto it = lastHits_.rbegin(); it != lastHits_.rend(); ++it) {
        Canvas* canvas = it->canvas;
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
        const Camera* cam = canvas->eventCamera();
        for (auto c = it->candidates.rbegin(); c != it->candidates.rend(); ++c) {
            Graphic* g = c->graphic.Get();
            // The graphic may have been destroyed, disabled or closed to raycasts since it was
            // recorded, so its present state is checked again.
            if (g == nullptr || g->IsDestroyed() || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            if (!g->Raycast(screenPoint, cam)) continue;
            if (!GraphicRaycaster::Admits(*g)) continue;
            bool inside = true;
            for (const Clip& clip : c->clips) {
                // The clip rect is a plain rect test in its own space.
                Ray ray = cam != nullptr ? cam->ScreenPointToRay(screenPoint)
                                         : Ray{{screenPoint, -10000.0f}, {0, 0, 1}};
                const glm::mat4 inv = clip.rect->worldToLocalMatrix();
                // The ray is moved into the clip rect's space and cut with its plane z = 0. The
                // direction has w = 0, which leaves translation out. With o.z = -10 and d.z = 2, t
                // is 5; a ray parallel to the plane falls back to its origin.
                const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
                const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
                const float t = std::abs(d.z) > 1e-8f ? -o.z / d.z : 0.0f;
                const glm::vec3 p = o + d * t;
                inside = inside && clip.rect->rect().Contains({p.x, p.y});
            }
            for (const RectTransform* m : c->masks) {
                auto* mg = m->gameObject()->GetComponent<Graphic>();
                // The qualified call runs the base test even where the mask's graphic overrides
                // Raycast(). A mask object without a graphic doesn't restrict the hit.
                inside = inside && (mg == nullptr || mg->Graphic::Raycast(screenPoint, cam));
            }
            if (!inside) continue;
            Hit h;
            h.graphic = g;
            h.canvas = canvas;
            h.sortingOrder = canvas->sortingOrder();
            h.overlay = cam == nullptr;
            // A canvas is one plane: its graphics share its distance, so the event system's sort
            // keeps them in the order they are drawn (the one on top first).
            if (cam != nullptr)
                h.distance = glm::length(canvas->transform()->position() - cam->transform()->position());
            out.push_back(h);
        }
    }
    // Overlay hits come first, then higher sorting orders. The sort is stable, so equal hits keep
    // the order of the backward walk, with the last drawn on top.
    std::stable_sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay) return a.overlay;
        return a.sortingOrder > b.sortingOrder;
    });
    return out;
}

} // namespace engine
