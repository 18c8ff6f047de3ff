#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace tarn {

// The meshes of one canvas layer: one for each run of items that share material, texture and mask. A mesh is
// merged again only when one of its items has changed.
class CanvasBatches {
public:
    void Update(const CanvasLayer& layer);
    // `common` has what the draws share, its matrix being the root canvas's.
    void AddDraws(const Draw& common, DrawList& draws);

    // Since the process began, in all canvases.
    static long long MergeCount();

private:
    struct Member {
        const CanvasRenderer* renderer;
        std::uint64_t meshVersion;
        std::uint32_t placeVersion;
        Color tint;

        bool operator==(const Member&) const = default;
    };

    struct Batch {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::vector<Member> members, merged;
        Mesh mesh;
    };

    Batch& Begin(size_t index, const CanvasItem& item);
    void Merge(Batch& batch, Canvas& root, const Matrix4& toRoot) const;

    std::vector<std::unique_ptr<Batch>> batches_;
    int uvChannels_ = 0;
};

}  // namespace tarn
