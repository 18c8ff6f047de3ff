/*
 * Loads assets, instances and scenes by key through AssetPackages, first from assets offered
 * locally and then from packages on a test server. Operations need frames to complete, so Finished
 * steps the engine until one is done, and TextOf builds on it to give either a text or the error
 * in its place. Later tests damage the cache, the download or the catalogue and check that what
 * was usable before stays in use. PackageIndex objects made on the spot show which catalogue a
 * fresh reader would get.
 */
#include "engine/assets/asset_packages.h"

#include "engine/assets/builtin_resources.h"
#include "engine/assets/packages/package_index.h"
#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/save_queue.h"
#include "engine/base/time.h"
#include "support/engine_test.h"
#include "support/keyed_assets.h"
#include "support/remote_packages.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetPackagesTest : public EngineTest {
protected:
    // Requires that the operation is still open when handed in, so a call that completed at once
    // would fail here. It returns the same operation, which lets calls be chained.
    template <class T>
    std::shared_ptr<T> Finished(std::shared_ptr<T> operation) {
        EXPECT_FALSE(operation->IsDone());
        EXPECT_TRUE(StepUntil([&] { return operation->IsDone(); }));
        return operation;
    }

    // The asset is fetched before the release, and this pointer keeps it alive while its text is
    // copied. The error text is read after the release, so it has to outlast it.
    std::string TextOf(std::string key) {
        const AssetHandle load = Finished(AssetPackages::Load(std::move(key)));
        const auto asset = load->GetAsset<TextAsset>();
        AssetPackages::Release(load);
        return asset ? std::string(asset->Text()) : load->ErrorText();
    }
};

TEST_F(AssetPackagesTest, AnAssetLivesUntilItsLastHandleIsReleased) {
    OfferAssets({{"Tips.txt", "hello"}});
    const AssetHandle first = Finished(AssetPackages::Load("Tips"));
    const std::weak_ptr<Asset> asset = first->GetAsset();
    // This handle is dropped at the end of the statement without a release, so its load still
    // counts.
    EXPECT_EQ(Finished(AssetPackages::Load("Tips"))->GetAsset(), asset.lock());

    AssetPackages::Release(first);
    // A second release of the same handle must change nothing; if it counted, it would use up the
    // other load and the asset would be gone below.
    AssetPackages::Release(first);
    EXPECT_TRUE(first->Result().IsNone());
    ASSERT_FALSE(asset.expired());
    // Gives back the load whose handle was dropped, by way of the asset itself. The locked pointer
    // lives until the call returns, so the argument is valid throughout.
    AssetPackages::ReleaseResult(asset.lock().get());
    EXPECT_TRUE(asset.expired());

    const AssetHandle abandoned = AssetPackages::Load("Tips");
    // Releasing a load that is still under way does not stop it from finishing; it ends without a
    // result.
    AssetPackages::Release(abandoned);
    EXPECT_TRUE(Finished(abandoned)->Result().IsNone());
}

TEST_F(AssetPackagesTest, WhatCannotBeLoadedEndsEmptyWithAnErrorThatNamesIt) {
    OfferAssets({{"Tips.txt", "hello"}, {"Broken.template.json", R"({"name": )"}});
    // Tips itself can be loaded, so the last four fail only for the part, the type or the use that
    // is asked of it.
    for (const AssetHandle& load :
         {AssetPackages::Load("Absent"), AssetPackages::Load("Broken"), AssetPackages::Load("Tips#part"),
          AssetPackages::Load<DataAsset>("Tips"), AssetPackages::Instantiate("Tips"),
          AssetPackages::LoadScene("Tips", SceneMode::Single)}) {
        Step();
        EXPECT_TRUE(load->Result().IsNone());
        EXPECT_THAT(load->ErrorText(), HasSubstr(load->Key()));
    }
    EXPECT_EQ(log.Lines(LogType::Error).size(), 6);
}

TEST_F(AssetPackagesTest, TheLargestEntryReadIsASetting) {
    BuiltinResources::Add("Settings/Packages.json", R"({"largestEntryMiB": 1})");
    OfferAssets({{"Large.txt", std::string((1 << 20) + 1, 'x')}, {"Fits.txt", std::string(1 << 20, 'x')}});
    // The limit is inclusive: 1 MiB is 1048576 bytes, which Fits has exactly and Large exceeds by
    // one.
    EXPECT_THAT(TextOf("Large"), HasSubstr("Large.txt: it announces 1048577 bytes, more than the 1048576"));
    EXPECT_EQ(TextOf("Fits").size(), 1 << 20);
}

TEST_F(AssetPackagesTest, InstancesAndScenesComeAndGo) {
    OfferAssets({{"Box.template.json", R"({"name": "Box", "transform": {"position": [1, 2, 3]}})"},
                 {"Maps/Bay.scene.json", R"({"objects": [{"name": "Crate", "template": "Box"}]})"}});
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    const AssetHandle made = Finished(AssetPackages::Instantiate("Box", parent.GetTransform()));
    const Ref<SceneObject> box = made->Instance();
    // The template's position is local to the parent: 10 + 1 = 11 along x.
    EXPECT_EQ(box->GetTransform().Position(), Vector3(11, 2, 3));
    // Releasing the operation also destroys the instance it made, which the Ref shows by turning
    // empty.
    AssetPackages::Release(made);
    Step();
    EXPECT_FALSE(box);

    const Ref<Scene> scene = Finished(AssetPackages::LoadScene("Maps/Bay", SceneMode::Additive))->GetScene();
    EXPECT_EQ(scene->Name(), "Bay");
    EXPECT_TRUE(SceneObject::Find("/Crate"));
    Finished(AssetPackages::UnloadScene(scene));
    EXPECT_FALSE(scene);
    EXPECT_TRUE(SceneObject::Find("/Parent"));
}

class RemotePackagesThreadsTest : public AssetPackagesTest, protected RemotePackages {
protected:
    // AssetPackagesTest comes first in the list of bases and is therefore constructed first, so
    // the folder inherited from it exists when it is passed on.
    RemotePackagesThreadsTest() : RemotePackages(folder) {}
};

TEST_F(RemotePackagesThreadsTest, APackageIsFetchedOnceWithItsDependencies) {
    const std::int64_t both = catalog.packages[0].size + catalog.packages[1].size;
    EXPECT_EQ(Finished(AssetPackages::DownloadSize({"Tips", "More"}))->answer, both);

    const auto download = AssetPackages::Download({"Tips"});
    // Loads begun during the download share it: two requests for .dat files serve the download and
    // both texts.
    EXPECT_EQ(TextOf("Tips"), "first");
    EXPECT_EQ(TextOf("More"), "more");
    EXPECT_TRUE(download->Succeeded());
    EXPECT_EQ(server.Requests(".dat").size(), 2);
    EXPECT_EQ(Finished(AssetPackages::DownloadSize({"Tips"}))->answer, 0);
}

TEST_F(RemotePackagesThreadsTest, APackageThatFailsItsDigestIsNotUsedAndIsFetchedAgain) {
    // The cached file bears the right name but the wrong content. The load must turn to the
    // server, whose answer is damaged as well, and only the second attempt gets a sound package.
    Files::Save(App().persistentDataPath + "/PackageCache/" + catalog.packages[1].md5 + ".dat", "damaged");
    server.AddFault({.path = "more.dat", .corrupt = true});
    EXPECT_THAT(TextOf("More"), HasSubstr("does not match"));
    EXPECT_EQ(TextOf("More"), "more");
}

TEST_F(RemotePackagesThreadsTest, AnUpdatedCatalogueIsUsedAndKept) {
    EXPECT_THAT(Finished(AssetPackages::CheckCatalogs())->answer, ElementsAre());
    EXPECT_EQ(TextOf("Tips"), "first");

    Publish("second");
    const auto changed = Finished(AssetPackages::CheckCatalogs())->answer;
    // A catalogue damaged on its way must leave the old one in force, so Tips still reads as
    // before.
    server.AddFault({.path = "catalog.json", .corrupt = true});
    EXPECT_FALSE(Finished(AssetPackages::UpdateCatalogs(changed))->Succeeded());
    EXPECT_EQ(TextOf("Tips"), "first");

    EXPECT_THAT(Finished(AssetPackages::UpdateCatalogs(changed))->answer.at(0).keys,
                ElementsAre("Tips", "More"));
    EXPECT_EQ(TextOf("Tips"), "second");
    EXPECT_EQ(PackageIndex().Hash(), Md5(AsBytes(catalog.Format())));

    // Another application does not inherit it.
    Files::Save(shipped + Catalog::kFile, Catalog().Format());
    EXPECT_FALSE(PackageIndex().Find("Tips"));
}

TEST_F(RemotePackagesThreadsTest, AnAdoptedCatalogueIsKeptWithoutTheFrameWaitingForTheDisk) {
    // The writer is slowed to half a second so that an Adopt that waited for it would miss the
    // limit of 0.25 s. The folder check below relies on the same delay.
    Service<SaveQueue>().UseWriter([](const Files::Path& path, ByteView content) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Files::Save(path, content);
    });
    const std::string shippedHash = PackageIndex().Hash(), text = Publish("second");
    const double start = Time::Real();
    PackageIndex().Adopt(text);
    EXPECT_LT(Time::Real() - start, 0.25);
    const std::string kept = App().persistentDataPath + "/" + AssetPackages::kCatalogFolder;
    EXPECT_FALSE(std::filesystem::exists(kept) && !std::filesystem::is_empty(kept));
    // An index made later in the same run reads it.
    EXPECT_EQ(PackageIndex().Hash(), Md5(AsBytes(text)));
    // Without this the check above could pass on the shipped catalogue alone.
    EXPECT_NE(shippedHash, Md5(AsBytes(text)));
}

TEST_F(RemotePackagesThreadsTest, TheRewriteAndUnpublishedPackagesBypassTheServer) {
    AssetPackages::SetLocationRewrite([&](const PackageLocation& location) {
        // The rewrite is given the server's address for the package and answers with a local file,
        // so no request is made.
        EXPECT_EQ(location.internalId, server.Url() + location.primaryKey);
        return "file://" + folder / ("content/" + location.primaryKey);
    });
    EXPECT_EQ(TextOf("Tips"), "first");
    AssetPackages::SetLocationRewrite({});
    AssetPackages::UseUnpublishedPackages();
    EXPECT_EQ(TextOf("More"), "more");
    EXPECT_TRUE(server.Requests().empty());

    // TextOf has released More, so the next load reads the file again and meets the new content.
    Files::Save(folder / "content/more.dat", "not an archive");
    EXPECT_THAT(TextOf("More"), HasSubstr("more.dat"));
}

TEST_F(RemotePackagesThreadsTest, ABrokenCatalogueIsReportedWithFileAndPlace) {
    catalog.packages[1].name = "../more.dat";
    Files::Save(shipped + Catalog::kFile, catalog.Format());
    EXPECT_THAT(Finished(AssetPackages::Initialize())->ErrorText(), HasSubstr("catalog.json: packages[1]"));
    EXPECT_THAT(TextOf("Tips"), HasSubstr("no package has"));
}

}  // namespace
}  // namespace tarn
