/*
 * Draws render frames with OpenGL. Execute clears an offscreen screen target and runs each pass:
 * RunPass picks the target, draws straight into it or through an intermediate, and finishes with
 * bloom or a blit and a resolve. Draw sets the state for one mesh. Present then copies the screen
 * target to the window. Meshes, textures and render targets are mirrored on the GPU by id and made
 * again when their version changes; Sweep drops the copies whose source is gone. The GL context
 * must be current from constructor to destructor.
 */
#include "engine/render/GLBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"
#include "engine/render/GLShaders.h"
#include "engine/render/Shader.h"

namespace engine {

// The weak pointer tells Sweep when the mesh is gone without keeping it alive, and version is the
// mesh version last uploaded.
struct GLBackend::GpuMesh {
    std::weak_ptr<const Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<size_t, size_t>> ranges; // first index, count per submesh
};

struct GLBackend::GpuTexture {
    std::weak_ptr<const Texture> source;
    uint64_t version = 0;
    GLuint texture = 0;
};

// A colour target with depth and stencil. With samples > 1 it draws into multisampled buffers and
// resolves into `texture`.
struct GLBackend::Target {
    // Set for render textures only; the screen, the intermediates and the opaque copy belong to
    // the backend and leave it empty.
    std::weak_ptr<RenderTexture> source;
    uint64_t version = 0;
    int32_t width = 0, height = 0, samples = 1;
    bool hdr = false;
    GLuint fbo = 0, texture = 0, depth = 0;     // the sampled (resolved) side
    GLuint msFbo = 0, msColor = 0, msDepth = 0; // the multisampled side, when samples > 1
    // With samples > 1 drawing goes to the multisampled side, and `texture` is out of date until
    // Resolve has run.
    GLuint drawFbo() const { return samples > 1 ? msFbo : fbo; }
};

struct GLBackend::Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    // Locations are cached, the -1 for a name the program lacks included. glUniform calls ignore
    // -1, so Draw can set its full list of uniforms on any shader.
    GLint Location(const std::string& name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        const GLint loc = glGetUniformLocation(id, name.c_str());
        locations.emplace(name, loc);
        return loc;
    }
};

// One pending copy of a render texture into a pixel buffer; the fence tells when the GPU has
// written it.
struct GLBackend::Readback {
    GLuint pbo = 0;
    GLsync fence = nullptr;
    int32_t width = 0, height = 0;
    bool failed = false;
};

namespace {

// On failure the log is written and the shader is returned all the same; linking then fails as
// well, and Link logs that too.
GLuint Compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048];
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        Log::Error(std::string("Shader does not compile: ") + info);
    }
    return s;
}

// A failed program still gets an id, so the caches that hold it do not compile and log again on
// each use.
GLuint Link(const GLShaderSource& src) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, src.vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, src.fragment);
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Only marked for deletion while attached; they go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048];
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        Log::Error(std::string("Shader does not link: ") + info);
    }
    return p;
}

void ApplySampler(const Texture& t) {
    const bool point = t.filterMode() == FilterMode::Point;
    // No mipmaps are uploaded, and the GL default minifying filter expects them, so the filter
    // must be set for the texture to be usable. Acts on the texture bound to the active unit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, the true coverage,
        // where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Light is added but the target's alpha stays as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

void SetStencil(StencilMode mode, int32_t ref) {
    switch (mode) {
    case StencilMode::Off:
        glDisable(GL_STENCIL_TEST);
        break;
    case StencilMode::Test:
        glEnable(GL_STENCIL_TEST);
        // Draws only where the full nesting depth is reached: with two masks open, ref is 2 and
        // pixels inside just one hold 1.
        glStencilFunc(GL_EQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case StencilMode::Push:
        // Inside the parent masks (ref - 1), raise to ref.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, ref - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    case StencilMode::Pop:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, ref, 0xFF);
        // The mask shape drawn again with Pop brings ref back to ref - 1, undoing its Push.
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    }
}

// A white texture of one pixel, sampled with the filter, left bound.
GLuint WhitePixel(GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
}

} // namespace

GLBackend::GLBackend() {
    // Core-profile GL refuses to draw without a vertex array bound, even when no vertex data is
    // read, as in Blit and FullScreen.
    glGenVertexArrays(1, &emptyVao_);
    whiteTexture_ = WhitePixel(GL_NEAREST);
    // Rows are packed without padding, on upload and on reading.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The raw GL names are held in plain structs without destructors, so each map has to be walked
// here.
GLBackend::~GLBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ebo);
    }
    for (auto& [id, t] : textures_)
        glDeleteTextures(1, &t->texture);
    for (auto& [id, t] : renderTargets_)
        FreeTarget(*t);
    for (auto& [slot, t] : intermediates_)
        FreeTarget(*t);
    if (screen_) FreeTarget(*screen_);
    if (opaqueCopy_) FreeTarget(*opaqueCopy_);
    for (auto& [ticket, r] : readbacks_) {
        if (r->fence != nullptr) glDeleteSync(r->fence);
        glDeleteBuffers(1, &r->pbo);
    }
    for (auto& [key, p] : programs_)
        glDeleteProgram(p->id);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteTextures(1, &whiteTexture_);
}

void GLBackend::FreeTarget(Target& t) {
    if (t.fbo != 0) glDeleteFramebuffers(1, &t.fbo);
    if (t.texture != 0) glDeleteTextures(1, &t.texture);
    if (t.depth != 0) glDeleteRenderbuffers(1, &t.depth);
    if (t.msFbo != 0) glDeleteFramebuffers(1, &t.msFbo);
    if (t.msColor != 0) glDeleteRenderbuffers(1, &t.msColor);
    if (t.msDepth != 0) glDeleteRenderbuffers(1, &t.msDepth);
    // Zero names mean "not made": the target getters test fbo == 0, and a second call does
    // nothing.
    t.fbo = t.texture = t.depth = t.msFbo = t.msColor = t.msDepth = 0;
}

// Replaces whatever the target held, so its content is lost, and leaves the new framebuffer bound:
// callers bind their own afterwards. Sizes and samples below 1 are raised to 1.
void GLBackend::MakeTarget(Target& t, int32_t width, int32_t height, int32_t samples, bool hdr,
                           bool /*sampled*/) {
    FreeTarget(t);
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.samples = std::max(1, samples);
    t.hdr = hdr;
    // Half floats keep values above 1, which the bloom threshold can pick out; eight-bit channels
    // clamp at 1.
    const GLenum colorFormat = hdr ? GL_RGBA16F : GL_RGBA8;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), t.width, t.height, 0, GL_RGBA,
                 hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // A multisampled renderbuffer cannot be sampled as a texture, so it comes in addition to the
    // single-sample side, never in its place.
    if (t.samples > 1) {
        glGenRenderbuffers(1, &t.msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, colorFormat, t.width, t.height);
        glGenRenderbuffers(1, &t.msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_DEPTH24_STENCIL8, t.width, t.height);
        glGenFramebuffers(1, &t.msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.msDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("A render target of " + std::to_string(t.width) + "x" + std::to_string(t.height) +
                   " is not complete");
    }
}

// Copies colour only. The rectangles are equal because a multisampled blit may not scale. The
// framebuffer bindings are changed.
void GLBackend::Resolve(const Target& t) {
    if (t.samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLBackend::Target& GLBackend::ScreenTarget(int32_t width, int32_t height) {
    if (!screen_) screen_ = std::make_unique<Target>();
    // A change of size makes a new target and loses the picture. Execute and RunPass pass the same
    // frame size, so within a frame the target stays the same.
    if (screen_->width != width || screen_->height != height || screen_->fbo == 0) {
        MakeTarget(*screen_, width, height, 1, false, true);
    }
    return *screen_;
}

GLBackend::Target& GLBackend::TargetFor(const std::shared_ptr<RenderTexture>& rt) {
    auto& slot = renderTargets_[rt->id()];
    if (!slot) slot = std::make_unique<Target>();
    // The fbo test covers a slot just made, whatever version the texture starts with. A new
    // version rebuilds the target, so its old content is lost.
    if (slot->version != rt->version() || slot->fbo == 0) {
        MakeTarget(*slot, rt->width(), rt->height(), rt->antiAliasing(),
                   rt->format() == RenderTextureFormat::ARGBHalf, true);
        slot->version = rt->version();
        slot->source = rt;
    }
    return *slot;
}

GLBackend::Target& GLBackend::Intermediate(int32_t width, int32_t height, int32_t samples, bool hdr,
                                           int32_t slot) {
    auto& t = intermediates_[slot];
    if (!t) t = std::make_unique<Target>();
    // The stored values were clamped by MakeTarget, so callers pass sizes and samples of at least
    // 1; a 0 would never match and would rebuild the target on each call.
    if (t->width != width || t->height != height || t->samples != samples || t->hdr != hdr || t->fbo == 0) {
        MakeTarget(*t, width, height, samples, hdr, true);
    }
    return *t;
}

GLuint GLBackend::TextureHandle(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return whiteTexture_;
    if (texture->IsRenderTexture()) {
        auto rt =
            std::const_pointer_cast<RenderTexture>(std::static_pointer_cast<const RenderTexture>(texture));
        // For a multisampled render texture this is the resolved side.
        return TargetFor(rt).texture;
    }
    auto& slot = textures_[texture->id()];
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->texture);
    }
    // The upload binds the texture on the active unit. Filter and wrap are set here too, so a
    // change of either reaches the GPU only with a new version.
    if (slot->version != texture->version()) {
        const auto* t2d = static_cast<const Texture2D*>(texture.get());
        glBindTexture(GL_TEXTURE_2D, slot->texture);
        // With no pixels the storage is allocated but its content is undefined.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2d->pixels().empty() ? nullptr : t2d->pixels().data());
        ApplySampler(*t2d);
        slot->version = texture->version();
        slot->source = texture;
    }
    return slot->texture;
}

const GLBackend::GpuMesh* GLBackend::MeshHandle(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->vertices.empty()) return nullptr;
    auto& slot = meshes_[mesh->id()];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
        // Position, normal, uv and colour interleaved: 3 + 3 + 2 + 4 = 12 floats, 48 bytes a
        // vertex, at byte offsets 0, 12, 24 and 32.
        const GLsizei stride = 12 * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        size_t offset = 0;
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
            offset += static_cast<size_t>(sizes[i]) * sizeof(float);
        }
    }
    if (slot->version != mesh->version()) {
        const size_t n = mesh->vertices.size();
        std::vector<float> data;
        data.reserve(n * 12);
        for (size_t i = 0; i < n; ++i) {
            const glm::vec3& p = mesh->vertices[i];
            // Short or missing arrays are filled in per vertex: normal (0, 0, -1), uv 0, colour
            // white.
            const glm::vec3 nrm = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 0, -1);
            const glm::vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : glm::vec2(0.0f);
            const glm::vec4 c = i < mesh->colors.size() ? mesh->colors[i] : glm::vec4(1.0f);
            data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.x, c.y, c.z, c.w});
        }
        std::vector<uint32_t> indices;
        slot->ranges.clear();
        for (int32_t s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& tris = mesh->GetTriangles(s);
            // Submeshes share one index buffer: two with 6 and 3 indices give the ranges (0, 6)
            // and (6, 3).
            slot->ranges.emplace_back(indices.size(), tris.size());
            // An index past the last vertex is replaced by 0 so the GPU does not read outside the
            // buffer.
            for (uint32_t idx : tris)
                indices.push_back(idx < n ? idx : 0);
        }
        // The element buffer binding is part of the vertex array, so binding the array is enough
        // for the index upload below.
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_DYNAMIC_DRAW);
        slot->version = mesh->version();
        slot->source = mesh;
    }
    return slot.get();
}

// Returns how many programs were built now; those already in the cache are left out, so a second
// call gives 0.
int32_t GLBackend::WarmUpShaders() {
    std::vector<BuiltinShader> built;
    for (const Shader& shader : Shader::All()) {
        if (programs_.contains(static_cast<int32_t>(shader.builtin()))) continue;
        ProgramFor(shader.builtin());
        built.push_back(shader.builtin());
    }
    if (!built.empty()) WarmUpStates(built);
    return static_cast<int32_t>(built.size());
}

// Drivers may put off part of the compile until a program is first drawn with a given state, so
// each new program is drawn here with the blend, depth and stencil setups listed below.
void GLBackend::WarmUpStates(const std::vector<BuiltinShader>& shaders) {
    // A target of the screen's format, and a texture sampled as pictures are (bilinear, clamped).
    Target target;
    MakeTarget(target, 4, 4, 1, false, true);
    const GLuint picture = WhitePixel(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int32_t unit : {0, 1}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, picture);
    }
    glBindVertexArray(emptyVao_);
    // Without vertex data every corner sits at the origin: the triangle covers no pixel.
    auto draw = [&](Program& p, BlendMode blend, StencilMode stencil, bool depth) {
        glUseProgram(p.id);
        glUniform1i(p.Location("_MainTex"), 0);
        glUniform1i(p.Location("_SoftMask"), 1);
        SetBlend(blend);
        SetStencil(stencil, 1);
        if (depth) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDepthMask(depth ? GL_TRUE : GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    for (const BuiltinShader which : shaders) {
        const Shader& shader = Shader::Get(which);
        Program& p = ProgramFor(which);
        // Opaque geometry tests and writes depth; blended and screen drawing does not.
        const bool opaque = shader.defaultBlend() == BlendMode::Opaque;
        draw(p, shader.defaultBlend(), StencilMode::Off, opaque);
        // A material may choose a blend other than its shader's default, so Alpha is drawn as well
        // where it is not the default.
        if (shader.defaultBlend() != BlendMode::Alpha) draw(p, BlendMode::Alpha, StencilMode::Off, false);
        if (which == BuiltinShader::UI) {
            // Masks: the inside of a mask, and its push and pop.
            for (const StencilMode stencil : {StencilMode::Test, StencilMode::Push, StencilMode::Pop})
                draw(p, BlendMode::Alpha, stencil, false);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Waits for the GPU, so the cost is paid here and not in the next frame.
    glFinish();
    glDeleteTextures(1, &picture);
    FreeTarget(target);
}

GLBackend::Program& GLBackend::ProgramFor(BuiltinShader shader) {
    auto& p = programs_[static_cast<int32_t>(shader)];
    if (!p) {
        p = std::make_unique<Program>();
        p->id = Link(BuiltinShaderSource(shader));
    }
    return *p;
}

GLBackend::Program& GLBackend::BlitProgram(bool fxaa) {
    // These keys share a map with the BuiltinShader values, so those must stay below 1000; bloom
    // stages start at 1010.
    auto& p = programs_[fxaa ? 1001 : 1000];
    if (!p) {
        p = std::make_unique<Program>();
        p->id = Link(BlitShaderSource(fxaa));
    }
    return *p;
}

GLBackend::Program& GLBackend::BloomProgram(int32_t stage) {
    auto& p = programs_[1010 + stage];
    if (!p) {
        p = std::make_unique<Program>();
        p->id = Link(BloomShaderSource(static_cast<BloomStage>(stage)));
    }
    return *p;
}

// The caller binds the framebuffer and sets the other uniforms first. Depth writes are left off,
// so code that clears depth later must turn them on again.
void GLBackend::FullScreen(Program& p, GLuint sourceTexture, const glm::ivec4& viewport) {
    glUseProgram(p.id);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glUniform1i(p.Location("_MainTex"), 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

GLuint GLBackend::BuildBloom(const Target& source, const RenderPass& pass) {
    // Half size each way, so 1920x1080 becomes 960x540 and a single pixel stays 1.
    const int32_t w = std::max(1, source.width / 2), h = std::max(1, source.height / 2);
    // Slots 1 and 2, because slot 0 is the source that RunPass hands in.
    Target& a = Intermediate(w, h, 1, true, 1);
    Target& b = Intermediate(w, h, 1, true, 2);
    const glm::ivec4 vp{0, 0, w, h};
    Program& prefilter = BloomProgram(static_cast<int32_t>(BloomStage::Prefilter));
    glBindFramebuffer(GL_FRAMEBUFFER, a.fbo);
    // glUniform writes to the program in use, so it is made current before FullScreen does so
    // again.
    glUseProgram(prefilter.id);
    glUniform1f(prefilter.Location("_Threshold"), std::max(0.0f, pass.bloomThreshold));
    FullScreen(prefilter, source.texture, vp);
    // Wider taps with a larger scatter; two rounds of both directions.
    Program& blur = BloomProgram(static_cast<int32_t>(BloomStage::Blur));
    // A scatter of 0.5 gives a spread of 2: steps of 2 in the first round and 4 in the second.
    const float spread = 1.0f + 2.0f * std::clamp(pass.bloomScatter, 0.0f, 1.0f);
    for (int32_t round = 0; round < 2; ++round) {
        // Across from a to b, then down from b to a: a texture cannot be read while it is drawn
        // to, and each round ends in a.
        glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
        glUseProgram(blur.id);
        glUniform2f(blur.Location("_Direction"), spread * (round + 1), 0.0f);
        FullScreen(blur, a.texture, vp);
        glBindFramebuffer(GL_FRAMEBUFFER, a.fbo);
        glUseProgram(blur.id);
        glUniform2f(blur.Location("_Direction"), 0.0f, spread * (round + 1));
        FullScreen(blur, b.texture, vp);
    }
    return a.texture;
}

// Differs from FullScreen in leaving the scissor test alone, so callers switch it off first.
void GLBackend::Blit(GLuint sourceTexture, const glm::ivec4& viewport, bool fxaa) {
    Program& p = BlitProgram(fxaa);
    glUseProgram(p.id);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glUniform1i(p.Location("_MainTex"), 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GLBackend::Execute(const RenderFrame& frame) {
    // An empty frame leaves the screen target, and so the picture Present shows, as it was.
    if (frame.width <= 0 || frame.height <= 0) return;
    Target& screen = ScreenTarget(frame.width, frame.height);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screen.width, screen.height);
    glClearColor(0, 0, 0, 1);
    // glClear obeys the write masks, and earlier draws may have left depth writes off.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const RenderPass& pass : frame.passes)
        RunPass(pass, frame.width, frame.height);
    glFlush();
    // At 60 frames a second, a sweep every two seconds.
    if (++frames_ % 120 == 0) Sweep();
}

void GLBackend::RunPass(const RenderPass& pass, int32_t frameWidth, int32_t frameHeight) {
    if (pass.blitSource || pass.blitFromScreen) {
        if (!pass.target) return;
        // blitFromScreen wins when both are set. The screen is read as it stands, with the passes
        // run before this one.
        const GLuint source = pass.blitFromScreen ? ScreenTarget(frameWidth, frameHeight).texture
                                                  : TargetFor(pass.blitSource).texture;
        Target& copy = TargetFor(pass.target);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.drawFbo());
        glDisable(GL_SCISSOR_TEST);
        Blit(source, {0, 0, copy.width, copy.height}, false);
        Resolve(copy);
        return;
    }
    Target& dst = pass.target ? TargetFor(pass.target) : ScreenTarget(frameWidth, frameHeight);
    const glm::ivec4 vp = pass.viewport;
    if (vp.z <= 0 || vp.w <= 0) return;
    const float scale = std::clamp(pass.renderScale, 0.1f, 2.0f);
    // Drawing goes straight to the target only when none of these is asked for; a scale within
    // 0.001 of 1 counts as 1.
    const bool intermediate = std::abs(scale - 1.0f) > 1e-3f || pass.msaa > 1 || pass.hdr ||
                              pass.antialiasing != AntialiasingMode::None || pass.opaqueTexture;
    Target* work = &dst;
    glm::ivec4 workViewport = vp;
    if (intermediate) {
        // A viewport 1280 wide at scale 0.75 is drawn 960 wide and stretched back at the end.
        const int32_t w = std::max(1, static_cast<int32_t>(std::lround(vp.z * scale)));
        const int32_t h = std::max(1, static_cast<int32_t>(std::lround(vp.w * scale)));
        // Slot 0 is shared by the passes of a frame, so it may still hold an earlier pass's
        // picture and depth.
        work = &Intermediate(w, h, std::max(1, pass.msaa), pass.hdr, 0);
        workViewport = {0, 0, w, h};
        if (!pass.clearColor) {
            // Keep what earlier passes drew under this one.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, dst.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, work->drawFbo());
            glDisable(GL_SCISSOR_TEST);
            glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                              GL_LINEAR);
        }
    } else if (dst.samples > 1 && !pass.clearColor) {
        // A multisampled render texture keeps its content in its multisampled side already.
    }
    glBindFramebuffer(GL_FRAMEBUFFER, work->drawFbo());
    glViewport(workViewport.x, workViewport.y, workViewport.z, workViewport.w);
    // glClear ignores the viewport; the scissor box keeps it from wiping what other passes drew
    // elsewhere in the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(workViewport.x, workViewport.y, workViewport.z, workViewport.w);
    // Stencil is cleared for each drawn pass, so mask levels count from 0.
    GLbitfield clearBits = GL_STENCIL_BUFFER_BIT;
    if (pass.clearColor) clearBits |= GL_COLOR_BUFFER_BIT;
    // The intermediate got at most colour from the target, so its depth is not this pass's and is
    // cleared even if not asked.
    if (pass.clearDepth || intermediate) clearBits |= GL_DEPTH_BUFFER_BIT;
    glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearStencil(0);
    glClear(clearBits);

    for (size_t i = 0; i < pass.draws.size(); ++i) {
        // Runs once, just before the first draw after the opaque ones; with no such draw there is
        // no copy.
        if (i == pass.opaqueCount && pass.opaqueTexture && intermediate) {
            // The opaque picture so far, for transparent materials that sample it.
            if (!opaqueCopy_) opaqueCopy_ = std::make_unique<Target>();
            if (opaqueCopy_->width != work->width || opaqueCopy_->height != work->height ||
                opaqueCopy_->hdr != work->hdr) {
                MakeTarget(*opaqueCopy_, work->width, work->height, 1, work->hdr, true);
            }
            glBindFramebuffer(GL_READ_FRAMEBUFFER, work->drawFbo());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, opaqueCopy_->fbo);
            glDisable(GL_SCISSOR_TEST);
            glBlitFramebuffer(0, 0, work->width, work->height, 0, 0, work->width, work->height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, work->drawFbo());
            glEnable(GL_SCISSOR_TEST);
            // Draw points _CameraOpaqueTexture at this unit.
            glActiveTexture(GL_TEXTURE7);
            glBindTexture(GL_TEXTURE_2D, opaqueCopy_->texture);
        }
        if (pass.draws[i].clearDepthFirst) {
            // The draw before may have switched depth writes off, and the clear would then do
            // nothing.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        Draw(pass.draws[i], pass);
    }
    // Must come before Resolve and Blit, which would be clipped to the box.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);

    if (intermediate) {
        Resolve(*work);
        if (pass.hdr && pass.bloomIntensity > 0.0f) {
            const GLuint bloom = BuildBloom(*work, pass);
            Program& composite = BloomProgram(static_cast<int32_t>(BloomStage::Composite));
            // The uniforms and the bloom texture on unit 1 are set first; FullScreen puts the
            // picture on unit 0.
            glBindFramebuffer(GL_FRAMEBUFFER, dst.drawFbo());
            glUseProgram(composite.id);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, bloom);
            glUniform1i(composite.Location("_BloomTex"), 1);
            glUniform1f(composite.Location("_Intensity"), pass.bloomIntensity);
            FullScreen(composite, work->texture, vp);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, dst.drawFbo());
            Blit(work->texture, vp, pass.antialiasing != AntialiasingMode::None);
        }
    }
    // Brings the sampled side up to date for later passes; the screen has one sample and needs no
    // resolve.
    if (pass.target) Resolve(dst);
}

void GLBackend::Draw(const DrawCall& dc, const RenderPass& pass) {
    const GpuMesh* mesh = MeshHandle(dc.mesh);
    if (mesh == nullptr || !dc.material) return;
    if (dc.submesh < 0 || static_cast<size_t>(dc.submesh) >= mesh->ranges.size()) return;
    const auto [first, count] = mesh->ranges[static_cast<size_t>(dc.submesh)];
    if (count == 0) return;
    const Material& mat = *dc.material;
    Program& p = ProgramFor(mat.shader().builtin());
    glUseProgram(p.id);
    glUniformMatrix4fv(p.Location("u_Model"), 1, GL_FALSE, glm::value_ptr(dc.model));
    glUniformMatrix4fv(p.Location("u_View"), 1, GL_FALSE, glm::value_ptr(pass.view));
    glUniformMatrix4fv(p.Location("u_Proj"), 1, GL_FALSE, glm::value_ptr(pass.projection));
    // Normals need the inverse transpose under uneven scale: a model scaled by (2, 1, 1) scales
    // them by (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(dc.model)));
    glUniformMatrix3fv(p.Location("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.Location("_MainTex_ST"), 1, 1, 0, 0);
    glUniform4fv(p.Location("u_Tint"), 1, glm::value_ptr(dc.tint));
    glUniformMatrix4fv(p.Location("u_ClipFromWorld"), 1, GL_FALSE, glm::value_ptr(dc.clipFromWorld));
    glUniformMatrix4fv(p.Location("u_MaskFromWorld"), 1, GL_FALSE, glm::value_ptr(dc.maskFromWorld));
    glUniform4f(p.Location("_GreyColor"), 0, 0, 0, 0);
    glUniform1f(p.Location("_Blend"), 0.0f);
    glUniform4f(p.Location("_TopColor"), 1, 1, 1, 1);
    glUniform4f(p.Location("_BottomColor"), 1, 1, 1, 1);
    glUniform1f(p.Location("_DitherAmount2"), 0.0f);
    // Uniforms keep their values between draws of a program: every per-renderer value starts over.
    glUniform1f(p.Location("_InstanceEnable"), 0.0f);
    glUniform1f(p.Location("_InstanceValue"), 0.0f);
    glUniform1f(p.Location("_Center"), 0.0f);
    glUniform1f(p.Location("_normalizedDistance"), 0.0f);
    glUniform4f(p.Location("_EmissionColor"), 0, 0, 0, 0);
    auto applyBlock = [&](const MaterialPropertyBlock& block) {
        for (const auto& [name, v] : block.vectors())
            glUniform4fv(p.Location(name), 1, glm::value_ptr(v));
        for (const auto& [name, v] : block.floats())
            glUniform1f(p.Location(name), v);
    };
    // The renderer's block comes second and so wins over the material. The lighting, clip and mask
    // uniforms below are set after both and replace values of the same name.
    applyBlock(mat.properties());
    if (dc.block) applyBlock(*dc.block);
    glUniform4f(p.Location("_Ambient"), pass.ambient.r, pass.ambient.g, pass.ambient.b, 1.0f);
    glUniform4f(p.Location("_LightColor"), pass.lightColor.r, pass.lightColor.g, pass.lightColor.b, 1.0f);
    glUniform3fv(p.Location("_LightDir"), 1, glm::value_ptr(pass.lightDirection));
    glUniform1f(p.Location("_HasLight"), pass.hasLight ? 1.0f : 0.0f);
    glUniform1f(p.Location("_UseClip"), dc.clip ? 1.0f : 0.0f);
    glUniform4fv(p.Location("_ClipRect"), 1, glm::value_ptr(dc.clipRect));
    glUniform2fv(p.Location("_ClipSoftness"), 1, glm::value_ptr(dc.clipSoftness));
    glUniform1f(p.Location("_UseSoftMask"), dc.softMask ? 1.0f : 0.0f);
    glUniform4fv(p.Location("_SoftMaskRect"), 1, glm::value_ptr(dc.softMaskRect));

    // The first found counts: the draw's own texture, the block's _MainTex, the material's; with
    // none, TextureHandle gives the white pixel.
    std::shared_ptr<const Texture> main = dc.texture;
    if (!main && dc.block) {
        auto it = dc.block->textures().find("_MainTex");
        if (it != dc.block->textures().end()) main = it->second;
    }
    if (!main) main = mat.mainTexture();
    // Both handles are fetched before either is bound, because an upload inside TextureHandle
    // binds on the active unit.
    const GLuint mainHandle = TextureHandle(main);
    const GLuint maskHandle = TextureHandle(dc.softMask);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mainHandle);
    glUniform1i(p.Location("_MainTex"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, maskHandle);
    glUniform1i(p.Location("_SoftMask"), 1);
    glUniform1i(p.Location("_CameraOpaqueTexture"), 7);

    SetBlend(mat.blend());
    if (dc.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(dc.depthWrite ? GL_TRUE : GL_FALSE);
    // A depth-only pass, or a draw with colorWrite off, can still write depth and stencil.
    const GLboolean cw = dc.colorWrite && !pass.depthOnly ? GL_TRUE : GL_FALSE;
    glColorMask(cw, cw, cw, cw);
    SetStencil(dc.stencil, dc.stencilRef);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(mesh->vao);
    // The offset is in bytes: a range starting at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Waits until the GPU has drawn the picture. Rows come bottom first, as GL keeps them. The pack
// buffer must be unbound, since GL would otherwise take the pointer as an offset; the readback
// methods unbind it.
bool GLBackend::ReadScreen(PixelData& out) {
    if (!screen_ || screen_->fbo == 0) return false;
    out.width = screen_->width;
    out.height = screen_->height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->fbo);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    return true;
}

// A null texture still gets a ticket, so the failure is reported by PollReadback like others.
uint64_t GLBackend::BeginReadback(const std::shared_ptr<RenderTexture>& texture) {
    const uint64_t ticket = nextTicket_++;
    auto r = std::make_unique<Readback>();
    if (!texture) {
        r->failed = true;
    } else {
        Target& t = TargetFor(texture);
        r->width = t.width;
        r->height = t.height;
        glGenBuffers(1, &r->pbo);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, r->pbo);
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(t.width) * t.height * 4, nullptr,
                     GL_STREAM_READ);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
        // With a pack buffer bound the null is an offset into it, so the call returns without
        // waiting for the pixels.
        glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        r->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // PollReadback waits without flushing, so the fence has to be sent to the GPU here.
        glFlush();
    }
    readbacks_[ticket] = std::move(r);
    return ticket;
}

// False means not ready yet. True ends the ticket, with either the pixels in out or error set;
// polling it again reports an error, as for an unknown ticket.
bool GLBackend::PollReadback(uint64_t ticket, PixelData& out, bool& error) {
    auto it = readbacks_.find(ticket);
    if (it == readbacks_.end()) {
        error = true;
        return true;
    }
    Readback& r = *it->second;
    error = r.failed;
    if (!r.failed) {
        const GLenum state = glClientWaitSync(r.fence, 0, 0);
        if (state == GL_TIMEOUT_EXPIRED) return false;
        error = state == GL_WAIT_FAILED;
        if (!error) {
            out.width = r.width;
            out.height = r.height;
            out.rgba.resize(static_cast<size_t>(r.width) * r.height * 4);
            glBindBuffer(GL_PIXEL_PACK_BUFFER, r.pbo);
            const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0,
                                                  static_cast<GLsizeiptr>(out.rgba.size()), GL_MAP_READ_BIT);
            if (mapped != nullptr) {
                std::memcpy(out.rgba.data(), mapped, out.rgba.size());
                glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
            } else {
                error = true;
            }
            glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        }
    }
    if (r.fence != nullptr) glDeleteSync(r.fence);
    // A failed request has no buffer; deleting name 0 does nothing.
    glDeleteBuffers(1, &r.pbo);
    // Last, because r refers to the entry being erased.
    readbacks_.erase(it);
    return true;
}

void GLBackend::Present() {
    if (!screen_ || screen_->fbo == 0) return;
    // Without a window size the screen's own size is used, so the copy is not scaled.
    const int32_t w = windowWidth_ > 0 ? windowWidth_ : screen_->width;
    const int32_t h = windowHeight_ > 0 ? windowHeight_ : screen_->height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->fbo);
    // Framebuffer 0 is the window's. Swapping its buffers is not done here.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, screen_->width, screen_->height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// Only caches keyed by a source object are swept; programs and intermediates stay until the
// destructor.
void GLBackend::Sweep() {
    // GPU copies of meshes and textures nobody holds any more.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second->source.expired()) {
            glDeleteVertexArrays(1, &it->second->vao);
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->source.expired()) {
            glDeleteTextures(1, &it->second->texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = renderTargets_.begin(); it != renderTargets_.end();) {
        if (it->second->source.expired()) {
            FreeTarget(*it->second);
            it = renderTargets_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
