/*
 * Makes sprites from an atlas's entries and delivers atlases to the sprites that wait for them.
 * Request answers from delivered_ if it can; otherwise it queues the answer and raises the event
 * for the first one waiting, and Deliver later empties that queue. delivered_ holds weak pointers,
 * so it keeps no atlas alive.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/base/services.h"

namespace tarn {

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) {
    const auto found = sprites.find(std::string(name));
    if (found == sprites.end()) return nullptr;
    // Callers share one sprite per name. Changing an entry after its sprite was made has no effect
    // on that sprite.
    std::shared_ptr<Sprite>& sprite = made_[found->first];
    if (!sprite) {
        Rect rect = found->second.rect;
        // Entries count y from the top, sprites from the bottom. In a picture 256 high, y = 0 with
        // height 64 becomes 256 - 0 - 64 = 192.
        rect.y = Required(texture, "SpriteAtlas.texture").Size().y - rect.y - rect.height;
        sprite = std::make_shared<Sprite>(texture, rect, found->second.pivot, found->second.border);
        sprite->SetName(found->first);
    }
    return sprite;
}

bool AtlasRequests::Request(const std::string& name, Answer answer) {
    if (const auto atlas = delivered_[name].lock()) {
        answer(atlas);
        return true;
    }
    if (requested.IsEmpty()) return false;

    std::vector<Answer>& waiting = waiting_[name];
    // Queued before the event is raised, because a listener may answer at once and Deliver must
    // find it in the list.
    waiting.push_back(std::move(answer));
    if (waiting.size() == 1) {
        requested.RaiseGuarded(name, [name](const std::shared_ptr<SpriteAtlas>& atlas) {
            Service<AtlasRequests>().Deliver(name, atlas);
        });
    }
    return true;
}

void AtlasRequests::Deliver(const std::string& name, const std::shared_ptr<SpriteAtlas>& atlas) {
    delivered_[name] = atlas;
    // The list is emptied before the calls, so a callback that asks for the same name again does
    // not alter the list being walked.
    for (const Answer& answer : std::exchange(waiting_[name], {})) Guarded([&] { answer(atlas); });
}

}  // namespace tarn
