#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gpu_handle.h"

namespace tarn {

// A compiled and linked shader.
class GpuProgram {
public:
    struct Uniform {
        int id;  // see PropertyId
        int location;
        unsigned type;
        Vector4 sent{0};  // what the device holds
    };

    // Throws the compiler's message.
    GpuProgram(const std::string& vertexSource, const std::string& fragmentSource);

    bool Exists() const { return program_.Exists(); }
    void Use();
    // Of the program in use. A value that it holds already is not sent again.
    static void Send(Uniform& uniform, Vector4 value);

    // A sampler's texture unit is its index.
    std::vector<Uniform> numbers, matrices, samplers;

private:
    void FindUniforms();

    GpuHandle program_{GpuHandle::Kind::Program};
};

}  // namespace tarn
