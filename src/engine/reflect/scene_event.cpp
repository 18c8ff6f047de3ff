/*
 * Runs the calls that a scene file stored for an event, finding each method by name and parameter
 * count on the target's described type.
 */
#include "engine/reflect/scene_event.h"

#include "engine/reflect/type_registry.h"

namespace tarn {

void StoredCalls::Invoke(std::span<const Value> arguments) const {
    // Walks a copy, since a called method may change the list.
    for (const Call& call : std::vector(calls)) {
        Object* target = call.target.Get();
        if (!target) continue;

        // Fresh for each call, so a method that writes to its arguments does not affect the next
        // one.
        std::vector<Value> values(arguments.begin(), arguments.end());
        if (call.argument) values = {*call.argument};
        const TypeInfo& type = Required(Types().TypeOf(*target), "The type of an event's target");
        const MethodInfo* method = type.FindMethod(call.method, values.size());
        // For an event with two arguments, a method with two parameters is preferred and one with
        // none is the fallback, which then gets an empty span.
        if (!method) method = type.FindMethod(call.method, 0);
        if (!method) throw Error("{} has no method {} that fits the event", type.name, call.method);
        method->Invoke(target, std::span(values).first(method->parameters.size()));
    }
}

}  // namespace tarn
