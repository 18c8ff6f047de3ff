#include "startup/my_tool/graphics.h"

#include "engine/base/date_time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/blur_feature.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/property_block.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "startup/download/download_component.h"
#include "startup/launch/game_root.h"
#include "startup/my_tool/state.h"

namespace tarn::MyTool {
namespace {

void Fetch(const std::string& url, ActionOf<const Bytes&> use) {
    GameRoot::Instance()->DownLoadComponent()->RequestUrl(
        url + "?" + DateTime::Now().ToString(),
        [use](const Value& body) { use(Required(body.GetIf<Bytes>(), "The picture")); });
}

}  // namespace

std::shared_ptr<PixelTexture> GetTexture(ByteView bytes, Vector2 size) {
    auto texture = std::make_shared<PixelTexture>(1, 1);
    if (texture->Load(bytes)) return texture;
    Log::Error("MyTool.GetTexture: these {} bytes are no picture", bytes.size());
    const auto side = [](float length) { return std::clamp(TruncateToInt(length), 1, Texture::kMaxSize); };
    texture->Resize(side(size.x), side(size.y));
    return texture;
}

std::shared_ptr<Sprite> GetSprite(ByteView bytes, Vector2 size) {
    return std::make_shared<Sprite>(GetTexture(bytes, size), Rect{}, Vector2(0));
}

Bytes GetByteByTexture(Texture& texture) {
    if (const auto* pixels = dynamic_cast<const PixelTexture*>(&texture)) return pixels->EncodePng();
    return dynamic_cast<RenderTexture&>(texture).ReadPixels()->EncodePng();
}

void DownLoad_Texture(const std::string& url, Vector2 size,
                      ActionOf<std::shared_ptr<PixelTexture>> callback) {
    Fetch(url, [size, callback](const Bytes& bytes) { callback(GetTexture(bytes, size)); });
}

void DownLoad_Sprite(const std::string& url, Vector2 size, ActionOf<std::shared_ptr<Sprite>> callback) {
    Fetch(url, [size, callback](const Bytes& bytes) { callback(GetSprite(bytes, size)); });
}

std::shared_ptr<Texture> GetShaderTexture(const std::string& name) {
    return GlobalProperties().GetTexture(name);
}

void SetPostProcessing(Camera& camera, bool isOn) {
    camera.postProcessing = isOn;
}

void SetCameraRendererIndexs(Camera& camera, int index) {
    camera.rendererIndex = index;
}

void SetBlurAnim(int index, const std::string& name, int blur_half, float endValue, float time) {
    const auto& features = RenderPipeline::Current()->RendererFor(index).features;
    const auto named = std::ranges::find_if(
        features, [&](const auto& feature) { return feature && feature->Name() == name; });
    if (named == features.end()) return;
    auto* blur = dynamic_cast<BlurFeature*>(named->get());
    if (!blur) return Log::Error("MyTool.SetBlurAnim: the feature {} is no blur", name);

    blur->blurMask = blur_half;
    blur->blurAmount = 0;
    Ref<Tween>& tween = State().tw_blur;
    if (tween) tween->Stop();
    tween = Tweens::Between(blur, 0.0f, endValue, time, [blur](float amount) { blur->blurAmount = amount; });
}

std::string getGpuName() {
    try {
        return Graphics::DeviceName();
    } catch (const Error&) {
        return "null";
    }
}

}  // namespace tarn::MyTool
