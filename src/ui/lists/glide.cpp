#include "ui/lists/glide.h"

#include "engine/base/time.h"

namespace tarn {

Vector3 GlideStep(Vector3 from, Vector3 goal) {
    const Vector3 next = Lerp(from, goal, Time::Delta() * 10);
    // Far down a long list the last steps are smaller than a float resolves, and the move would never end.
    return next == from && Time::Delta() > 0 ? goal : next;
}

}  // namespace tarn
