#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace tarn {

// The shape of a collider round its centre, at the size that it has in the world.
std::shared_ptr<btCollisionShape> MakeBulletShape(const ColliderForm& form, Vector3 scale, bool moves);

}  // namespace tarn
