#pragma once

namespace tarn {

class AssetImporters;

// Adds the importers of scenes, templates and data assets.
void AddJsonImporters(AssetImporters& importers);

}  // namespace tarn
