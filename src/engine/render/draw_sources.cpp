/*
 * Keeps the registry of draw sources and turns it into sorted draw lists. A source enters and
 * leaves through StartDrawing and StopDrawing, and its slot number ties it to its place in the
 * vector. For a picture, AskAll lets the registered sources append their draws, drops the
 * incomplete ones and settles the queues; the two collectors then sort the result.
 */
#include "engine/render/draw_sources.h"

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace tarn {

void DrawSource::StartDrawing() {
    if (drawSlot_ < 0) Service<DrawSources>().Add(*this);
}

void DrawSource::StopDrawing() {
    if (drawSlot_ >= 0) Service<DrawSources>().Remove(*this);
}

DrawSources::~DrawSources() {
    for (DrawSource* source : sources_) {
        if (source) source->drawSlot_ = -1;
    }
}

void DrawSources::Add(DrawSource& source) {
    // Gaps are closed here and not in Remove, so a source that stops while AskAll walks the list
    // moves no other. With 5 slots of which 3 are gaps, 6 > 5, and the two left become slots 0 and
    // 1.
    if (gaps_ * 2 > sources_.size()) {
        std::erase(sources_, nullptr);
        for (int slot = 0; slot < std::ssize(sources_); ++slot) sources_[slot]->drawSlot_ = slot;
        gaps_ = 0;
    }
    source.drawSlot_ = static_cast<int>(sources_.size());
    sources_.push_back(&source);
}

void DrawSources::Remove(DrawSource& source) {
    sources_[std::exchange(source.drawSlot_, -1)] = nullptr;
    ++gaps_;
}

template <class Ask>
DrawList DrawSources::AskAll(Ask ask) {
    DrawList draws;
    // By index, because a source added during the walk may make the vector reallocate.
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i]) Guarded([&] { ask(*sources_[i], draws); });
    }
    std::erase_if(draws, [](const Draw& draw) { return !draw.mesh || !draw.material; });
    // This reads the material, so the draws without one must be gone by now.
    for (Draw& draw : draws) draw.queue = draw.queue.value_or(draw.material->Queue());
    return draws;
}

DrawList DrawSources::Collect(const Camera& camera) {
    DrawList draws = AskAll([&](DrawSource& source, DrawList& list) { source.CollectDraws(camera, list); });
    const Vector3 forward = camera.GetTransform().Forward();
    std::ranges::stable_sort(draws, {}, [forward](const Draw& draw) {
        const float depth = glm::dot(forward, draw.sortPosition.value_or(draw.matrix[3]));
        const bool isTransparent = *draw.queue > RenderQueue::kLastOpaque;
        // A NaN has no place in an ordering and would upset the sort, so it counts as 0. Opaque
        // draws go near to far. Transparent depths are negated: 2 and 9 become -2 and -9, which
        // puts the far one first.
        const float place = std::isnan(depth) ? 0 : isTransparent ? -depth : depth;
        return std::tuple(isTransparent, draw.sortingOrder, *draw.queue, place);
    });
    return draws;
}

DrawList DrawSources::CollectOverlay() {
    DrawList draws = AskAll([](DrawSource& source, DrawList& list) { source.CollectOverlay(list); });
    std::ranges::stable_sort(draws, {}, &Draw::sortingOrder);
    return draws;
}

}  // namespace tarn
