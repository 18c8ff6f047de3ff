/*
 * Stores shader values in small lists keyed by number instead of name. PropertyId hands out the
 * numbers, and setters and getters both go through it, so even asking for an unset name registers
 * it for the rest of the run.
 */
#include "engine/render/property_block.h"

#include <map>
#include <string>

#include "engine/base/services.h"

namespace tarn {
namespace {

struct Globals {
    PropertyBlock properties;
};

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

// Numbers follow the order of first use, 0, 1, 2 and so on, so they may differ between runs and
// must not be saved.
int PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    const auto found = ids.find(name);
    if (found != ids.end()) return found->second;
    Names().emplace_back(name);
    // The size is read before the insertion, so it equals the index that the name has just taken
    // in Names().
    return ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

std::string PropertyName(int id) {
    // Throws std::out_of_range for a number that was never handed out.
    return Names().at(id);
}

void PropertyBlock::SetVector(std::string_view name, Vector4 value) {
    Slot(name).value = value;
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name).texture = std::move(texture);
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vector4 PropertyBlock::GetVector(std::string_view name) const {
    const Entry* entry = Find(PropertyId(name));
    return entry ? entry->value : Vector4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const Entry* entry = Find(PropertyId(name));
    return entry ? entry->texture : nullptr;
}

// The pointer is good only until an entry is added or the block is cleared.
const PropertyBlock::Entry* PropertyBlock::Find(int id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found == entries_.end() ? nullptr : &*found;
}

// Finds or adds the entry. A vector and a texture set under one name share it, and setting one
// leaves the other alone.
PropertyBlock::Entry& PropertyBlock::Slot(std::string_view name) {
    const int id = PropertyId(name);
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found == entries_.end() ? entries_.emplace_back(Entry{id}) : *found;
}

PropertyBlock& GlobalProperties() {
    return Service<Globals>().properties;
}

}  // namespace tarn
