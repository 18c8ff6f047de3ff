#pragma once

#include "app/serve/local_server.h"
#include "engine/assets/packages/catalog.h"
#include "support/temp_folder.h"

namespace tarn {

// An application that ships only its catalogue: "tips.dat" (key "Tips") depends on "more.dat" (key "More"),
// and both are on a server whose root is "content" below the run's folder. Make it inside an EngineTest.
class RemotePackages {
public:
    explicit RemotePackages(const TempFolder& runFolder);

    // Puts a release with this text for "Tips" on the server, and gives its catalogue. The first has "first".
    std::string Publish(std::string_view tip);

    const std::string content, shipped;  // the folders, with their closing slashes
    LocalServer server;
    Catalog catalog;
};

}  // namespace tarn
