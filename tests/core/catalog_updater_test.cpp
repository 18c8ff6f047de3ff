/*
 * Runs a CatalogUpdater against a served catalogue and judges it by what it requests, caches and
 * logs. The fixture's remote publishes packages and records requests, while the tests step the
 * engine until a condition holds. Publishing before the spawn is what gives the updater something
 * to fetch.
 */
#include "core/assets/catalog_updater.h"

#include "engine/assets/asset_packages.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/remote_packages.h"

namespace tarn {
namespace {

using namespace testing;

class CatalogUpdaterThreads : public EngineTest {
protected:
    bool IsCached(size_t package) {
        // The md5 is read from the served catalogue at each call and names the cache file.
        const std::string& md5 = remote.catalog.packages[package].md5;
        return Files::Exists(App().persistentDataPath + "/PackageCache/" + md5 + ".dat");
    }

    RemotePackages remote{folder};
};

TEST_F(CatalogUpdaterThreads, DownloadsEverythingThatAnUpdatedCatalogueOffers) {
    remote.Publish("second");
    Spawn<CatalogUpdater>();
    ASSERT_TRUE(StepUntil([&] { return IsCached(0) && IsCached(1); }));

    // Both packages are cached by now, so the count of two below also shows that this load fetched
    // nothing again.
    const AssetHandle tips = AssetPackages::Load("Tips");
    ASSERT_TRUE(StepUntil([&] { return tips->IsDone(); }));
    EXPECT_EQ(Required(tips->GetAsset<TextAsset>(), "Tips").Text(), "second");
    EXPECT_THAT(remote.server.Requests(".dat"), SizeIs(2));
}

TEST_F(CatalogUpdaterThreads, OnlyChecksACatalogueThatIsUpToDate) {
    Spawn<CatalogUpdater>();
    ASSERT_TRUE(StepUntil([&] { return !remote.server.Requests().empty(); }));
    // Two more round trips give it the time to ask for anything else.
    for (int i = 0; i < 2; ++i) {
        const auto check = AssetPackages::CheckCatalogs();
        ASSERT_TRUE(StepUntil([&] { return check->IsDone(); }));
    }
    // One hash request comes from the updater and one from each check in the loop: 1 + 2 = 3.
    EXPECT_THAT(remote.server.Requests(),
                AllOf(SizeIs(3), Each(Field(&HttpRequest::path, EndsWith(".hash")))));
}

TEST_F(CatalogUpdaterThreads, AFailedStepIsReportedAndEndsTheUpdate) {
    remote.Publish("second");
    // The catalogue arrives damaged, so the update ends before any package is requested.
    remote.server.AddFault({.path = "catalog.json", .corrupt = true});
    Spawn<CatalogUpdater>();
    ASSERT_TRUE(StepUntil([&] { return !log.Lines(LogType::Exception).empty(); }));
    EXPECT_THAT(log.Take(LogType::Exception), ElementsAre(HasSubstr("does not match")));
    EXPECT_THAT(remote.server.Requests(".dat"), IsEmpty());
}

}  // namespace
}  // namespace tarn
