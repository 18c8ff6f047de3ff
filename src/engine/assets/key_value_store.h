#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tarn {

// Small values that last from run to run, in one file of the persistent data directory. A key holds one
// value of one kind; asked for as another kind, it gives the fallback. Changes reach the disk within a
// second, and at the end of the run. Reach it with KeyValues(). Main thread only.
class KeyValueStore {
public:
    // A value in the file that cannot be read is left out with a warning that names it; a copy of the file is
    // then set aside beside it (".damaged"), and the file itself is written anew with the rest.
    KeyValueStore();
    ~KeyValueStore();

    bool Has(std::string_view key) const { return values_.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    void Remove(std::string_view key);
    void Clear();

    // Writes the changes now. Throws when that fails; the file then still holds the old values.
    void Save();

private:
    friend KeyValueStore& KeyValues();
    using Stored = std::variant<std::string, int, float>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Stored value);
    void Load();
    void SaveWhenDue();
    void SaveOrWarn();
    void SetAside() const;
    void KeepACopy() const;

    const std::string path_;
    std::map<std::string, Stored, std::less<>> values_;
    bool changed_ = false;
    double nextSaveTime_ = 0;
    std::string lastFailure_;  // of the last save, when it failed
};

KeyValueStore& KeyValues();

}  // namespace tarn
