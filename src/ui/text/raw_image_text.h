#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tarn {

class RawImage;
class Texture;

// A picture with words in it, which exists once per language as `textureName` + "_" + the language's name.
class RawImageText final : public Component {
public:
    const std::string& TextureName() const { return textureName; }
    void InitPath(std::string name) { textureName = std::move(name); }
    // Shows the current language's version, unless the image shows some other picture by now.
    void UpdateText();

    void OnFieldsLoaded() override;

    Ref<RawImage> img;  // that of its own object when not set
    std::string textureName;

private:
    void OnWake() override { UpdateText(); }
    void Show(std::shared_ptr<Texture> texture);
};

}  // namespace tarn
