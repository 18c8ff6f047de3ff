/*
 * Brings the asset catalogues up to date in one task, step by step, because each step needs the
 * answer of the one before. A failed step ends the task.
 */
#include "core/assets/catalog_updater.h"

#include "engine/assets/asset_packages.h"

namespace tarn {
namespace {

// Waits for the operation, and turns its failure into an exception that ends the walk.
Task Complete(std::shared_ptr<Operation> operation) {
    co_await operation;
    if (!operation->Succeeded()) throw Error(operation->ErrorText());
}

Task UpdateAndDownload() {
    co_await Complete(AssetPackages::Initialize());
    const auto check = AssetPackages::CheckCatalogs();
    co_await Complete(check);
    // No catalogue has changed, so there is nothing to update or download.
    if (check->answer.empty()) co_return;

    const auto update = AssetPackages::UpdateCatalogs(check->answer);
    co_await Complete(update);
    for (const CatalogKeys& catalog : update->answer) {
        const auto size = AssetPackages::DownloadSize(catalog.keys);
        co_await Complete(size);
        // Size 0 means that nothing of this catalogue is left to fetch.
        if (size->answer > 0) co_await Complete(AssetPackages::Download(catalog.keys));
    }
}

}  // namespace

void CatalogUpdater::OnStart() {
    StartTask(UpdateAndDownload());
}

}  // namespace tarn
