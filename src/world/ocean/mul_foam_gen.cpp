/*
 * Lays out foam sprites once at start, then runs a clock for each of them every frame. GenMeshes
 * gives each sprite a tile and a material of its own and sets its clock; OnFrame advances the
 * clocks, and UpdateShow turns each clock into a scale and an `_Alpha`.
 */
#include "world/ocean/mul_foam_gen.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/primitives.h"
#include "world/ocean/water_tile.h"

namespace tarn {
namespace {

constexpr int kMostFoams = 4096;

}  // namespace

void MulFoamGen::Foam::Init() {
    m_acc_time = Delay_Time;
    origin_pos = Obj->GetTransform().Position();
}

void MulFoamGen::Foam::UpdateShow() {
    // A cycle without a length counts as complete, which also avoids a division by zero.
    const float t = Duration > 0 ? m_acc_time / Duration : 1;
    Transform& transform = Obj->GetTransform();
    transform.SetLocalScale(t * transform.Parent()->LocalScale());
    Obj->Require<Renderer>().OwnMaterial()->SetFloat("_Alpha", t);
    // Reset after the sprite is set, so the frame that reaches the end still shows it. Time past
    // the end is dropped.
    if (m_acc_time >= Duration) m_acc_time = 0;
}

void MulFoamGen::Foam::Update() {
    m_acc_time += Time::Delta();
    UpdateShow();
}

void MulFoamGen::Foam::UpdateHide() {
    Delay_Time -= Time::Delta();
    if (Delay_Time > 0) return;
    Delay_Time = m_acc_time = 0;
    Show = true;
    Obj->GetTransform().SetPosition(origin_pos);
}

void MulFoamGen::OnFieldsLoaded() {
    if (FoamSize > kMostFoams) throw Error("FoamSize: {} is more than {}", FoamSize, kMostFoams);
}

void MulFoamGen::GenMeshes() {
    Required(RenderShader, "MulFoamGen.RenderShader");
    foams.clear();
    if (FoamSize > kMostFoams)
        throw Error("MulFoamGen.FoamSize cannot be {}, above {}", FoamSize, kMostFoams);
    for (int i = 0; i < FoamSize; ++i) {
        const auto material = std::make_shared<Material>(RenderShader);
        material->SetTexture("_FoamTex",
                             At(Tex, Random::Range(0, static_cast<int>(Tex.size())), "MulFoamGen.Tex"));
        const float x = Random::Range(PosRange_X.x, PosRange_X.y);
        const float z = Random::Range(PosRange_Y.x, PosRange_Y.y);
        const Renderer& sprite =
            CreateWaterTile(fmt::format("Foam {}", i), PrimitiveMesh(Primitive::Plane), material,
                            GetTransform().Position() + Vector3(x, 0, z), GetTransform());

        // Only the span of Gap counts: from -5 to 5 with four sprites, the delays are 0, 2.5, 5
        // and 7.5.
        foams.push_back(
            {.Obj = sprite.Owner(), .Delay_Time = (Gap.y - Gap.x) * i / FoamSize, .Duration = Duration});
        // Reads the delay and the tile's world position, so both must be set by now.
        foams.back().Init();
    }
}

void MulFoamGen::OnFrame() {
    for (Foam& foam : foams) {
        if (foam.Obj) foam.Update();
    }
}

}  // namespace tarn
