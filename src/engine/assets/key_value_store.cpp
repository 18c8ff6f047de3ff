#include "engine/assets/key_value_store.h"

#include <charconv>

#include "engine/assets/key_value_file.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/frame_loop.h"
#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

constexpr double kSecondsBetweenSaves = 1;

// Floats are kept as text, because JSON has no number for an infinity.
float ReadFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) {
        throw Error("\"{}\" is not a number", text);
    }
    return value;
}

// As Save writes them: text, a whole number, or a float as {"float": text}.
std::variant<std::string, int, float> ReadValue(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsObject()) {
        if (value.AsMembers().size() != 1) throw Error("a float is an object of one member, \"float\"");
        return ReadFloat(value["float"].AsString());
    }
    if (!value.IsInteger()) throw Error("expected text, a whole number or a float, found {}", value.Dump());
    return value.AsInt();
}

}  // namespace

KeyValueStore::KeyValueStore() : path_(App().persistentDataPath + "/key_values.json") {
    try {
        if (Files::Exists(path_)) Load();
    } catch (const Error& error) {
        values_.clear();
        SetAside();
        Log::Warning("{} cannot be read and has been set aside: {}", path_, error.what());
    }
}

KeyValueStore::~KeyValueStore() {
    SaveOrWarn();
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void KeyValueStore::Set(std::string_view key, Stored value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void KeyValueStore::Remove(std::string_view key) {
    if (values_.erase(std::string(key))) changed_ = true;
}

void KeyValueStore::Clear() {
    values_.clear();
    changed_ = true;
}

// Each value that cannot be read costs only itself. A copy of the file is set aside for whoever wants to
// look, and the file itself stays until it is written anew with the rest, so that a save that fails or never
// comes loses nothing more.
void KeyValueStore::Load() {
    const KeyValueFile file = KeyValueFile::Read(Files::ReadText(path_));
    std::vector<std::string> problems = file.problems;
    for (const auto& [key, value, line] : file.members) {
        try {
            values_[key] = ReadValue(value);
        } catch (const Error& error) {
            problems.push_back(fmt::format("line {}: the value of \"{}\" is of no kind that is kept here: {}",
                                           line, key, error.what()));
        }
    }
    if (problems.empty()) return;
    const char* outcome = file.unreadable ? "; it has been set aside, and nothing in it is kept" : "";
    for (const std::string& problem : problems) Log::Warning("{}, {}{}", path_, problem, outcome);
    if (file.unreadable) return SetAside();
    KeepACopy();
    changed_ = true;
}

void KeyValueStore::SetAside() const {
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".damaged", ignored);
}

void KeyValueStore::KeepACopy() const {
    std::error_code ignored;
    std::filesystem::copy_file(path_, path_ + ".damaged", std::filesystem::copy_options::overwrite_existing,
                               ignored);
}

void KeyValueStore::Save() {
    if (!changed_) return;
    Json::Members members;
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            members.emplace_back(key, *text);
        } else if (const float* number = std::get_if<float>(&value)) {
            members.emplace_back(key, Json::Of({{"float", fmt::format("{}", *number)}}));
        } else {
            members.emplace_back(key, std::get<int>(value));
        }
    }
    Files::Save(path_, Json(std::move(members)).Dump(2));
    changed_ = false;
}

// Saving is tried again every second; a failure that goes on is told of once, and again only once a save has
// succeeded in between or the reason has changed.
void KeyValueStore::SaveOrWarn() {
    try {
        Save();
        lastFailure_.clear();
    } catch (const Error& error) {
        if (error.what() == lastFailure_) return;
        lastFailure_ = error.what();
        Log::Warning("The key-value store was not saved: {}", error.what());
    }
}

void KeyValueStore::SaveWhenDue() {
    if (!changed_ || Time::UnscaledNow() < nextSaveTime_) return;
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    SaveOrWarn();
}

KeyValueStore& KeyValues() {
    if (!FindService<KeyValueStore>()) {
        Service<FrameLoop>().Add(FramePhase::Destruction, [] { Service<KeyValueStore>().SaveWhenDue(); });
    }
    return Service<KeyValueStore>();
}

}  // namespace tarn
