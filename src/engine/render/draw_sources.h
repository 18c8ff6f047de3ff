#pragma once

#include "engine/render/draw_list.h"

namespace tarn {

// Everything that is being drawn. Reach it with Service<DrawSources>().
class DrawSources {
public:
    ~DrawSources();

    // Both in drawing order, with each draw's queue filled in. A source that throws is logged.
    DrawList Collect(const Camera& camera);
    DrawList CollectOverlay();

private:
    friend class DrawSource;

    void Add(DrawSource& source);
    void Remove(DrawSource& source);
    template <class Ask>
    DrawList AskAll(Ask ask);

    // In the order of their adding, which breaks ties between draws; a removed one leaves a gap.
    std::vector<DrawSource*> sources_;
    size_t gaps_ = 0;
};

}  // namespace tarn
