#pragma once

#include <memory>

namespace tarn {

class Mesh;

// All are centred on the origin and 1 across, but: the plane is 10 by 10 and faces up, the quad faces -z, and
// the cylinder and the capsule are 2 high. The cone is 1 high with its tip up.
enum class Primitive { Cube, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

// The shared mesh, which is the built-in resource "Meshes/<name>".
std::shared_ptr<Mesh> PrimitiveMesh(Primitive primitive);

// Makes those resources known; once per run.
void AddPrimitiveMeshes();

}  // namespace tarn
