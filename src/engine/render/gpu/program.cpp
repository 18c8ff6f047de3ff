/*
 * Compiles and links two shader stages, then sorts the active uniforms into numbers, matrices and
 * samplers. The constructor does all of it or throws, so a finished object is ready to use.
 * Drawing code then calls Use, walks the three lists and passes numbers through Send, which
 * remembers the last value of each.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/render/property_block.h"

namespace tarn {
namespace {

constexpr int kMessageSize = 4096;

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program

    // Deletion waits while the shader is attached, so its status and log can still be read. After
    // a throw, nothing remains to be freed but the program, which its handle deletes.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[kMessageSize] = {};
    glGetShaderInfoLog(shader, kMessageSize, nullptr, message);
    throw Error("the {} stage does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                Trim(message));
}

}  // namespace

GpuProgram::GpuProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = program_.Id();
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMessageSize] = {};
        glGetProgramInfoLog(program, kMessageSize, nullptr, message);
        throw Error("the stages do not link: {}", Trim(message));
    }
    FindUniforms();
}

void GpuProgram::FindUniforms() {
    // The glUniform1i call below writes to the program in use.
    Use();
    GLint count = 0;
    glGetProgramiv(program_.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_.Id(), i, sizeof name, nullptr, &size, &type, name);
        // The remembered value starts at zero, which is also what linking gives a uniform, so a
        // first value of zero is rightly not sent.
        const Uniform uniform{PropertyId(name), glGetUniformLocation(program_.Id(), name), type};
        // The size before the push is this sampler's index: the first gets unit 0, the second unit
        // 1. The program keeps the setting, so once is enough.
        if (type == GL_SAMPLER_2D) glUniform1i(uniform.location, static_cast<int>(samplers.size()));
        (type == GL_SAMPLER_2D ? samplers : type == GL_FLOAT_MAT4 ? matrices : numbers).push_back(uniform);
    }
}

void GpuProgram::Use() {
    glUseProgram(program_.Id());
}

void GpuProgram::Send(Uniform& uniform, Vector4 value) {
    // Stores the new value and compares the old one in one step. All four components count, even
    // for a type that uses fewer.
    if (std::exchange(uniform.sent, value) == value) return;
    // clang-format off
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        // Values are kept as floats, so they are rounded for whole numbers and booleans.
        case GL_INT: case GL_BOOL: return glUniform1i(uniform.location, RoundToInt(value.x));
    }
    // clang-format on
}

}  // namespace tarn
