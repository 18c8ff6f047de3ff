#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tarn {

class FileSave;

// Small values that last from run to run, in one file of the persistent data directory. A key holds one
// value of one kind; asked for as another kind, it gives the fallback, with one warning that names the key.
// Changes reach the disk within a second, written off the main thread, and at the end of the run. Reach it
// with KeyValues(). Main thread only.
class KeyValueStore {
public:
    // A value in the file that cannot be read is left out with a warning that names it; a copy of the file is
    // then set aside beside it (".damaged", or ".damaged.2" and on when that is taken), and the file itself
    // is written anew with the rest. A value of a kind that the store does not write itself, such as true, a
    // list or a number too large for an int, is kept as the file has it, and written back so, until it is set
    // anew. A number written as 1.0 or 2e0 reads as the whole number, and one such as 0.5 as a float.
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

    // Writes the changes now, and returns once they are on disk. Throws when that fails; the file then still
    // holds the old values.
    void Save();
    // Asks for the changes to be written now, off the main thread, and returns at once with that save; null
    // when nothing has changed. A failure is told of as one of the saves that come every second.
    std::shared_ptr<FileSave> SaveSoon();

private:
    friend KeyValueStore& KeyValues();
    // Empty: of no kind that is kept here, and known only as the file has it.
    using Value = std::variant<std::monostate, std::string, int, float>;
    struct Stored {
        Value value;
        std::string asWritten;  // as the file has it; empty once the value has been set here
    };

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Load();
    std::string Text() const;
    std::shared_ptr<FileSave> StartSave();
    void SaveWhenDue();
    void Told(const FileSave& save);
    void SetAside() const;
    void KeepACopy() const;

    const std::string path_;
    std::map<std::string, Stored, std::less<>> values_;
    mutable std::set<std::string, std::less<>> warned_;  // asked for as another kind
    bool changed_ = false;
    int savesUnderWay_ = 0;  // not yet told of
    double nextSaveTime_ = 0;
    std::string lastFailure_;  // of the last save, when it failed
};

KeyValueStore& KeyValues();

}  // namespace tarn
