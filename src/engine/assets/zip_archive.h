#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

struct zip;

namespace tarn {

struct ZipEntry {
    std::string name;        // as stored, so not yet safe to use as a path
    std::uint64_t size = 0;  // as announced
    bool isLink = false;

    bool IsFolder() const { return name.ends_with('/') || name.ends_with('\\'); }
};

// An open zip file, for one thread at a time: threads that share an archive each open a reader of their own.
// Every failure throws an error that names the archive and the entry.
class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    size_t Count() const;
    ZipEntry Entry(size_t index) const;
    std::optional<size_t> Find(const std::string& name) const;

    // Hands the content over piece by piece. It throws on a wrong checksum, which shows only after the last
    // piece, and before it would hand over more than the announced size.
    void Stream(size_t index, const std::function<void(ByteView)>& take);
    // The whole content. Memory grows with what really arrives, not with the announced size. An entry is
    // refused before it is opened when it announces more than `largest` bytes, or more than its packed bytes
    // can hold: as many when stored, 1032 times as many when deflated. Stream has no such limit.
    static constexpr std::uint64_t kLargestRead = std::uint64_t{2} << 30;
    Bytes Read(size_t index, std::uint64_t largest = kLargestRead);

private:
    std::string path_;
    zip* archive_;
    Bytes buffer_;
};

// Writes an archive of these entries. The same entries always give the same bytes.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, Bytes>& entries);

}  // namespace tarn
