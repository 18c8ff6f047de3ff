#pragma once

#include <memory>

#include "engine/base/delegate.h"

namespace tarn {

class ScriptDomain;

// The script has a class of this name too, with its named delegate types: managed/NamedDelegates.cs.
namespace ScriptBindingAndRegister {

// Registers the bindings at once and the adaptors 0.2 s later, and calls `loaded` one frame after that.
void InitializeInterpreter(std::shared_ptr<ScriptDomain> domain, Action loaded);

}  // namespace ScriptBindingAndRegister

// A place from which to name what the linker must keep. The descriptions already name all that the script
// uses.
namespace LinkKeeper {
inline void Link() {}
}  // namespace LinkKeeper

}  // namespace tarn
