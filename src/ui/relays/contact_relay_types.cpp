/*
 * Registers the twelve contact relays, four families of three phases, each with its one action
 * field.
 */
#include "engine/reflect/describe.h"
#include "ui/relays/contact_relays.h"

namespace tarn {
namespace {

// The stem gives three names, so "BoxTrigger" makes BoxTriggerEnter, BoxTriggerStay and
// BoxTriggerExit. Since each phase's field has a name of its own, a class passed in the wrong
// position does not compile.
template <class Enter, class Stay, class Exit>
void DescribeRelays(TypeRegistry& types, const std::string& stem) {
    types.Describe<Enter, Component>(stem + "Enter").Field("enterAction", &Enter::enterAction, kBound);
    types.Describe<Stay, Component>(stem + "Stay").Field("stayAction", &Stay::stayAction, kBound);
    types.Describe<Exit, Component>(stem + "Exit").Field("exitAction", &Exit::exitAction, kBound);
}

}  // namespace

void DescribeContactRelayTypes(TypeRegistry& types) {
    DescribeRelays<BoxCollisionEnter, BoxCollisionStay, BoxCollisionExit>(types, "BoxCollision");
    DescribeRelays<BoxTriggerEnter, BoxTriggerStay, BoxTriggerExit>(types, "BoxTrigger");
    DescribeRelays<BoxCollision2DEnter, BoxCollision2DStay, BoxCollision2DExit>(types, "BoxCollision2D");
    DescribeRelays<BoxTrigger2DEnter, BoxTrigger2DStay, BoxTrigger2DExit>(types, "BoxTrigger2D");
}

}  // namespace tarn
