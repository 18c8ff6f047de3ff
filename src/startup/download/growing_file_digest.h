#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace tarn {
class WorkerPool;
}

namespace tarn::DownLoad {

// The MD5 of a file while it is being written, worked out on the pool a little behind the writer, so that
// it is known about when the last byte is. What the file held before is read back through a descriptor of
// its own, so the file may be renamed meanwhile; what is written afterwards is hashed from copies of the
// bytes as they go in, of which about kHeld wait. Begin, Grew and Ended come from the writer's thread; any
// thread may ask for the result.
class GrowingFileDigest {
public:
    // The writer is to hold back while this much waits to be hashed.
    static constexpr size_t kHeld = 1 << 20;

    explicit GrowingFileDigest(WorkerPool& pool);
    // Abandons work that is under way.
    ~GrowingFileDigest();
    GrowingFileDigest(const GrowingFileDigest&) = delete;
    GrowingFileDigest& operator=(const GrowingFileDigest&) = delete;

    // Hashes `path` from its first byte; its first `present` bytes are there already, and their hashing
    // begins at once. Once only.
    void Begin(const std::string& path, std::int64_t present);
    // The file has grown by `bytes`. A writer that goes on while HasRoom is false waits here, so that the
    // copies never hold four times kHeld.
    void Grew(ByteView bytes);
    // Whether less than kHeld waits to be hashed.
    bool HasRoom() const;
    // No more will come. A short rest is hashed on this thread, a long one on the pool.
    void Ended();
    // Stops it; the result never comes.
    void Abandon();

    // The digest in lower-case hexadecimal digits, once every byte is hashed: empty when the file could not
    // be read. Nothing before that.
    bool IsKnown() const;
    std::string Result() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace tarn::DownLoad
