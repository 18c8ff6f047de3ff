/*
 * Bakes surf textures in a chain that starts with a phase lookup and a depth map measured by rays,
 * and ends with a normal map. Each step keeps its result in a member that later steps read, so a
 * step can be run alone only once its inputs exist. Two steps render with shaders and the others
 * compute their pixels on the CPU. Saving is a side output: the chain works from the members, not
 * from the files.
 */
#include "world/ocean/foam_baker.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/graphics.h"

namespace tarn {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kLookupWidth = 512;

std::string Text(Vector3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}  // namespace

void FoamBaker::GenFoamTexes(const OceanPatchInfo& area) {
    // The lookup comes first because Bake hands it to both shader passes. The height map feeds the
    // third and fourth steps, and the gradient feeds the fifth.
    GenSkewLutTex();
    GenHeightMapByRayOriginPoint(area);
    GenFoamHeightTex();
    GenGradTexByHeightMap();
    GenNormalTexWithGradTexAndLutTex();
}

float FoamBaker::CalSkewLut(float x) const {
    const float skewed = x - B * std::sin(x);
    // Splitting off whole turns keeps the base of the power between 0 and 1, even for a negative
    // phase, and the turns are added back afterwards. With the default fields, a phase of 1.571
    // skews to 0.571, which is 0.091 of a turn, and gives about 0.571.
    const float turns = std::floor(skewed / kTurn);
    return T * (std::pow((skewed - kTurn * turns) / kTurn, K * skewed * skewed + 1) + turns);
}

void FoamBaker::GenSkewLutTex() {
    std::array<std::optional<float>, kLookupWidth> phases;
    for (int i = 0; i < kLookupWidth; ++i) {
        const float phase = kTurn * i / kLookupWidth;
        // Inverts CalSkewLut by running it forwards and noting the phase at the column where it
        // lands. With the defaults, i = 128 lands at 46.49, so column 46 receives the phase 1.571.
        const int column = FloorToInt(CalSkewLut(phase) / kTurn * kLookupWidth + 0.5f);
        // With the defaults the last few phases round to column 512, one past the end, and are
        // dropped. Where several phases share a column, the last one stays.
        if (column >= 0 && column < kLookupWidth) phases[column] = phase;
    }

    // A column that no phase lands on repeats the one before it.
    SkewLutTex = std::make_shared<PixelTexture>(kLookupWidth, 1, TextureFormat::RgbaFloat);
    float phase = 0;
    for (int column = 0; column < kLookupWidth; ++column) {
        phase = phases[column].value_or(phase);
        SkewLutTex->SetPixel(column, 0, {phase, 0, 0});
    }
    SaveTexture2DToPNG(*SkewLutTex, tex_folder_path, "SkewLutTex");
}

float FoamBaker::CalHeightByRay(Vector3 origin) const {
    const std::optional<RayHit> hit = CastRay({origin, -kUp}, MaxDistance);
    // A miss reads the same as a collider at the full distance; both become 1 in the height map.
    if (!hit) return MaxDistance;
    Log::Info(" Origin pos : {} Hit pos : {} distacnce : {}", Text(origin), Text(hit->point), hit->distance);
    return std::min(hit->distance, MaxDistance);
}

void FoamBaker::GenHeightMapByRayOriginPoint(const OceanPatchInfo& area) {
    const RenderTextureSpec spec = BakedSpec();
    FoamTerrianHeightTex =
        std::make_shared<PixelTexture>(spec.width, spec.height, TextureFormat::Rgba8, true);
    const Vector2 cell = area.OceanPatchSize / FoamTerrianHeightTex->Size();
    for (int i = 0; i < spec.width; ++i) {
        for (int j = 0; j < spec.height; ++j) {
            // The rays start from a corner of the area and step along +x and +z. For a size of 512
            // and 256 texels the step is 2, so the last ray stands at 510, one step short of the
            // far edge.
            const float depth = CalHeightByRay(area.OceanPatchPos + Vector3(cell.x * i, 0, cell.y * j));
            // Dividing by MaxDistance brings the depth into 0 to 1: with 32, a depth of 8 is
            // stored as 0.25.
            FoamTerrianHeightTex->SetPixel(i, j, {std::abs(depth) / MaxDistance, 0, 0});
        }
    }
    SaveTexture2DToPNG(*FoamTerrianHeightTex, tex_folder_path, "HeightTex");
    Log::Info("Height Map Gen sucess");
}

void FoamBaker::GenFoamHeightTex() {
    Required(FoamHeightGenShader, "OceanRenderer.FoamHeightGenShader");
    Material material(FoamHeightGenShader);
    material.SetTexture("_FoamTerrianHeightTex", FoamTerrianHeightTex);
    FoamHeightTex = Bake(material);
    SaveRenderTextureToPng(*FoamHeightTex, tex_folder_path, "FoamHeightPng");
}

void FoamBaker::GenGradTexByHeightMap() {
    // The height map clamps, so the differences are 0 in the last column and row.
    const PixelTexture& heights = Required(FoamTerrianHeightTex, "OceanRenderer.FoamTerrianHeightTex");
    // Differences can be negative, so this texture holds floats, unlike the height map.
    FoamTerrianGradTex =
        std::make_shared<PixelTexture>(heights.Width(), heights.Height(), TextureFormat::RgbaFloat);
    for (int j = 0; j < heights.Height(); ++j) {
        for (int i = 0; i < heights.Width(); ++i) {
            const float here = heights.Pixel(i, j).r;
            // Red is the change towards +x and blue the change towards +z, per texel and as a
            // fraction of MaxDistance. Depths of 8 and then 12 with a MaxDistance of 32 give
            // 0.125, positive where the ground drops away.
            FoamTerrianGradTex->SetPixel(
                i, j, {heights.Pixel(i + 1, j).r - here, 0, heights.Pixel(i, j + 1).r - here});
        }
    }
    SaveTexture2DToPNG(*FoamTerrianGradTex, tex_folder_path, "GradTex");
    Log::Info("GradTex Map Gen sucess");
}

void FoamBaker::GenNormalTexWithGradTexAndLutTex() {
    Required(FoamNormalGenShader, "OceanRenderer.FoamNormalGenShader");
    Material material(FoamNormalGenShader);
    material.SetFloat("_T", T);
    material.SetFloat("_B", B);
    material.SetTexture("_FoamGradTex", FoamTerrianGradTex);
    FoamNormalTex = Bake(material);
    SaveRenderTextureToPng(*FoamNormalTex, tex_folder_path, "FoamNormalTex");
}

RenderTextureSpec FoamBaker::BakedSpec() const {
    // The height map and both shader targets take their size from here, so their texels
    // correspond. A fraction is cut off, so 0.9 counts as 0 and throws, as does the field's
    // initial value.
    const RenderTextureSpec spec{TruncateToInt(FoamTexesSize.x), TruncateToInt(FoamTexesSize.y),
                                 TextureFormat::RgbaFloat};
    if (spec.width < 1 || spec.height < 1) throw Error("OceanRenderer.FoamTexesSize must be above 0");
    return spec;
}

std::shared_ptr<RenderTexture> FoamBaker::Bake(Material& material) const {
    material.SetTexture("_SkewLutTex", SkewLutTex);
    material.SetVector("_WaveSourcePos", {WaveSourcePos, 0});
    material.SetFloat("_Amp", Amp);
    material.SetFloat("_R", R);
    // A new target for each bake, so a texture that someone still holds from an earlier one is not
    // drawn over.
    auto texture = std::make_shared<RenderTexture>(BakedSpec());
    Graphics::FullScreenPass(*texture, material);
    return texture;
}

void FoamBaker::SaveRenderTextureToPng(RenderTexture& texture, const std::filesystem::path& folder,
                                       const std::string& name) {
    SaveTexture2DToPNG(*texture.ReadPixels(), folder, name);
}

void FoamBaker::SaveTexture2DToPNG(const PixelTexture& texture, const std::filesystem::path& folder,
                                   const std::string& name) {
    // The encoding is inside the try as well, so its failure too leaves the remaining steps
    // running.
    try {
        Files::Save(folder / (name + ".png"), texture.EncodePng());
    } catch (const std::exception& error) {
        Log::Warning("The foam texture {} was not saved: {}", name, error.what());
    }
}

}  // namespace tarn
