#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/delegate.h"
#include "engine/base/math.h"

namespace tarn {
class Camera;
class PixelTexture;
class Sprite;
class Texture;
}  // namespace tarn

namespace tarn::MyTool {

// The picture that the bytes encode, at its own size. Bytes that are no picture are logged and give a blank
// texture of `size`.
std::shared_ptr<PixelTexture> GetTexture(ByteView bytes, Vector2 size);
std::shared_ptr<Sprite> GetSprite(ByteView bytes, Vector2 size);
// As PNG.
Bytes GetByteByTexture(Texture& texture);

// Past any cache. A fetch that fails calls nothing.
void DownLoad_Texture(const std::string& url, Vector2 size, ActionOf<std::shared_ptr<PixelTexture>> callback);
void DownLoad_Sprite(const std::string& url, Vector2 size, ActionOf<std::shared_ptr<Sprite>> callback);

std::shared_ptr<Texture> GetShaderTexture(const std::string& name);
void SetPostProcessing(Camera& camera, bool isOn);
void SetCameraRendererIndexs(Camera& camera, int index);
// Raises the blur feature `name` of the pipeline's renderer `index` from 0 to `endValue`.
void SetBlurAnim(int index, const std::string& name, int blur_half, float endValue, float time);

// "null" when the device cannot be asked.
std::string getGpuName();

}  // namespace tarn::MyTool
