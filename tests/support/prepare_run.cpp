/*
 * Points the global application at a headless test setup, makes its two folders and then registers
 * the types.
 */
#include "support/prepare_run.h"

#include "app/wiring/wiring.h"
#include "engine/base/application.h"
#include "engine/reflect/type_registry.h"

namespace tarn {

void PrepareRun(const TempFolder& folder) {
    Application& app = App();
    app.identifier = "org.tarn.test";
    app.productName = "Test";
    app.version = "1.0.0";
    app.isHeadless = true;
    app.dataPath = folder / "app";
    app.persistentDataPath = folder / "data";
    // Makes one level only, so `folder` itself has to exist already; a folder that is already
    // there is no error.
    std::filesystem::create_directory(app.dataPath);
    std::filesystem::create_directory(app.persistentDataPath);
    DescribeAllTypes(Types());
}

}  // namespace tarn
