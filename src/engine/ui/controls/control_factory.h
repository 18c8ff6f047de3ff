#pragma once

#include "engine/base/ref.h"

namespace tarn {

class Image;
class Transform;

// Controls made in code, at the centre of `parent` and on its layer.
namespace ControlFactory {

Image& MakeImage(Ref<Transform> parent);

}  // namespace ControlFactory
}  // namespace tarn
