/*
 * Opens, adopts and closes the OpenGL ES context, and numbers each one so that handles can tell
 * whether theirs is still there. Open makes a context through EGL and Adopt takes the current one.
 * Both end in Begin, which takes the next serial, asks what the context can do and sets the state
 * that the drawing code relies on.
 */
#include "engine/render/gpu/device.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl32.h>

#include "engine/base/error.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// Not in the service, because handles may outlive it.
int currentSerial = 0, lastSerial = 0;

EGLDisplay OpenDisplay() {
    // The surfaceless platform needs no window system. Where it is not supported or does not
    // start, the default display is tried.
    for (EGLDisplay display : {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr),
                               eglGetDisplay(EGL_DEFAULT_DISPLAY)}) {
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    throw Error("No graphics device could be opened (EGL error {:#x})", eglGetError());
}

}  // namespace

int Device::Serial() {
    return currentSerial;
}

void Device::Open() {
    // An adopted context has a serial too, so it is not replaced.
    if (currentSerial != 0) return;
    display_ = OpenDisplay();
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw Error("The graphics device has no OpenGL ES 3 (EGL error {:#x})", eglGetError());
    }
    Begin();
}

void Device::Adopt() {
    Begin();
}

void Device::Begin() {
    // Numbers are not used twice, so a handle from context 1 cannot pass for one of context 2.
    currentSerial = ++lastSerial;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    filtersFloats_ = extensions && Contains(extensions, "GL_OES_texture_float_linear");
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    // Debug groups belong to the core from OpenGL ES 3.2 on, while Open asks for no more than
    // version 3.
    hasGroups_ = minorVersion >= 2;

    // Rows of pixels are tightly packed. The default of 4 would expect a row of 5 one-byte pixels
    // to take 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With GL_LESS, what lies exactly on the far plane would fail against a depth buffer cleared
    // to 1.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::Close() {
    // Comes before the early return, because an adopted context has no display here and must count
    // as closed too.
    currentSerial = 0;
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    display_ = context_ = nullptr;
}

void Device::PushGroup(std::string_view name) {
    if (hasGroups_)
        glPushDebugGroup(GL_DEBUG_SOURCE_APPLICATION, 0, static_cast<int>(name.size()), name.data());
}

void Device::PopGroup() {
    if (hasGroups_) glPopDebugGroup();
}

Device& OpenDevice() {
    Device& device = Service<Device>();
    device.Open();
    return device;
}

}  // namespace tarn
