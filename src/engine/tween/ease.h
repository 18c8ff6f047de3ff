#pragma once

namespace tarn {

// After Linear come the families, each as In, Out and InOut.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1 exactly; the Back and Elastic families overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace tarn
