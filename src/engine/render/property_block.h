#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tarn {

class Texture;

// The number that stands for a shader property's name throughout the process.
int PropertyId(std::string_view name);
std::string PropertyName(int id);

// Values for a shader's uniforms, by name. A uniform takes the first that it finds of: the draw's block, the
// material (which starts with its shader's defaults), GlobalProperties(). What has not been set reads as 0 or
// null.
class PropertyBlock {
public:
    struct Entry {
        int id;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(PropertyId(name)) != nullptr; }
    const Entry* Find(int id) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    Entry& Slot(std::string_view name);

    std::vector<Entry> entries_;
};

// What every shader can read.
PropertyBlock& GlobalProperties();

}  // namespace tarn
