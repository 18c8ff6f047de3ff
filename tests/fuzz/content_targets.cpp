// The targets that read the catalogue, packages and what is in them.

#include "engine/assets/asset_importers.h"
#include "engine/assets/packages/package_index.h"
#include "engine/assets/packages/package_store.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/render/graphics.h"
#include "fuzz/fuzz_target.h"
#include "support/keyed_assets.h"
#include "support/process.h"

namespace tarn {
namespace {

class Catalogue final : public FuzzTarget {
public:
    Catalogue() { UseSample(); }

private:
    std::vector<std::string> Seeds() override {
        return {Files::ReadText(SamplePath("app/StreamingAssets/aa/catalog.json"))};
    }
    std::vector<std::string> Words() override {
        return {"harbour.dat", "settings.dat",       "fonts.dat",     "../", "#", "",
                ".",           "Config_ResPath.txt", ".template.json"};
    }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        return mutator.ChangeJson(input);
    }

    void Feed(const std::string& input) override {
        auto& index = Service<PackageIndex>();
        index.Adopt(input);
        // As if every package that is not shipped had to be fetched. Nothing is: the size comes from the
        // list.
        AssetPackages::SetLocationRewrite(
            [](const PackageLocation& file) { return "http://127.0.0.1/" + file.primaryKey; });
        const auto size = AssetPackages::DownloadSize(index.Current().Keys());
        ASSERT_TRUE(StepUntil([&] { return size->IsDone(); }));
        EXPECT_GE(size->answer, 0);

        AssetPackages::SetLocationRewrite({});
        for (const std::string& key : index.Current().Keys()) {
            if (key.starts_with("Font") || key.starts_with("bgm")) continue;  // slow to decode
            const AssetHandle load = AssetPackages::Load(key);
            ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
            AssetPackages::Release(load);
        }
    }
};

// The archive around the files.
class Packages final : public FuzzTarget {
    std::vector<std::string> Seeds() override {
        WriteZip(folder / "seed.dat",
                 {{"Tips.txt", ToBytes("hello")}, {"UI/Box.template.json", ToBytes(R"({"name": "Box"})")}});
        return {Files::ReadText(folder / "seed.dat"),
                Files::ReadText(SamplePath("app/StreamingAssets/AssetBundles/settings.dat"))};
    }
    std::vector<std::string> Words() override { return {"#", "/", ".png", "PK\1\2", "PK\5\6", "PK\6\6"}; }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        return mutator.ChangeInPlace(input);
    }

    void Feed(const std::string& input) override {
        Step();  // closes the package that was read last
        const std::string path = WriteQuickly(folder / "input.dat", input);
        AssetPackages::Mount(path);
        const ZipReader archive(path);
        for (size_t i = 0; i < archive.Count(); ++i)
            Service<PackageStore>().Load(AssetImporters::KeyOf(archive.Entry(i).name));
    }
};

// One file in a sound package, so that no checksum stops it. What it makes is played and drawn.
class PackagedFile : public FuzzTarget {
public:
    PackagedFile() {
        UseSample();
        Screen() = {64, 36};
    }

    std::shared_ptr<Asset> Load(std::string_view ending, const std::string& content) {
        const std::string key = fmt::format("Input{}", ++count_);
        OfferAssets({{key + std::string(ending), content}});
        return Service<PackageStore>().Load(key);
    }

    // A component may throw over its fields, but not because it has run out of memory or of a container.
    void Play(bool draw, const std::function<void()>& open) {
        GetWorld().Load(GetWorld().CreateScene("Empty"), SceneMode::Single);
        std::exception_ptr refusal;
        try {
            open();
            Step(2);
            StepBy(0.3);
            if (draw) Graphics::DrawScreen();
        } catch (const Error&) {
            refusal = std::current_exception();
        }
        GetWorld().Load(GetWorld().CreateScene("Empty"), SceneMode::Single);
        Step();
        EXPECT_THAT(log.Take(LogType::Exception),
                    testing::Each(testing::Not(testing::ContainsRegex("bad_alloc|vector::|basic_string"))));
        if (refusal) std::rethrow_exception(refusal);
    }

    ~PackagedFile() override {
        GetWorld().Clear();
        log.Take(LogType::Exception);
    }

private:
    int count_ = 0;
};

// Makes `folder` the working directory while it lives.
class WorkingIn {
public:
    explicit WorkingIn(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~WorkingIn() { std::filesystem::current_path(before_); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    const std::filesystem::path before_ = std::filesystem::current_path();
};

// Small seas and combined meshes, which the sample has only in sizes that take seconds to draw in software.
// They are seeds also when the sample has not been built. Every shader here is built into the program.
constexpr const char* kOwnScenes[] = {
    R"({"objects": [{"name": "Eye", "tag": "MainCamera", "transform": {"position": [4, 6, -6], "rotation": [40, 0, 0]},
        "components": {"Camera": {}}},
      {"name": "Bed", "transform": {"position": [4, -2, 4]}, "components": {"Collider": {"shape": "Box", "size": [3, 1, 3]}}},
      {"name": "Sea", "components": {"OceanRenderer": {"resolution": 4, "tile": 1, "tile_patch": [2, 1],
        "unitWidth": 1, "length": 8, "wind": [3, 2], "FoamTexesSize": [4, 4], "MaxDistance": 4,
        "initialShader": "Shaders/Ocean/Initial", "dispersionShader": "Shaders/Ocean/Dispersion",
        "spectrumShader": "Shaders/Ocean/Spectrum", "spectrumHeightShader": "Shaders/Ocean/SpectrumHeight",
        "fftShader": "Shaders/Ocean/Fft", "normalShader": "Shaders/Ocean/Normal", "whiteShader": "Shaders/Ocean/White",
        "RenderMat": "Shaders/Ocean/Surface", "FoamHeightGenShader": "Shaders/Ocean/FoamHeight",
        "FoamNormalGenShader": "Shaders/Ocean/FoamNormal"}}},
      {"name": "Shoal", "components": {"MulFoamGen": {"FoamSize": 2, "Duration": 1,
        "RenderShader": "Shaders/Ocean/Foam", "Tex": [{"type": "PixelTexture"}]}}}]})",
    R"({"objects": [{"name": "Eye", "tag": "MainCamera", "transform": {"position": [0, 4, -8]},
        "components": {"Camera": {}}},
      {"name": "Water", "components": {"PhillipsOcean.Ocean": {"N": 8, "m_numGridsX": 2, "m_numGridsZ": 1,
        "m_mat": {"shader": "Shaders/Ocean/Water"}, "m_waveAmp": 0.001, "m_windSpeed": [5, 3]}}}]})",
    R"({"objects": [{"name": "Raft", "components": {"MeshRenderer": {"material": {"shader": "Shaders/Engine/Lit"}},
        "CombineMesh": {"mesh_num": 3, "mesh_grid_num": 4, "grid_size": 0.5}}}]})",
};

// Scenes, templates and data assets.
class Scenes final : public PackagedFile {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = SampleFiles("app/Resources", ".json");
        // The sample's seas take seconds to draw in software, and start-up is the business of other targets.
        std::erase_if(seeds, [](const std::string& seed) {
            return Contains(seed, "Ocean") || Contains(seed, "\"Sea/") || Contains(seed, "GameRoot") ||
                   Contains(seed, "\"WorldMap");
        });
        seeds.insert(seeds.begin(), std::begin(kOwnScenes), std::end(kOwnScenes));
        return seeds;
    }
    std::vector<std::string> Words() override {
        return {"",
                "@.",
                "@..",
                "@/",
                "@Text",
                "UI/Button",
                "UI/Common",
                "UI/Common#coin",
                "Meshes/Cube",
                "Battle/Clips/run",
                "Battle/Graphs/Archers",
                "Battle/Art/Brass",
                "Shaders/Engine/Lit",
                "Text/EmojiMaterial",
                "idle",
                "{0}",
                "<b>海"};
    }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        return mutator.ChangeContent(input);
    }

    void Feed(const std::string& input) override {
        // The sea bakes its pictures below the working directory. Between inputs it is the fuzzer's again,
        // whose paths may be relative.
        const WorkingIn here(folder.Path());
        // Drawing takes longer than all the rest.
        Play(input.size() % 4 == 0, [&] {
            const Json json = Json::Parse(input);
            const auto asset = Load(json.Find("objects") ? ".scene.json"
                                    : json.Find("type")  ? ".asset.json"
                                                         : ".template.json",
                                    input);
            if (const auto* scene = dynamic_cast<SceneAsset*>(asset.get())) {
                scene->Open(SceneMode::Single);
                return;
            }
            Build(
                R"({"name": "Eye", "tag": "MainCamera", "transform": {"position": [0, 1, -6]}, "components": {"Camera": {}}})");
            if (const auto* original = dynamic_cast<Template*>(asset.get())) {
                Instantiate(*original,
                            Build(R"({"name": "Canvas", "template": "UI/Canvas"})").GetTransform());
            }
        });
    }
};

// Pictures and shaders, as far as their importers.
class Imports final : public PackagedFile {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = SampleFiles("app/Resources", ".shader");
        const std::vector<std::string> pictures = SampleFiles("app/Resources/UI", ".png");
        seeds.insert(seeds.end(), pictures.begin(), pictures.end());
        return seeds;
    }
    std::vector<std::string> Words() override {
        return {"\n", "#include \"", "#", "=", "IDAT", "PLTE", "tRNS"};
    }
    std::string Mutate(Mutator& mutator, const std::string& input) override {
        return mutator.ChangeInPlace(input);
    }

    void Feed(const std::string& input) override {
        Step();
        Load(input.starts_with("\x89PNG") ? ".png" : ".shader", input);
    }
};

}  // namespace

std::vector<FuzzEntry> ContentTargets() {
    return {{"catalogue", 100, MakeTarget<Catalogue>},
            {"packages", 1000, MakeTarget<Packages>},
            {"scenes", 200, MakeTarget<Scenes>},
            {"imports", 300, MakeTarget<Imports>}};
}

}  // namespace tarn
