/*
 * Gives a script domain its three adaptors, for messages, tasks and comparers. They are handed
 * over as shared pointers, created anew for every call.
 */
#include "script_host/adaptors/adaptors.h"

#include "script_host/adaptors/comparer_adaptor.h"
#include "script_host/adaptors/message_adaptor.h"
#include "script_host/adaptors/task_adaptor.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn {

void RegisterCrossBindingAdaptors(ScriptDomain& domain) {
    domain.RegisterCrossBindingAdaptor(std::make_shared<Adapt_IMessage>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<TaskAdaptor>());
    domain.RegisterCrossBindingAdaptor(std::make_shared<Adaptor_IComparer>());
}

}  // namespace tarn
