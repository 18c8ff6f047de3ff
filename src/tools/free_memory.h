#pragma once

namespace tarn {

// Collects the script's garbage, if a script runs, and hands the heap's free pages back to the system. A
// package's assets need no sweep: each is freed as its last holder lets go, which the collection may bring
// about.
void CollectGarbage();

// Lets go of the built-in resources that nobody holds, and then collects.
void FreeUnusedMemory();

}  // namespace tarn
