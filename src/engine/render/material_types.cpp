/*
 * Describes shaders, materials and meshes to the type registry, which is how files and bindings
 * reach their properties. DescribeMaterialTypes is the entry point, and the templates above it
 * produce the repetitive properties. Their setters go through the classes' own methods, so a
 * loaded value has the same effects as one set from code.
 */
#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tarn {
namespace {

// A file gives a material's properties as one map per kind; they are never read back in that form.
template <class T, void (PropertyBlock::*set)(std::string_view, T)>
void DescribePropertyMap(TypeBuilder<Material>& material, std::string_view name) {
    using Map = std::map<std::string, T>;
    // The getter returns an empty map, since the values are not kept apart by kind. The setter
    // adds to the block and removes nothing that the map leaves out.
    material.Property(
        name, [](Material&) { return Map(); },
        [](Material& self, const Map& values) {
            for (const auto& [property, value] : values) (self.*set)(property, value);
        },
        kShorthand);
}

// The member pointer selects the array at compile time, and Array is its plain vector type, which
// the setter takes by value and moves in.
template <auto array>
void DescribeMeshArray(TypeBuilder<Mesh>& mesh, std::string_view name) {
    using Array = std::remove_reference_t<decltype(MeshData().*array)>;
    // Reading hands out a copy. Writing goes through Edit(), which marks the bounds and the
    // device's copy as stale.
    mesh.Property(
        name, [](Mesh& self) { return self.Data().*array; },
        [](Mesh& self, Array values) { self.Edit().*array = std::move(values); }, kStored);
}

// Separate from DescribeMeshArray because a member pointer can name `uvs` as a whole but not one
// of its sets.
template <int set>
void DescribeUvSet(TypeBuilder<Mesh>& mesh, std::string_view name) {
    mesh.Property(
        name, [](Mesh& self) { return self.Data().uvs[set]; },
        [](Mesh& self, std::vector<Vector2> values) { self.Edit().uvs[set] = std::move(values); }, kStored);
}

}  // namespace

void DescribeMaterialTypes(TypeRegistry& types) {
    types.Describe<Shader, Asset>("Shader").StaticMethod("Find", &Shader::Find, kBound);

    auto material = types.Describe<Material, Asset>("Material");
    material.Constructor<std::shared_ptr<Shader>>()
        .Property("shader", &Material::GetShader, &Material::SetShader, kStored | kBound)
        .Property("color", &Material::MainColor, &Material::SetMainColor, kShorthand | kBound)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture, kShorthand | kBound)
        .Property("queue", &Material::Queue, &Material::SetQueue, kStored | kBound)
        .Property(
            "keywords", &Material::Keywords,
            [](Material& self, const std::vector<std::string>& keywords) {
                // Going through SetKeyword keeps the list sorted and free of duplicates, whatever
                // order the file uses.
                for (const std::string& keyword : keywords) self.SetKeyword(keyword, true);
            },
            kStored)
        .Method("SetKeyword", &Material::SetKeyword, kBound)
        .Method("GetFloat", &Material::GetFloat, kBound)
        .Method("SetFloat", &Material::SetFloat, kBound)
        .Method("SetColor", &Material::SetColor, kBound)
        .Method("SetVector", &Material::SetVector, kBound)
        .Method("SetTexture", &Material::SetTexture, kBound);
    // Each map feeds the setter of its kind, so {"_Color": ...} under "colors" becomes
    // SetColor("_Color", ...).
    DescribePropertyMap<float, &PropertyBlock::SetFloat>(material, "floats");
    DescribePropertyMap<Vector4, &PropertyBlock::SetVector>(material, "vectors");
    DescribePropertyMap<Color, &PropertyBlock::SetColor>(material, "colors");
    DescribePropertyMap<std::shared_ptr<Texture>, &PropertyBlock::SetTexture>(material, "textures");

    auto mesh = types.Describe<Mesh, Asset>("Mesh");
    // Has a getter only: the count follows from the vertices.
    mesh.Property("vertexCount", &Mesh::VertexCount, kBound);
    DescribeMeshArray<&MeshData::vertices>(mesh, "vertices");
    DescribeMeshArray<&MeshData::normals>(mesh, "normals");
    DescribeMeshArray<&MeshData::colors>(mesh, "colors");
    DescribeMeshArray<&MeshData::indices>(mesh, "indices");
    DescribeUvSet<0>(mesh, "uv");
    DescribeUvSet<1>(mesh, "uv1");
}

}  // namespace tarn
