/*
 * Makes device objects at first use and ties each to the serial of its context. Id makes the
 * object anew when that context has gone, and Reset deletes it only while the context is still
 * open.
 */
#include "engine/render/gpu_handle.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"

namespace tarn {

bool GpuHandle::Exists() const {
    return id_ != 0 && deviceSerial_ == Device::Serial();
}

unsigned GpuHandle::Id() {
    if (Exists()) return id_;
    // Must come before the serial is read. With no context open the serial is 0, and the new
    // object would at once seem to belong to another context.
    OpenDevice();
    deviceSerial_ = Device::Serial();
    // clang-format off
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    // clang-format on
    return id_;
}

void GpuHandle::Reset() {
    // An id from an earlier context is not deleted, since the present one may use the same number
    // for another object.
    if (!Exists()) return;
    // clang-format off
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
    // clang-format on
    id_ = 0;
}

}  // namespace tarn
