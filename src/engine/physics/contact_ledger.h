/*
 * Keeps the touches of the last step and of the current one, and tells listeners how they differ.
 * A simulation calls Note for each touch it finds, then Report once to end the step. Touches are
 * keyed by the instance ids of their two colliders, and each is told twice, once from either side.
 */
#pragma once

#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// The enabled body on or nearest above a collider's object.
template <class Body>
Ref<Body> CarrierOf(const Component& collider) {
    // A disabled body is passed over, and the search goes on to the parents. The result is empty
    // when no running body is found.
    for (Ref<Transform> at = collider.GetTransform(); at; at = at->Parent()) {
        const Ref<Body> body = at->GetComponent<Body>();
        if (body && body->IsRunning()) return body;
    }
    return {};
}

// Turns the touches that each fixed step finds into beginnings, stays and ends, for either dimension.
template <class ColliderType, class Body, class Vector>
class ContactLedger {
public:
    struct Side {
        Ref<ColliderType> collider;
        Ref<Body> body;
        Vector velocity{0};
    };

    // `normal` points from `second` to `first`. A pair that may not touch is ignored.
    void Note(Side first, Side second, Vector point, Vector normal) {
        const bool isTrigger = first.collider->isTrigger || second.collider->isTrigger;
        // Two colliders of one body never touch, nor do two without a body, since both bodies are
        // then empty. Two solids also need at least one body that is not kinematic; a trigger does
        // not.
        if (first.body == second.body || !(isTrigger || IsFree(first) || IsFree(second))) return;
        const int one = first.collider->GetInstanceId(), other = second.collider->GetInstanceId();
        // The smaller id comes first, so 7 with 3 and 3 with 7 are both kept under (3, 7). Only
        // the first note of a pair counts in a step; later contact points are ignored.
        noted_.try_emplace(std::minmax(one, other), Touch{first, second, point, normal, isTrigger});
    }

    // Ends a step. Listeners may change or destroy anything.
    void Report() {
        // The noted touches become the known ones, the known ones become `before`, and `noted_` is
        // left empty for the next step.
        const Touches before = std::exchange(known_, std::exchange(noted_, {}));
        for (const auto& [pair, touch] : before) {
            if (!Has(known_, pair, touch)) Tell(ContactPhase::End, touch);
        }
        for (const auto& [pair, touch] : known_) {
            Tell(Has(before, pair, touch) ? ContactPhase::Stay : ContactPhase::Begin, touch);
        }
    }

private:
    struct Touch {
        Side first, second;
        Vector point, normal;
        bool isTrigger;
    };
    using Pair = std::pair<int, int>;
    using Touches = std::map<Pair, Touch>;
    using Listener = ContactListenerOf<ColliderType, Vector>;

    // Free means that the simulation may move it: a collider without a body is not free, nor is
    // one on a kinematic body.
    static bool IsFree(const Side& side) { return side.body && !side.body->isKinematic; }

    // A pair whose trigger flag has changed counts as another touch, so the old kind ends and the
    // new one begins in the same report.
    static bool Has(const Touches& touches, Pair pair, const Touch& touch) {
        const auto found = touches.find(pair);
        return found != touches.end() && found->second.isTrigger == touch.isTrigger;
    }

    static void Tell(ContactPhase phase, const Touch& touch) {
        TellSide(phase, touch, touch.first, touch.second, touch.normal);
        // The stored normal points towards the first side, away from the second; the second side
        // needs it reversed.
        TellSide(phase, touch, touch.second, touch.first, -touch.normal);
    }

    static void TellSide(ContactPhase phase, const Touch& touch, const Side& own, const Side& other,
                         Vector normal) {
        // A touch outlives its colliders here, so either reference may have become empty by the
        // time it is told.
        if (!own.collider) return;
        auto listeners = own.collider->template GetComponents<Listener>();
        // When the body sits on the collider's own object, its listeners are already in the list
        // and would be told twice.
        if (own.body && &own.body->Owner() != &own.collider->Owner()) {
            for (const auto& listener : own.body->template GetComponents<Listener>()) {
                listeners.push_back(listener);
            }
        }
        for (const Ref<Listener>& listener : listeners) {
            const Ref<Component> component = listener.template As<Component>();
            // Checked anew for each listener, since the one before may have disabled or destroyed
            // this one or the other collider.
            if (!component || !component->IsRunning() || !other.collider) continue;
            Guarded([&] {
                if (touch.isTrigger) return listener->OnTrigger(phase, *other.collider);
                listener->OnContact(phase,
                                    {other.collider, touch.point, normal, other.velocity - own.velocity});
            });
        }
    }

    Touches noted_, known_;
};

}  // namespace tarn
