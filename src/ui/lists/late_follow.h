#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarn::ReuseContent {

class CellList;

// Lets the running lists follow their content once every late-frame call of the frame is over. The scroll
// view coasts, and tasks and the script move content, after the frame calls, so a list that followed there
// would be drawn a frame behind, with a strip of its view left bare. Reach it with Service<LateFollow>().
class LateFollow {
public:
    LateFollow();

    void Join(CellList& list);
    void Leave(CellList& list);

private:
    void Run();

    std::vector<Ref<CellList>> lists_;
};

}  // namespace tarn::ReuseContent
