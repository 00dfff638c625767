/*
 * Gathers what the player's scene wants drawn into a RenderFrame in the render phase, has the
 * backend execute it and then serves pixel readbacks. Renderers, lights, contributors and features
 * sit in lists of plain pointers; Render walks the cameras and BuildCameraPass turns each into a
 * pass with its light, effects and sorted draws. The frame's order is queued copies, passes into
 * textures, passes onto the screen, overlays, then screen copies. The static calls of Graphics,
 * Shader, RenderSettings, GraphicsSettings and AsyncGPUReadback forward to the current player's
 * system and cope with there being none.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Volume.h"

namespace engine {

// Starts on a NullBackend, so Render can run before a real one is set. The hook captures this, so
// the destructor has to remove it by the id kept here.
RenderSystem::RenderSystem(Player& player) : player_(player), backend_(std::make_unique<NullBackend>()) {
    hook_ = player_.AddPhaseHook(FramePhase::Render, [this] { Render(); });
}

RenderSystem::~RenderSystem() {
    player_.RemovePhaseHook(hook_);
}

RenderSystem* RenderSystem::Current() {
    Player* p = Player::Current();
    return p != nullptr ? &p->System<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::Find() {
    Player* p = Player::Current();
    return p != nullptr ? p->FindSystem<RenderSystem>() : nullptr;
}

// Null puts a NullBackend back, so backend_ is never empty and Render can call it without a check.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

// The list doesn't own its renderers, so each has to be unregistered before it is destroyed. A
// repeated Register is ignored; entered twice, a renderer would be drawn twice in a pass.
void RenderSystem::Register(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    std::erase(renderers_, renderer);
}

void RenderSystem::RegisterCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderSystem::UnregisterCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

void RenderSystem::RegisterLight(Light* light) {
    if (std::find(lights_.begin(), lights_.end(), light) == lights_.end()) lights_.push_back(light);
}

void RenderSystem::UnregisterLight(Light* light) {
    std::erase(lights_, light);
}

void RenderSystem::AddContributor(RenderContributor* contributor) {
    if (std::find(contributors_.begin(), contributors_.end(), contributor) == contributors_.end())
        contributors_.push_back(contributor);
}

void RenderSystem::RemoveContributor(RenderContributor* contributor) {
    std::erase(contributors_, contributor);
}

void RenderSystem::AddFeature(RenderFeature* feature) {
    if (std::find(features_.begin(), features_.end(), feature) == features_.end()) features_.push_back(feature);
}

void RenderSystem::RemoveFeature(RenderFeature* feature) {
    std::erase(features_, feature);
}

// A null texture removes the name instead of storing an empty entry.
void RenderSystem::SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    if (texture)
        globalTextures_[name] = std::move(texture);
    else
        globalTextures_.erase(name);
}

std::shared_ptr<RenderTexture> RenderSystem::GetGlobalTexture(const std::string& name) const {
    auto it = globalTextures_.find(name);
    return it != globalTextures_.end() ? it->second : nullptr;
}

// Only queues the copy. Render takes blits_ after the contributors' Prepare, so a Blit made there
// still joins this frame, while one made during the camera loop waits for the next. A null on
// either side drops the request.
void RenderSystem::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& target) {
    if (!source || !target) return;
    RenderPass pass;
    pass.name = "Blit";
    pass.target = target;
    pass.viewport = {0, 0, target->width(), target->height()};
    pass.blitSource = source;
    blits_.push_back(std::move(pass));
}

void RenderSystem::BlitScreen(const std::shared_ptr<RenderTexture>& target) {
    if (!target) return;
    RenderPass pass;
    pass.name = "Screen copy";
    pass.target = target;
    pass.viewport = {0, 0, target->width(), target->height()};
    pass.blitFromScreen = true;
    screenBlits_.push_back(std::move(pass));
}

RenderPass RenderSystem::BuildCameraPass(Camera& camera) {
    RenderPass pass;
    pass.name = camera.gameObject()->name();
    pass.target = camera.targetTexture();
    pass.viewport = camera.pixelRect();
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        pass.clearColor = true;
        pass.clearDepth = true;
        break;
    case CameraClearFlags::Depth:
        pass.clearDepth = true;
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    pass.background = camera.backgroundColor();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.cameraPosition = camera.transform()->position();
    pass.ambient = ambient_;
    // The brightest directional light; of equal ones, the first in the scene's order.
    const Light* chosen = nullptr;
    for (const Light* light : lights_) {
        if (!light->isActiveAndEnabled() || light->type() != LightType::Directional) continue;
        if (light->intensity() <= -1.0f) continue;
        // Passes over a light that is dimmer than the chosen one, or as bright but not earlier in
        // the hierarchy. Of intensities 1, 2 and 2, the 2 that comes first in the hierarchy wins,
        // whatever the order of registration.
        if (chosen != nullptr && (light->intensity() < chosen->intensity() ||
                                  (light->intensity() == chosen->intensity() &&
                                   !World::Current()->PrecedesInHierarchy(*light, *chosen))))
            continue;
        chosen = light;
    }
    if (const Light* light = chosen) {
        pass.hasLight = true;
        pass.lightDirection = light->transform()->forward();
        pass.lightColor = light->color() * light->intensity();
    }
    // Render scale and the pipeline's MSAA count are for screen cameras; a pass into a texture
    // gets scale 1 and one sample.
    const bool onScreen = !pass.target;
    pass.renderScale = onScreen ? pipeline_.renderScale() : 1.0f;
    pass.msaa = onScreen && camera.allowMSAA() ? pipeline_.msaaSampleCount() : 1;
    pass.hdr = camera.allowHDR() && pipeline_.supportsHDR();
    if (pass.hdr) {
        if (const std::optional<Bloom> bloom = Volume::EffectiveBloom()) {
            pass.bloomIntensity = bloom->intensity;
            pass.bloomThreshold = bloom->threshold;
            pass.bloomScatter = bloom->scatter;
        }
    }
    pass.opaqueTexture = pipeline_.supportsCameraOpaqueTexture();
    pass.antialiasing = camera.antialiasing();

    DrawContext ctx{pass.cameraPosition, camera.transform()->forward(), pass.view};
    std::vector<DrawCall> draws;
    for (Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        const int32_t layer = r->gameObject()->layer();
        // The mask has one bit per layer: layer 5 is drawn if 1 << 5 = 32 is set. The range check
        // comes first because shifting a 32-bit int by a negative count or by 32 and more is
        // undefined.
        if (layer < 0 || layer > 31 || (camera.cullingMask() & (1 << layer)) == 0) continue;
        bool claimed = false;
        for (const RenderContributor* c : contributors_)
            claimed = claimed || c->ClaimsRenderer(*r);
        if (claimed) continue;
        // CollectDraws may append several draws or none; the old size tells which ones still need
        // their layer.
        const size_t before = draws.size();
        World::Guard(r, [&] { r->CollectDraws(ctx, draws); });
        for (size_t i = before; i < draws.size(); ++i)
            draws[i].layer = layer;
    }
    auto transparent = [](const DrawCall& d) { return d.material->transparent(); };
    // Moves opaque draws to the front; mid is the first transparent one. Partition and sorts are
    // stable, so draws that tie keep the order they were collected in.
    auto mid =
        std::stable_partition(draws.begin(), draws.end(), [&](const DrawCall& d) { return !transparent(d); });
    std::stable_sort(draws.begin(), mid, [](const DrawCall& a, const DrawCall& b) {
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        return a.distance < b.distance;
    });
    // Transparent draws blend over what lies behind them, so far ones go first, but sortingOrder
    // outranks distance. In one queue, order 0 at distance 3, order 1 at 9 and order 0 at 8 come
    // out with distances 8, 3, 9.
    std::stable_sort(mid, draws.end(), [](const DrawCall& a, const DrawCall& b) {
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    pass.opaqueCount = static_cast<size_t>(mid - draws.begin());
    pass.draws = std::move(draws);
    for (RenderContributor* c : contributors_)
        c->ContributeToCamera(camera, pass);
    return pass;
}

void RenderSystem::Render() {
    ++frameIndex_;
    RenderFrame frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    // Walks a copy, so that Prepare can add or remove contributors without invalidating the loop.
    for (RenderContributor* c : std::vector<RenderContributor*>(contributors_))
        c->Prepare();
    // Queued copies read what the last frame left in their sources, so they go before any camera.
    frame.passes = std::move(blits_);
    // A moved-from vector need not be empty; clear() makes sure that no copy is sent twice.
    blits_.clear();
    // Marks where the copies end, so the partition below leaves them out. A screen camera A and
    // then a texture camera B become B, A, and each group keeps its inner order.
    const size_t copies = frame.passes.size();
    for (Camera* camera : Camera::allCameras()) {
        if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        RenderPass pass = BuildCameraPass(*camera);
        for (RenderFeature* f : features_)
            f->AddRenderPasses(*camera, pass, frame.passes);
        frame.passes.push_back(std::move(pass));
    }
    // Cameras drawing into textures go first, so screen cameras and UI can show those textures.
    std::stable_partition(frame.passes.begin() + static_cast<std::ptrdiff_t>(copies), frame.passes.end(),
                          [](const RenderPass& p) { return p.target != nullptr; });
    for (RenderContributor* c : contributors_)
        c->ContributeOverlay(frame);
    for (RenderPass& copy : screenBlits_)
        frame.passes.push_back(std::move(copy));
    screenBlits_.clear();
    backend_->Execute(frame);
    // Stored before the cleanup and the readback callbacks, so both see this frame through
    // lastFrame().
    last_ = std::move(frame);
    for (RenderFeature* f : std::vector<RenderFeature*>(features_))
        f->FrameCleanup();
    ServiceReadbacks();
}

// Starts nothing yet: the entry waits with issuedFrame -1 until the next ServiceReadbacks. The
// caller shares the request object and can poll it instead of passing a callback.
std::shared_ptr<AsyncGPUReadbackRequest>
RenderSystem::RequestReadback(const std::shared_ptr<RenderTexture>& texture,
                              Action<AsyncGPUReadbackRequest&> callback) {
    auto request = std::make_shared<AsyncGPUReadbackRequest>();
    readbacks_.push_back({texture, request, std::move(callback), 0, -1});
    return request;
}

namespace {

// Backends read RGBA8; a single-channel texture hands over its red bytes only.
void KeepRedChannel(PixelData& pixels) {
    // Works in place, since the read index i * 4 is never behind the write index i: bytes 10 20 30
    // 40 50 60 70 80 become 10 50.
    const size_t count = pixels.rgba.size() / 4;
    for (size_t i = 0; i < count; ++i)
        pixels.rgba[i] = pixels.rgba[i * 4];
    pixels.rgba.resize(count);
}

} // namespace

// A read begun after the drawing of frame 5 is first polled in frame 6, so a request with a
// texture spans at least two Render calls. One without a texture fails at once, still through its
// callback.
void RenderSystem::ServiceReadbacks() {
    if (readbacks_.empty()) return;
    std::vector<PendingReadback> finished;
    for (auto it = readbacks_.begin(); it != readbacks_.end();) {
        if (it->issuedFrame < 0) {
            if (!it->texture) {
                it->request->hasError_ = true;
                it->request->done_ = true;
                finished.push_back(std::move(*it));
                it = readbacks_.erase(it);
                continue;
            }
            it->ticket = backend_->BeginReadback(it->texture);
            it->issuedFrame = frameIndex_;
            ++it;
            continue;
        }
        bool error = false;
        if (it->issuedFrame < frameIndex_ &&
            backend_->PollReadback(it->ticket, it->request->pixels_, error)) {
            it->request->hasError_ = error;
            it->request->done_ = true;
            if (!error && it->texture->readbackBytesPerPixel() == 1) KeepRedChannel(it->request->pixels_);
            finished.push_back(std::move(*it));
            it = readbacks_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the loop over readbacks_, because one that requests another readback
    // grows that vector and would invalidate the loop's iterator. A std::exception is logged and
    // the other callbacks still run.
    for (auto& f : finished) {
        if (!f.callback) continue;
        try {
            f.callback(*f.request);
        } catch (const std::exception& e) {
            Log::Exception(std::string("A readback callback failed: ") + e.what());
        }
    }
}

// With no player the caller still gets a request, already done and failed, so code that polls it
// comes to an end. The callback is not called then.
std::shared_ptr<AsyncGPUReadbackRequest>
AsyncGPUReadback::Request(const std::shared_ptr<RenderTexture>& texture,
                          Action<AsyncGPUReadbackRequest&> callback) {
    RenderSystem* rs = RenderSystem::Current();
    if (rs == nullptr) {
        auto failed = std::make_shared<AsyncGPUReadbackRequest>();
        failed->done_ = true;
        failed->hasError_ = true;
        Log::Error("AsyncGPUReadback needs a running player");
        return failed;
    }
    return rs->RequestReadback(texture, std::move(callback));
}

RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    RenderSystem* rs = RenderSystem::Current();
    return rs != nullptr ? rs->currentPipeline() : nullptr;
}

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& target) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->Blit(source, target);
}

void Graphics::BlitScreen(const std::shared_ptr<RenderTexture>& target) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->BlitScreen(target);
}

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->SetGlobalTexture(name, std::move(texture));
}

std::shared_ptr<RenderTexture> Shader::GetGlobalTexture(const std::string& name) {
    RenderSystem* rs = RenderSystem::Find();
    return rs != nullptr ? rs->GetGlobalTexture(name) : nullptr;
}

// Without a player the answer is the same grey that a new RenderSystem starts with.
Color RenderSettings::ambientLight() {
    RenderSystem* rs = RenderSystem::Current();
    return rs != nullptr ? rs->ambientLight() : Color(0.25f, 0.25f, 0.25f, 1.0f);
}

void RenderSettings::SetAmbientLight(const Color& c) {
    if (RenderSystem* rs = RenderSystem::Current()) rs->SetAmbientLight(c);
}

} // namespace engine
