/*
 * Sorts the files that the server lists into those to keep, to copy from the application and to
 * download, mainly by comparing digests. Packages also take partial downloads into account and
 * update the persisted records on the way; videos need only a name and a digest.
 */
#include "startup/hot_update/compare.h"

#include "startup/download/partial_file.h"

namespace tarn {
namespace {

const AssetInfo* Find(const AssetMap& files, const std::string& name) {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}

bool HasSameDigest(const AssetMap& files, const AssetInfo& wanted) {
    const AssetInfo* file = Find(files, wanted.name);
    return file && file->md5 == wanted.md5;
}

}  // namespace

AssetMap ByName(std::span<const AssetInfo> list) {
    AssetMap map;
    for (const AssetInfo& info : list) map.emplace(info.name, info);
    return map;
}

PackagePlan ComparePackages(const AssetList& remote, const AssetMap& shipped, const AssetMap& local,
                            AssetMap& persisted) {
    PackagePlan plan;
    for (const AssetInfo& wanted : remote) {
        const AssetInfo* whole = Find(local, wanted.name);
        // For "a.dat" this looks for "a.temp", but only when there is no whole file. A damaged
        // whole file therefore counts as 0 bytes present, even with a partial one beside it.
        const AssetInfo* partial = whole ? nullptr : Find(local, DownLoad::PartialFileName(wanted.name));
        // An existing record is kept and changed through the reference; a new name starts as a
        // copy of the wanted record.
        AssetInfo& record = persisted.try_emplace(wanted.name, wanted).first->second;

        if (whole && whole->size == wanted.size && whole->md5 == wanted.md5) {
            record = wanted;
            continue;
        }
        if (whole) plan.damaged.push_back(wanted.name);
        // A download that has begun is continued even if the application ships the same package.
        if (!partial && HasSameDigest(shipped, wanted)) {
            plan.copies.push_back(wanted);
            record = wanted;
        } else {
            plan.downloads.push_back(wanted);
            // Only the size changes; an older record keeps its digest. With 300 of 1000 bytes
            // present the record says 300.
            record.size = partial ? partial->size : 0;
        }
    }
    return plan;
}

VideoPlan CompareVideos(const AssetList& remote, const AssetList& shipped, AssetList local) {
    // "intro/a.mp4" becomes "a.mp4". Without a slash npos + 1 is 0 and nothing is erased.
    for (AssetInfo& video : local) video.name.erase(0, video.name.rfind('/') + 1);
    const AssetMap shippedByName = ByName(shipped), localByName = ByName(local);

    VideoPlan plan;
    for (const AssetInfo& wanted : remote) {
        const bool isShipped = HasSameDigest(shippedByName, wanted);
        // Each listed video gets an entry, also those that are not shipped.
        plan.playShipped.emplace(wanted.name, isShipped);
        if (!isShipped && !HasSameDigest(localByName, wanted)) plan.downloads.push_back(wanted);
    }
    return plan;
}

}  // namespace tarn
