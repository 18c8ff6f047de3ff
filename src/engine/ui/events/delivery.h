#pragma once

#include <type_traits>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"

// Handing an event to components: Deliver(object, &DragHandler::OnDrag, data). Only running components
// count, and a handler's exception is logged.
namespace tarn {

// The object or its nearest ancestor with such a handler; empty when there is none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> from) {
    for (Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent().Get()) {
        for (const auto& component : at->Owner().Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return at->Owner();
        }
    }
    return {};
}

// To each such handler of the one object, which may be empty.
template <class Handler, class Data>
void Deliver(Ref<SceneObject> target, void (Handler::*event)(Data&), std::type_identity_t<Data>& data) {
    if (!target) return;
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsRunning()) Guarded([&] { ((*handler).*event)(data); });
    }
}

// To the object that FindHandler gives, which is returned.
template <class Handler, class Data>
Ref<SceneObject> Bubble(Ref<SceneObject> from, void (Handler::*event)(Data&),
                        std::type_identity_t<Data>& data) {
    const Ref<SceneObject> target = FindHandler<Handler>(from);
    Deliver(target, event, data);
    return target;
}

}  // namespace tarn
