// The renderer of a player: in the render phase it turns the cameras (by depth), their render
// features and the UI into a RenderFrame and has the backend draw it. Holds the backend (null until
// a GL context is given), the pipeline settings, the ambient light, the enabled renderers, the
// global textures, queued copies and pending pixel readbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Player.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

class Camera;
class Light;
class Renderer;

// Adds drawing the render system does not know itself (the UI canvases).
class RenderContributor {
public:
    virtual ~RenderContributor() = default;
    // Runs first in every frame's render (layout, canvas sizes, meshes).
    virtual void Prepare() {}
    // Draws that belong inside a camera's pass, after its scene (camera-space canvases).
    virtual void ContributeToCamera(const Camera& camera, RenderPass& pass) = 0;
    // Passes after every camera (overlay canvases).
    virtual void ContributeOverlay(RenderFrame& frame) = 0;
    // True for renderers this contributor draws itself (meshes inside canvases).
    virtual bool ClaimsRenderer(const Renderer& renderer) const = 0;
};

// Adds passes of its own for each camera (depth pre-passes and the like); they draw before the
// camera's own pass.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    // The camera's pass as built this frame is given for its matrices and draws.
    virtual void AddRenderPasses(const Camera& camera, const RenderPass& cameraPass,
                                 std::vector<RenderPass>& out) = 0;
    // After the frame is drawn: what the passes held for this frame only is let go.
    virtual void FrameCleanup() {}
};

class RenderSystem final : public PlayerSystem {
public:
    explicit RenderSystem(Player& player);
    ~RenderSystem() override;

    // The current player's render system, made on first use; null with no player.
    static RenderSystem* Current();
    // The current player's render system if it exists.
    static RenderSystem* Find();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The backend's warm-up of the built-in shaders; 0 without a backend.
    int32_t WarmUpShaders() { return backend_ ? backend_->WarmUpShaders() : 0; }
    // The backend's upload of a texture ahead of its first draw; nothing without a backend.
    void WarmUpTexture(const std::shared_ptr<const Texture>& texture) {
        if (backend_) backend_->WarmUpTexture(texture);
    }
    RenderPipelineAsset& pipeline() { return pipeline_; }
    // The pipeline settings in use, or null when the player draws without a pipeline asset.
    RenderPipelineAsset* currentPipeline() { return pipelineInUse_ ? &pipeline_ : nullptr; }
    void SetPipelineInUse(bool inUse) { pipelineInUse_ = inUse; }
    const Color& ambientLight() const { return ambient_; }
    void SetAmbientLight(const Color& c) { ambient_ = c; }

    // Builds and draws one frame; the render phase calls it.
    void Render();
    // The frame drawn last.
    const RenderFrame& lastFrame() const { return last_; }
    size_t lastDrawCallCount() const { return last_.DrawCallCount(); }
    // The last frame's screen pixels.
    bool ReadScreen(PixelData& out) { return backend_->ReadScreen(out); }

    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    // Cameras while they are enabled, in the order they were enabled.
    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Lights while they are enabled, so a camera's pass finds its light without a scene search.
    void RegisterLight(Light* light);
    void UnregisterLight(Light* light);
    void AddContributor(RenderContributor* contributor);
    void RemoveContributor(RenderContributor* contributor);
    void AddFeature(RenderFeature* feature);
    void RemoveFeature(RenderFeature* feature);

    // Textures that materials find by name.
    void SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    std::shared_ptr<RenderTexture> GetGlobalTexture(const std::string& name) const;

    // Copies source, scaled, over the whole of target before the next frame's cameras draw, so the
    // copy holds the source as it was last drawn.
    void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& target);
    // Copies, scaled, the screen as this frame draws it (after the UI) over the whole of target.
    void BlitScreen(const std::shared_ptr<RenderTexture>& target);

    std::shared_ptr<AsyncGPUReadbackRequest> RequestReadback(const std::shared_ptr<RenderTexture>& texture,
                                                             Action<AsyncGPUReadbackRequest&> callback);
    size_t pendingReadbacks() const { return readbacks_.size(); }

private:
    RenderPass BuildCameraPass(Camera& camera);
    void ServiceReadbacks();

    Player& player_;
    int32_t hook_ = 0;
    std::unique_ptr<RenderBackend> backend_;
    RenderPipelineAsset pipeline_;
    Color ambient_{0.25f, 0.25f, 0.25f, 1.0f};
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<RenderContributor*> contributors_;
    std::vector<RenderFeature*> features_;
    std::unordered_map<std::string, std::shared_ptr<RenderTexture>> globalTextures_;
    std::vector<RenderPass> blits_;
    std::vector<RenderPass> screenBlits_;
    bool pipelineInUse_ = true;
    RenderFrame last_;
    struct PendingReadback {
        std::shared_ptr<RenderTexture> texture;
        std::shared_ptr<AsyncGPUReadbackRequest> request;
        Action<AsyncGPUReadbackRequest&> callback;
        uint64_t ticket = 0;
        int64_t issuedFrame = -1;
    };
    std::vector<PendingReadback> readbacks_;
    int64_t frameIndex_ = 0;
};

} // namespace engine
