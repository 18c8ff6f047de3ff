#pragma once

#include <map>
#include <string>

namespace tarn {

// Packs these files, by name and content, and offers them to AssetPackages for the rest of the test:
//
//   OfferAssets({{"Tips.txt", "hello"}, {"UI/Box.template.json", R"({"name": "Box"})"}});
//
// A load of their keys ("Tips", "UI/Box") ends in the next frame.
void OfferAssets(const std::map<std::string, std::string>& files);

}  // namespace tarn
