/*
 * Creates an OpenGL 3.3 core context through EGL with no window or surface, and releases it on
 * destruction. CreateHeadless picks a display, initialises it, binds the API and creates the
 * context, in that order, and returns it already current on the calling thread. A failed step
 * returns null with the reason in error.
 */
#include "engine/render/GLContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine {

GLContext::~GLContext() {
    if (context_ != nullptr) {
        // EGL defers destroying a context that is still current, so this thread lets go of it
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    // The display stays initialised: EGL shares it per process, and terminating it would take down
    // the contexts of other players still running in this process.
}

std::unique_ptr<GLContext> GLContext::CreateHeadless(std::string& error) {
    std::unique_ptr<GLContext> ctx(new GLContext());
    EGLDisplay display = EGL_NO_DISPLAY;
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    // Also reached when the surfaceless platform exists but gives no display.
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) == EGL_FALSE) {
        error = "EGL has no display to draw on";
        return nullptr;
    }
    // EGL's default API is OpenGL ES, so without this the context request below would not mean
    // desktop OpenGL.
    if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) {
        error = "EGL cannot bind desktop OpenGL";
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttribs, &config, 1, &count);
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    // With count 0 the context is created without a config.
    EGLContext context =
        eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        error = "EGL cannot create an OpenGL 3.3 core context";
        return nullptr;
    }
    ctx->display_ = display;
    ctx->context_ = context;
    ctx->MakeCurrent();
    return ctx;
}

// With no surface there is no default framebuffer, so drawing needs a framebuffer object.
void GLContext::MakeCurrent() const {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

// Describes whichever context is current on the calling thread; a null from GL becomes an empty
// string.
std::string GLContext::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
}

} // namespace engine
