/*
 * Turns draws into OpenGL ES calls on one target. For each draw, MakeDraw works out the range of
 * indices, gets the program for the material's keywords, fills its uniforms, sets the blending,
 * depth, culling and scissor state, and draws. Uniforms are looked up by property id: what the
 * draw and the view supply comes first, then the draw's property block, the material and the
 * global properties.
 */
#include "engine/render/gpu/draw_call.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"

namespace tarn {
namespace {

// The uniforms that come from the draw itself; the prelude and the lighting include declare them.
const int kModel = PropertyId("uModel"), kNormalMatrix = PropertyId("uNormalMatrix");
const int kViewProjection = PropertyId("uViewProjection"), kClipToWorld = PropertyId("uClipToWorld");
const int kWorldToShadow = PropertyId("uWorldToShadow"), kReceivesShadows = PropertyId("uReceivesShadows");
const int kLightmap = PropertyId("uLightmap"), kLightmapTiling = PropertyId("uLightmapTiling");
const int kTargetSize = PropertyId("uTargetSize"), kMainTexture = PropertyId("_MainTex");

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};

// One triangle that covers the target, so that no seam crosses it.
struct FullScreenTriangle {
    // The long edge runs from (-1, 3) to (3, -1) and passes through (1, 1), so the whole square
    // from -1 to 1 lies inside. The texture coordinates reach 2 for the same reason: at (1, 1)
    // they are exactly (1, 1).
    Mesh mesh{{.vertices = {{-1, -1, 1}, {-1, 3, 1}, {3, -1, 1}},
               .uvs = {std::vector<Vector2>{{0, 0}, {0, 2}, {2, 0}}},
               .indices = {0, 1, 2}}};
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyState(const DrawState& state, const View& view, const Matrix4& model) {
    // One and Zero give the source colour unchanged, which is the same as not blending.
    const bool blends = state.source != BlendFactor::One || state.destination != BlendFactor::Zero;
    Switch(GL_BLEND, blends);
    if (blends) {
        // Alpha adds up as coverage whatever the colours do, so that a camera's texture can be laid over
        // another.
        glBlendFuncSeparate(kBlendFactors[static_cast<int>(state.source)],
                            kBlendFactors[static_cast<int>(state.destination)], GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    }
    // With the depth test off, OpenGL writes no depth either, whatever the mask on the next line
    // says. So a flat view leaves the depth buffer as it was.
    Switch(GL_DEPTH_TEST, state.depthTest && !view.isFlat);
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != CullFace::None && !view.isFlat);
    glCullFace(state.cull == CullFace::Front ? GL_FRONT : GL_BACK);
    // Front faces are wound clockwise. A matrix with a negative determinant, such as a scale of
    // (-1, 1, 1), mirrors the mesh and reverses its winding, so the front face is switched to
    // match; otherwise culling would remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

// The scissor box is the rectangle's extent on the target, which is exact unless it is turned.
void ApplyClip(const Draw& draw, const View& view) {
    Switch(GL_SCISSOR_TEST, draw.clip.has_value());
    if (!draw.clip) return;

    const Matrix4 toClipSpace = view.viewProjection * draw.matrix;
    const Vector2 size = view.target.Size();
    // The bounds start inside out, so that the first corner sets both of them.
    Vector2 low = size, high(0);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector4 point = toClipSpace * Vector4(draw.clip->Min() + corner * draw.clip->Size(), 0, 1);
        // A corner level with the eye or behind it has no position on the target, so the draw goes
        // unclipped.
        if (point.w <= 0) return glDisable(GL_SCISSOR_TEST);
        // Takes -1 to 1 into pixels: 0.5 on a target 800 wide gives (0.25 + 0.5) * 800 = 600. The
        // clamp keeps the box on the target.
        const Vector2 pixel = glm::clamp((Vector2(point) / point.w * 0.5f + 0.5f) * size, Vector2(0), size);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // The edges are rounded, not the size, so two clips that share an edge neither overlap nor
    // leave a gap. From 10.4 to 20.6 the box starts at 10 and is 21 - 10 = 11 wide.
    const int left = RoundToInt(low.x), bottom = RoundToInt(low.y);
    // The loop puts the corners in order, so a negative size would come out as a real box. A width
    // of 0 is enough to let nothing through.
    const bool isEmpty = draw.clip->width <= 0 || draw.clip->height <= 0;
    glScissor(left, bottom, isEmpty ? 0 : RoundToInt(high.x) - left, RoundToInt(high.y) - bottom);
}

// The nearest entry wins: one in the draw's block hides the material's, and that hides the global
// one. Null when none of them has it.
const PropertyBlock::Entry* FindProperty(const Draw& draw, int id) {
    if (const auto* entry = draw.properties ? draw.properties->Find(id) : nullptr) return entry;
    if (const auto* entry = draw.material->Find(id)) return entry;
    return GlobalProperties().Find(id);
}

Texture* LightmapOf(const Draw& draw) {
    const std::vector<Lightmap>& table = GetRenderSettings().lightmaps;
    // An index outside the table, such as the default -1, means no lightmap.
    const bool isListed = draw.lightmapIndex >= 0 && draw.lightmapIndex < std::ssize(table);
    return isListed ? table[draw.lightmapIndex].color.get() : nullptr;
}

// The ids handled here come before the property lookup, so a property of the same name cannot
// replace them. An id that is found nowhere gives zeros.
Vector4 NumberFor(int id, const Draw& draw, const View& view) {
    if (id == kTargetSize) return {view.target.Size(), 0, 0};
    if (id == kReceivesShadows) return Vector4(draw.receivesShadows);
    // Zero without a lightmap, although the draw's own default is 1, 1, 0, 0.
    if (id == kLightmapTiling) return LightmapOf(draw) ? draw.lightmapTiling : Vector4(0);
    const auto* entry = FindProperty(draw, id);
    return entry ? entry->value : Vector4(0);
}

Matrix4 MatrixFor(int id, const Draw& draw, const View& view) {
    if (id == kModel) return draw.matrix;
    if (id == kViewProjection) return view.viewProjection;
    if (id == kWorldToShadow) return view.worldToShadow;
    // Inverted on demand, so programs that do not declare this uniform do not pay for it.
    if (id == kClipToWorld) return glm::inverse(view.viewProjection);
    if (id != kNormalMatrix) return Matrix4();
    // The inverse transpose up to scale, in a form that also holds for a flattened object.
    const glm::mat3 m(draw.matrix);
    // A scale of (2, 1, 0) has no inverse, yet its cofactors are (0, 0, 2) along the diagonal,
    // which still points a normal along z. Cofactors are the inverse transpose times the
    // determinant, so a mirroring matrix would turn the normals inward; the sign below undoes
    // that. Lengths are not kept.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return Matrix4(glm::determinant(m) < 0 ? -cofactors : cofactors);
}

Texture* TextureFor(int id, const Draw& draw) {
    // Without a texture of its own the draw falls through to the lookup below, where "_MainTex" is
    // a property like others.
    if (id == kMainTexture && draw.mainTexture) return draw.mainTexture;
    if (id == kLightmap) return LightmapOf(draw);
    const auto* entry = FindProperty(draw, id);
    return entry ? entry->texture.get() : nullptr;
}

void SendUniforms(GpuProgram& program, const Draw& draw, const View& view) {
    // Numbers pass through Send, which skips those unchanged since the program last got them.
    // Matrices are sent for every draw.
    for (auto& uniform : program.numbers) GpuProgram::Send(uniform, NumberFor(uniform.id, draw, view));
    for (const auto& uniform : program.matrices) {
        const Matrix4 matrix = MatrixFor(uniform.id, draw, view);
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0][0]);
    }
    // Units are handed out in the order of the samplers, which must match the units that the
    // program fixed when it was linked.
    GLenum unit = GL_TEXTURE0;
    for (const auto& sampler : program.samplers) {
        glActiveTexture(unit++);
        // A texture cannot be read while it is drawn into.
        Texture* texture = TextureFor(sampler.id, draw);
        (texture && texture != &view.target ? *texture : *Texture::White()).Bind();
    }
}

void MakeDraw(const View& view, const Draw& draw) {
    // The range is held to what the mesh has. With 36 indices, a first index of 30 and a count of
    // 12 draw 6, and so does a count of -1; a first index of 40 becomes 36 and draws nothing.
    const int total = draw.mesh->IndexCount(), first = std::clamp(draw.firstIndex, 0, total);
    const int count = draw.indexCount < 0 ? total - first : std::min(draw.indexCount, total - first);
    if (count == 0) return;
    const auto& shader = draw.material->GetShader();
    // MakeDraws catches this and goes on with the next draw, while DrawFullScreen lets it through
    // to its caller. A shader that yields no program skips the draw without an error.
    if (!shader) throw Error("The material {} has no shader", draw.material->Name());
    GpuProgram* program = shader->Program(draw.material->Keywords());
    if (!program) return;

    // Must precede the uniforms, since OpenGL sends them to the program in use.
    program->Use();
    SendUniforms(*program, draw, view);
    ApplyState(draw.material->State(), view, draw.matrix);
    ApplyClip(draw, view);
    draw.mesh->Bind();
    // The last argument is an offset in bytes into the index buffer, so a first index of 30
    // becomes 120.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(int)));
    ++OpenDevice().drawCalls;
}

}  // namespace

void MakeDraws(const View& view, std::span<const Draw> draws) {
    view.target.BindAsTarget();
    for (const Draw& draw : draws) {
        if (draw.mesh && draw.material) Guarded([&] { MakeDraw(view, draw); });
    }
    // Clearing obeys the scissor box too, so one left on would cut the next clear short.
    glDisable(GL_SCISSOR_TEST);
}

// The draw has no clip, so ApplyClip turns the scissor test off, and no property block, so values
// come from the material and the globals.
void DrawFullScreen(const View& view, const Material& material, Texture* mainTexture) {
    view.target.BindAsTarget();
    MakeDraw(
        view,
        {.mesh = &Service<FullScreenTriangle>().mesh, .material = &material, .mainTexture = mainTexture});
}

void ClearTarget(RenderTexture& target, std::optional<Color> color, bool depth) {
    target.BindAsTarget();
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // Clearing obeys the depth mask, which the last draw may have left off.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace tarn
