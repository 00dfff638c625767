// The OpenGL 3.3 core backend: uploads meshes and textures on demand, draws passes into an
// off-screen screen buffer (scaled, multisampled or HDR intermediates as the pipeline asks),
// reads pixels back (render textures through pixel buffers and fences) and presents to the window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class GLBackend final : public RenderBackend {
public:
    // Needs a current OpenGL 3.3 core context (a GLContext or the window's).
    GLBackend();
    ~GLBackend() override;

    const char* name() const override { return "gl"; }
    void Execute(const RenderFrame& frame) override;
    bool ReadScreen(PixelData& out) override;
    uint64_t BeginReadback(const std::shared_ptr<RenderTexture>& texture) override;
    bool PollReadback(uint64_t ticket, PixelData& out, bool& error) override;
    void Present() override;
    int32_t WarmUpShaders() override;
    void WarmUpTexture(const std::shared_ptr<const Texture>& texture) override { TextureHandle(texture); }
    // The window's drawable size for Present.
    void SetWindowSize(int32_t width, int32_t height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }

private:
    struct GpuMesh;
    struct GpuTexture;
    struct Target;
    struct Program;
    struct Readback;

    Target& ScreenTarget(int32_t width, int32_t height);
    Target& TargetFor(const std::shared_ptr<RenderTexture>& rt);
    Target& Intermediate(int32_t width, int32_t height, int32_t samples, bool hdr, int32_t slot);
    void MakeTarget(Target& t, int32_t width, int32_t height, int32_t samples, bool hdr, bool sampled);
    void FreeTarget(Target& t);
    void Resolve(const Target& t);
    uint32_t TextureHandle(const std::shared_ptr<const Texture>& texture);
    const GpuMesh* MeshHandle(const std::shared_ptr<const Mesh>& mesh);
    Program& ProgramFor(BuiltinShader shader);
    // Draws nothing with each program in the states frames draw it in, so the driver builds the
    // code of each state now (a software driver builds it per state, on the first draw).
    void WarmUpStates(const std::vector<BuiltinShader>& shaders);
    Program& BlitProgram(bool fxaa);
    void RunPass(const RenderPass& pass, int32_t frameWidth, int32_t frameHeight);
    void Draw(const DrawCall& dc, const RenderPass& pass);
    void Blit(uint32_t sourceTexture, const glm::ivec4& viewport, bool fxaa);
    // Draws one full-screen triangle with the program, the source bound as "_MainTex".
    void FullScreen(Program& p, uint32_t sourceTexture, const glm::ivec4& viewport);
    Program& BloomProgram(int32_t stage);
    // The blurred bright light of a resolved picture, at half its size.
    uint32_t BuildBloom(const Target& source, const RenderPass& pass);
    void Sweep();

    std::unordered_map<uint64_t, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<uint64_t, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<uint64_t, std::unique_ptr<Target>> renderTargets_;
    std::map<int32_t, std::unique_ptr<Program>> programs_;
    std::unique_ptr<Target> screen_;
    std::map<int32_t, std::unique_ptr<Target>> intermediates_;
    std::unique_ptr<Target> opaqueCopy_;
    std::map<uint64_t, std::unique_ptr<Readback>> readbacks_;
    uint64_t nextTicket_ = 1;
    uint32_t emptyVao_ = 0;
    uint32_t whiteTexture_ = 0;
    int64_t frames_ = 0;
    int32_t windowWidth_ = 0;
    int32_t windowHeight_ = 0;
};

} // namespace engine
