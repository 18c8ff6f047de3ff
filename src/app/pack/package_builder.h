#pragma once

#include <filesystem>

#include "app/pack/key_material.h"
#include "engine/assets/packages/catalog.h"

namespace tarn {

// Makes NAME.dat in `target` of every folder NAME in `source`, with the script enciphered, and lists them in
// the order of their names. Throws when two files have one key, or a JSON file is malformed.
Catalog BuildPackages(const std::filesystem::path& source, const std::filesystem::path& target,
                      const KeyMaterial& keys);

}  // namespace tarn
