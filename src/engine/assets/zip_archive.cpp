#include "engine/assets/zip_archive.h"

#include <ctime>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include "engine/base/error.h"

namespace tarn {
namespace {

constexpr size_t kPieceSize = 256 * 1024;
constexpr int kDeflateLevel = 4;  // the higher ones cost much time for a few percent

zip_t* Open(const std::string& path, int flags) {
    // Opening converts every entry's time under a lock inside libc, which the thread sanitizer cannot see.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    int code = 0;
    if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error("{}: {}", path, reason);
}

// Archives hold local times, so this is stored as the same bytes in every time zone.
std::time_t FixedLocalTime() {
    std::tm noon{};
    noon.tm_year = 100;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

// Inflates a deflated entry from its raw bytes, checking its length and checksum as libzip would; libzip's
// own layers of buffers add about a third to the inflating. False for an entry that libzip must read itself.
bool InflateRaw(zip_t* archive, size_t index, std::uint64_t announced, Bytes& output,
                const std::function<void(ByteView)>& take,
                const std::function<Error(std::string_view)>& failure) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) return false;
    const zip_uint64_t needed = ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_CRC;
    if ((status.valid & needed) != needed || status.comp_method != ZIP_CM_DEFLATE ||
        status.encryption_method != ZIP_EM_NONE) {
        return false;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive, index, ZIP_FL_COMPRESSED), zip_fclose);
    if (!file) throw failure(zip_strerror(archive));
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw failure("zlib did not start");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);

    Bytes input(kPieceSize);
    output.resize(kPieceSize);
    std::uint64_t total = 0;
    uLong checksum = crc32(0, nullptr, 0);
    // Input is read only once zlib has made all it can of the last: a few bytes of a long run of one value
    // can fill more than one piece of output.
    bool outputFull = false;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        if (stream.avail_in == 0 && !outputFull) {
            const zip_int64_t count = zip_fread(file.get(), input.data(), input.size());
            if (count < 0) throw failure(zip_file_strerror(file.get()));
            if (count == 0) throw failure("it is shorter than announced");
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(count);
        }
        stream.next_out = output.data();
        stream.avail_out = static_cast<uInt>(output.size());
        result = inflate(&stream, Z_NO_FLUSH);
        // Output that ended a piece exactly may have left nothing to make without more input.
        const bool starved = result == Z_BUF_ERROR && stream.avail_in == 0;
        if (result != Z_OK && result != Z_STREAM_END && !starved) throw failure("Compression error");
        const size_t made = output.size() - stream.avail_out;
        outputFull = stream.avail_out == 0;
        total += made;
        if (total > announced) throw failure("it is longer than announced");
        checksum = crc32(checksum, output.data(), static_cast<uInt>(made));
        if (made > 0) take(ByteView(output).first(made));
    }
    if (total < announced) throw failure("it is shorter than announced");
    if (checksum != status.crc) throw failure("CRC error");
    return true;
}

// A stored entry is its packed bytes, and deflate makes at most 258 bytes of two bits. Nothing for the other
// methods, whose bounds are looser or unknown.
std::optional<std::uint64_t> MostThatUnpacks(zip_t* archive, size_t index) {
    constexpr std::uint64_t kDeflateMostPerByte = 1032;
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0 ||
        (status.valid & (ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD)) !=
            (ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD)) {
        return std::nullopt;
    }
    if (status.comp_method == ZIP_CM_STORE) return status.comp_size;
    if (status.comp_method == ZIP_CM_DEFLATE && status.comp_size <= UINT64_MAX / kDeflateMostPerByte) {
        return status.comp_size * kDeflateMostPerByte;
    }
    return std::nullopt;
}

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& path) : path_(path), archive_(Open(path_, ZIP_RDONLY)) {}

ZipReader::~ZipReader() {
    zip_discard(archive_);
}

size_t ZipReader::Count() const {
    return static_cast<size_t>(zip_get_num_entries(archive_, 0));
}

ZipEntry ZipReader::Entry(size_t index) const {
    zip_stat_t status;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_stat_index(archive_, index, 0, &status) != 0 ||
        zip_file_get_external_attributes(archive_, index, 0, &system, &attributes) != 0) {
        throw Error("{}: entry {}: {}", path_, index, zip_strerror(archive_));
    }
    return {status.name, status.size, system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)};
}

std::optional<size_t> ZipReader::Find(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0) return std::nullopt;
    return static_cast<size_t>(index);
}

void ZipReader::Stream(size_t index, const std::function<void(ByteView)>& take) {
    const ZipEntry entry = Entry(index);
    const auto failure = [&](std::string_view reason) {
        return Error("{}: {}: {}", path_, entry.name, reason);
    };
    if (InflateRaw(archive_, index, entry.size, buffer_, take, failure)) return;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, index, 0),
                                                                  zip_fclose);
    if (!file) throw failure(zip_strerror(archive_));

    buffer_.resize(kPieceSize);
    std::uint64_t total = 0;
    // The checksum is compared by the read that finds the end.
    while (const zip_int64_t count = zip_fread(file.get(), buffer_.data(), buffer_.size())) {
        if (count < 0) throw failure(zip_file_strerror(file.get()));
        total += count;
        if (total > entry.size) throw failure("it is longer than announced");
        take(ByteView(buffer_).first(count));
    }
    if (total < entry.size) throw failure("it is shorter than announced");
}

Bytes ZipReader::Read(size_t index, std::uint64_t largest) {
    const ZipEntry entry = Entry(index);
    if (const std::optional<std::uint64_t> most = MostThatUnpacks(archive_, index);
        most && entry.size > *most) {
        throw Error("{}: {}: it announces {} bytes, more than its packed bytes can hold ({})", path_,
                    entry.name, entry.size, *most);
    }
    if (entry.size > largest) {
        throw Error("{}: {}: it announces {} bytes, more than the {} that are read at once", path_,
                    entry.name, entry.size, largest);
    }
    Bytes content;
    Stream(index, [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
    return content;
}

void WriteZip(const std::filesystem::path& path, const std::map<std::string, Bytes>& entries) {
    if (entries.empty()) throw Error("{}: an archive needs at least one entry", path.string());
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(path.parent_path(), ignored);

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(Open(path, ZIP_CREATE | ZIP_TRUNCATE),
                                                           zip_discard);
    const auto failure = [&] { return Error("{}: {}", path.string(), zip_strerror(archive.get())); };
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, 0) : -1;
        if (index < 0) {
            zip_source_free(source);
            throw failure();
        }
        zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kDeflateLevel);
        zip_file_set_mtime(archive.get(), index, FixedLocalTime(), 0);
    }
    if (zip_close(archive.get()) != 0) throw failure();
    static_cast<void>(archive.release());
}

}  // namespace tarn
