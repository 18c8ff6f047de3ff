#include "engine/assets/key_value_store.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/assets/key_value_file.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/frame_loop.h"
#include "engine/base/json.h"
#include "engine/base/save_queue.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

constexpr double kSecondsBetweenSaves = 1;
// Copies of damaged files beyond this many replace the last.
constexpr int kDamagedCopies = 20;

// Floats are kept as text, because JSON has no number for an infinity.
float ReadFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) {
        throw Error("\"{}\" is not a number", text);
    }
    return value;
}

std::optional<float> AsFloat(double number) {
    if (!std::isfinite(number) || std::abs(number) > FLT_MAX) return std::nullopt;
    return static_cast<float>(number);
}

// As Save writes them: text, a whole number, or a float as {"float": text}; and what else reads as one of
// those. Anything else is of no kind.
std::variant<std::monostate, std::string, int, float> ReadValue(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsObject()) {
        const Json::Members& members = value.AsMembers();
        if (members.size() != 1 || members[0].first != "float") return {};
        const Json& number = members[0].second;
        if (number.IsString()) {
            try {
                return ReadFloat(number.AsString());
            } catch (const Error&) {
                return {};
            }
        }
        if (number.IsNumber()) {
            if (const auto single = AsFloat(number.AsDouble())) return *single;
        }
        return {};
    }
    if (!value.IsNumber()) return {};
    const double number = value.AsDouble();
    if (value.IsInteger() || std::trunc(number) == number) {
        if (value.IsInteger() ? value.AsLong() < INT_MIN || value.AsLong() > INT_MAX
                              : number < INT_MIN || number > INT_MAX) {
            return {};
        }
        return static_cast<int>(value.AsLong());
    }
    if (const auto single = AsFloat(number)) return *single;
    return {};
}

const char* KindName(size_t index) {
    static constexpr const char* kNames[] = {"nothing", "text", "an int", "a float"};
    return kNames[index];
}

Json AsJson(const std::variant<std::monostate, std::string, int, float>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const float* number = std::get_if<float>(&value))
        return Json::Of({{"float", fmt::format("{}", *number)}});
    if (const int* number = std::get_if<int>(&value)) return *number;
    return {};
}

// A free name beside the file for a copy of it: an earlier copy is never written over.
std::string DamagedName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int i = 2; i <= kDamagedCopies && std::filesystem::exists(name); ++i) {
        name = fmt::format("{}.damaged.{}", path, i);
    }
    return name;
}

}  // namespace

KeyValueStore::KeyValueStore() : path_(App().persistentDataPath + "/key_values.json") {
    // A save that another store has asked for comes first.
    Service<SaveQueue>().Settle(path_);
    try {
        if (Files::Exists(path_)) Load();
    } catch (const Error& error) {
        values_.clear();
        SetAside();
        Log::Warning("{} cannot be read and has been set aside: {}", path_, error.what());
    }
}

KeyValueStore::~KeyValueStore() {
    try {
        Save();
    } catch (const Error& error) {
        if (error.what() != lastFailure_) Log::Warning("The key-value store was not saved: {}", error.what());
    }
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second.value)) return *value;
    if (warned_.insert(found->first).second) {
        const Value& value = found->second.value;
        const size_t asked = Value(T()).index();
        if (value.index() == 0) {
            Log::Warning("The setting \"{}\" holds {:.40}, which is not {}; the default is given", key,
                         found->second.asWritten, KindName(asked));
        } else {
            Log::Warning("The setting \"{}\" holds {}, not {}; the default is given", key,
                         KindName(value.index()), KindName(asked));
        }
    }
    return fallback;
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

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second.value == value) return;
    values_.insert_or_assign(std::string(key), Stored{std::move(value), {}});
    if (const auto warned = warned_.find(key); warned != warned_.end()) warned_.erase(warned);
    changed_ = true;
}

void KeyValueStore::Remove(std::string_view key) {
    if (values_.erase(std::string(key))) changed_ = true;
    if (const auto warned = warned_.find(key); warned != warned_.end()) warned_.erase(warned);
}

void KeyValueStore::Clear() {
    values_.clear();
    warned_.clear();
    changed_ = true;
}

// Each value that cannot be read costs only itself. A copy of the file is set aside for whoever wants to
// look, and the file itself stays until it is written anew with the rest, so that a save that fails or never
// comes loses nothing more.
void KeyValueStore::Load() {
    const KeyValueFile file = KeyValueFile::Read(Files::ReadText(path_));
    for (const auto& [key, value, line, text] : file.members) values_[key] = {ReadValue(value), text};
    if (file.problems.empty()) return;
    const char* outcome = file.unreadable ? "; it has been set aside, and nothing in it is kept" : "";
    for (const std::string& problem : file.problems) Log::Warning("{}, {}{}", path_, problem, outcome);
    if (file.unreadable) return SetAside();
    KeepACopy();
    changed_ = true;
}

void KeyValueStore::SetAside() const {
    std::error_code ignored;
    std::filesystem::rename(path_, DamagedName(path_), ignored);
}

void KeyValueStore::KeepACopy() const {
    std::error_code ignored;
    std::filesystem::copy_file(path_, DamagedName(path_), std::filesystem::copy_options::overwrite_existing,
                               ignored);
}

// As an indented JSON object, with what the file had written back as it stands.
std::string KeyValueStore::Text() const {
    std::string text = "{";
    for (const auto& [key, stored] : values_) {
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += Json(key).Dump() + ": ";
        text += stored.asWritten.empty() ? ReplaceAll(AsJson(stored.value).Dump(2), "\n", "\n  ")
                                         : stored.asWritten;
    }
    return text + (values_.empty() ? "}" : "\n}");
}

std::shared_ptr<FileSave> KeyValueStore::StartSave() {
    const std::string text = Text();
    auto save = Service<SaveQueue>().Save(path_, std::make_shared<const Bytes>(text.begin(), text.end()));
    changed_ = false;
    return save;
}

void KeyValueStore::Save() {
    SaveQueue& saves = Service<SaveQueue>();
    // One under way may fail, and leave changes to be saved.
    saves.Settle(path_);
    if (!changed_) return;
    const std::shared_ptr<FileSave> save = StartSave();
    saves.Settle(path_);
    if (!save->Succeeded()) {
        changed_ = true;
        throw Error(save->ErrorText());
    }
}

std::shared_ptr<FileSave> KeyValueStore::SaveSoon() {
    if (!changed_) return nullptr;
    std::shared_ptr<FileSave> save = StartSave();
    ++savesUnderWay_;
    save->WhenDone([this, save = std::weak_ptr(save)] {
        --savesUnderWay_;
        Told(*save.lock());
    });
    return save;
}

// Saving is tried again every second; a failure that goes on is told of once, and again only once a save has
// succeeded in between or the reason has changed.
void KeyValueStore::Told(const FileSave& save) {
    if (save.Succeeded()) {
        lastFailure_.clear();
        return;
    }
    changed_ = true;
    if (save.ErrorText() == lastFailure_) return;
    lastFailure_ = save.ErrorText();
    Log::Warning("The key-value store was not saved: {}", save.ErrorText());
}

void KeyValueStore::SaveWhenDue() {
    if (!changed_ || savesUnderWay_ > 0 || Time::UnscaledNow() < nextSaveTime_) return;
    nextSaveTime_ = Time::UnscaledNow() + kSecondsBetweenSaves;
    SaveSoon();
}

KeyValueStore& KeyValues() {
    if (!FindService<KeyValueStore>()) {
        // Made first, so that it ends after the store.
        Service<SaveQueue>();
        Service<FrameLoop>().Add(FramePhase::Destruction, [] { Service<KeyValueStore>().SaveWhenDue(); });
    }
    return Service<KeyValueStore>();
}

}  // namespace tarn
