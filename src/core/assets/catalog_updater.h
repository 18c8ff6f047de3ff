#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Updates the remote catalogues when it starts, and downloads everything that they offer.
class CatalogUpdater final : public Component {
private:
    void OnStart() override;
};

}  // namespace tarn
