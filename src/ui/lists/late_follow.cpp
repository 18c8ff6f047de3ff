#include "ui/lists/late_follow.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/scene/component_calls.h"
#include "ui/lists/cell_list.h"

namespace tarn::ReuseContent {

LateFollow::LateFollow() {
    // The late-frame calls join the loop first, so this runs after them.
    Service<ComponentCalls>();
    Service<FrameLoop>().Add(FramePhase::LateFrame, {this, &LateFollow::Run});
}

void LateFollow::Join(CellList& list) {
    if (std::ranges::find(lists_, Ref<CellList>(list)) == lists_.end()) lists_.emplace_back(list);
}

void LateFollow::Leave(CellList& list) {
    std::erase_if(lists_, [&](const Ref<CellList>& joined) { return !joined || joined == &list; });
}

void LateFollow::Run() {
    // A list's callback may enable, disable or destroy lists.
    const std::vector<Ref<CellList>> due = lists_;
    for (const Ref<CellList>& list : due) {
        if (list && list->IsRunning()) Guarded([&] { list->FollowContent(); });
    }
    std::erase_if(lists_, [](const Ref<CellList>& list) { return !list; });
}

}  // namespace tarn::ReuseContent
