#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace tarn {

// A touch begins in one fixed step, stays in each later one, and ends in the first without it. It also ends
// when either collider is disabled; when one is destroyed, nothing is reported.
enum class ContactPhase { Begin, Stay, End };

// A touch of two solids, as one of them sees it. At its end, the figures are those of its last step.
template <class ColliderType, class Vector>
struct ContactOf {
    Ref<ColliderType> collider;  // the other one
    Vector point{0};
    Vector normal{0};            // away from the other one
    Vector relativeVelocity{0};  // the other's less its own, before the step
};

using Contact = ContactOf<Collider, Vector3>;
using Contact2D = ContactOf<Collider2D, Vector2>;

// For a component on the object of a collider, or on that of the body which carries it. Both sides are told,
// after the fixed step; at least one of the two must have a body.
template <class ColliderType, class Vector>
class ContactListenerOf {
public:
    virtual ~ContactListenerOf() = default;

    virtual void OnContact(ContactPhase, const ContactOf<ColliderType, Vector>&) {}
    // Instead of OnContact when either collider is a trigger.
    virtual void OnTrigger(ContactPhase, ColliderType& /*other*/) {}
};

using ContactListener = ContactListenerOf<Collider, Vector3>;
using ContactListener2D = ContactListenerOf<Collider2D, Vector2>;

}  // namespace tarn
