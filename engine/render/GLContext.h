// An OpenGL 3.3 core context with no window: EGL on Mesa's surfaceless platform (the software
// rasteriser when there is no GPU). Tests, --headless and benchmarks draw through it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class GLContext {
public:
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // Makes the context current on this thread; null and an error text when EGL cannot.
    static std::unique_ptr<GLContext> CreateHeadless(std::string& error);
    void MakeCurrent() const;
    // The GL renderer string ("llvmpipe ..." on the software rasteriser).
    std::string rendererName() const;

private:
    GLContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
