#pragma once

namespace tarn {

// Owns one object on the graphics device. It is empty until it is first drawn with, so whatever is never
// drawn needs no device. A copy starts empty.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : kind_(kind) {}
    GpuHandle(const GpuHandle& other) : kind_(other.kind_) {}
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Reset(); }

    // False again once the device that it was made on has closed.
    bool Exists() const;
    // Makes the object if need be.
    unsigned Id();
    void Reset();

private:
    Kind kind_;
    unsigned id_ = 0;
    int deviceSerial_ = 0;
};

}  // namespace tarn
