/*
 * Lays out rectangles again when their inputs or layout sources change. Enabled parts sit in one
 * shared list, and a change in one of them marks the rectangle at the top of its groups. Update
 * empties that queue, settling width before height, because a height may depend on the width.
 * WishOf gathers what the sources on one object ask for.
 */
#include "engine/ui/layout/layout_part.h"

#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/layout_source.h"

namespace tarn {

class LayoutSystem {
public:
    LayoutSystem() {
        Service<LayoutHooks>().sourceChanged.AddListener({this, &LayoutSystem::Mark});
        Service<LayoutHooks>().layOut.AddListener({this, &LayoutSystem::Update});
    }

    // Queues the top of the unbroken chain of groups that the rectangle is in.
    void Mark(LayoutRect& rect) {
        LayoutRect* root = &rect;
        while (const Ref<LayoutRect> parent = root->Parent().As<LayoutRect>()) {
            if (!IsGroup(*parent)) break;
            root = parent.Get();
        }
        // A root is queued once however many of its parts changed, and not at all when no running
        // part is on it.
        if (!RunningParts(*root).empty() && std::ranges::count(marked_, Ref(root)) == 0)
            marked_.emplace_back(root);
    }

    std::vector<Ref<LayoutPart>> parts;

private:
    // A fitter inside a group changes that group's inputs, so it can take a few rounds to settle.
    static constexpr int kMaxRounds = 8;

    void Update() {
        for (int round = 0; round < kMaxRounds; ++round) {
            MarkChanged();
            if (marked_.empty()) return;
            // Taking the queue out first leaves it free for marks made during layout, which then
            // wait for the next round.
            for (const Ref<LayoutRect>& root : std::exchange(marked_, {})) {
                for (int axis = 0; axis < 2 && root; ++axis) {
                    Measure(*root, axis);
                    Arrange(*root, axis);
                }
            }
        }
    }

    void MarkChanged() {
        for (const Ref<LayoutPart>& part : parts) {
            // The buffer is shared, and a part may append to it, so it has to be empty before each
            // call.
            inputs_.clear();
            part->ListInputs(inputs_);
            if (inputs_ == part->lastInputs_) continue;
            // These are the numbers from before the layout. A part that then changes one of its
            // own inputs differs in the next round and is marked again.
            part->lastInputs_ = inputs_;
            Mark(part->GetLayoutRect());
        }
    }

    static std::vector<Ref<LayoutPart>> RunningParts(const Transform& transform) {
        std::vector<Ref<LayoutPart>> found = transform.GetComponents<LayoutPart>();
        std::erase_if(found, [](const auto& part) { return !part->IsRunning(); });
        return found;
    }

    static bool IsGroup(const Transform& transform) {
        return std::ranges::any_of(RunningParts(transform),
                                   [](const auto& part) { return part->PlacesChildren(); });
    }

    static void Measure(const Transform& transform, int axis) {
        if (!IsGroup(transform)) return;
        // Children go first, since a group's measure may depend on theirs. Below a rectangle that
        // is not a group the descent ends.
        for (const Transform* child : transform.Children()) Measure(*child, axis);
        for (const Ref<LayoutPart>& part : RunningParts(transform)) part->Measure(axis);
    }

    static void Arrange(const Transform& transform, int axis) {
        // The rectangle takes its own size first, so that its children are placed in the final
        // room.
        for (const Ref<LayoutPart>& part : RunningParts(transform)) part->ResizeSelf(axis);
        if (!IsGroup(transform)) return;
        for (const Ref<LayoutPart>& part : RunningParts(transform)) part->PlaceChildren(axis);
        for (const Transform* child : std::vector(transform.Children())) Arrange(*child, axis);
    }

    std::vector<Ref<LayoutRect>> marked_;
    LayoutPart::Inputs inputs_;
};

SizeWish WishOf(const LayoutRect& rect, int axis) {
    const auto sources = rect.GetComponents<LayoutSource>();
    const auto ask = [&](float (LayoutSource::*question)(int)) {
        // Pairs compare by priority, then by answer: 40 at priority 0 loses to 20 at priority 1,
        // but wins at equal priority. A negative answer abstains, and with no answers the result
        // is 0.
        std::pair best{INT32_MIN, 0.0f};
        for (const Ref<LayoutSource>& source : sources) {
            if (!source.As<Component>()->IsRunning()) continue;
            const float answer = ((*source).*question)(axis);
            if (answer >= 0) best = std::max(best, {source->LayoutPriority(), answer});
        }
        return best.second;
    };
    const float min = ask(&LayoutSource::MinSize);
    // A preferred size below the minimum is raised to it: 50 and 30 give 50 and 50.
    return {min, std::max(min, ask(&LayoutSource::PreferredSize)), ask(&LayoutSource::FlexibleSize)};
}

void LayoutPart::OnEnable() {
    LayoutRect& rect = GetLayoutRect();
    Service<LayoutSystem>().parts.emplace_back(this);
    Service<LayoutSystem>().Mark(rect);
}

void LayoutPart::OnDisable() {
    if (std::erase(Service<LayoutSystem>().parts, Ref(this)) > 0)
        Service<LayoutSystem>().Mark(GetLayoutRect());
}

}  // namespace tarn
