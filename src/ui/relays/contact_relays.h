/*
 * Turns physics notifications into calls of one stored action. A relay is a listener that gets the
 * phase with each notification, compares it with its template argument and, if they match, calls
 * Relay in its RelayAction base, which calls the action. The aliases fix collider type, vector
 * type and phase for 3D and 2D, and DescribeContactRelayTypes registers them.
 */
#pragma once

#include "engine/base/delegate.h"
#include "engine/physics/contact.h"

// Components that hand one kind of physics notification to a callback, since the script cannot listen itself.
namespace tarn {

// The one field of a relay, which is named after its phase.
template <ContactPhase phase, class Argument>
struct RelayAction;

// The primary template has no body, so a phase without a specialization fails to compile.
template <class Argument>
struct RelayAction<ContactPhase::Begin, Argument> {
    ActionOf<Argument> enterAction;
    void Relay(const Argument& argument) const { enterAction(argument); }
};

template <class Argument>
struct RelayAction<ContactPhase::Stay, Argument> {
    ActionOf<Argument> stayAction;
    void Relay(const Argument& argument) const { stayAction(argument); }
};

template <class Argument>
struct RelayAction<ContactPhase::End, Argument> {
    ActionOf<Argument> exitAction;
    void Relay(const Argument& argument) const { exitAction(argument); }
};

// Overrides OnContact alone, so trigger notifications keep the inherited handling. The action gets
// the contact as a whole.
template <class ColliderType, class Vector, ContactPhase relayed>
class CollisionRelay final : public Component,
                             public ContactListenerOf<ColliderType, Vector>,
                             public RelayAction<relayed, ContactOf<ColliderType, Vector>> {
    void OnContact(ContactPhase phase, const ContactOf<ColliderType, Vector>& contact) override {
        // The base depends on template parameters, so its member has to be named through this->.
        if (phase == relayed) this->Relay(contact);
    }
};

// The counterpart for OnTrigger: the action gets a Ref to the other collider instead of a contact.
template <class ColliderType, class Vector, ContactPhase relayed>
class TriggerRelay final : public Component,
                           public ContactListenerOf<ColliderType, Vector>,
                           public RelayAction<relayed, Ref<ColliderType>> {
    void OnTrigger(ContactPhase phase, ColliderType& other) override {
        // The reference becomes a temporary Ref that lives until the action returns.
        if (phase == relayed) this->Relay(other);
    }
};

using BoxCollisionEnter = CollisionRelay<Collider, Vector3, ContactPhase::Begin>;
using BoxCollisionStay = CollisionRelay<Collider, Vector3, ContactPhase::Stay>;
using BoxCollisionExit = CollisionRelay<Collider, Vector3, ContactPhase::End>;
using BoxTriggerEnter = TriggerRelay<Collider, Vector3, ContactPhase::Begin>;
using BoxTriggerStay = TriggerRelay<Collider, Vector3, ContactPhase::Stay>;
using BoxTriggerExit = TriggerRelay<Collider, Vector3, ContactPhase::End>;

using BoxCollision2DEnter = CollisionRelay<Collider2D, Vector2, ContactPhase::Begin>;
using BoxCollision2DStay = CollisionRelay<Collider2D, Vector2, ContactPhase::Stay>;
using BoxCollision2DExit = CollisionRelay<Collider2D, Vector2, ContactPhase::End>;
using BoxTrigger2DEnter = TriggerRelay<Collider2D, Vector2, ContactPhase::Begin>;
using BoxTrigger2DStay = TriggerRelay<Collider2D, Vector2, ContactPhase::Stay>;
using BoxTrigger2DExit = TriggerRelay<Collider2D, Vector2, ContactPhase::End>;

class TypeRegistry;
void DescribeContactRelayTypes(TypeRegistry& types);

}  // namespace tarn
