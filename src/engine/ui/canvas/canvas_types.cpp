/*
 * Registers the canvas components and their enums with the TypeRegistry, under the names that
 * scripts and stored data use. Each Describe call is a chain that pairs a name with a member
 * pointer and flags saying how the member is exposed. Settings carry both kStored and kBound,
 * while calculated or passing state is only kBound. Members left out of a chain, such as
 * EnableUvChannel, are not registered here.
 */
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/toolkit_types.h"

namespace tarn {

void DescribeCanvasTypes(TypeRegistry& types) {
    types.DescribeEnum<CanvasMode>(
        "CanvasMode",
        {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    // "scaleFactor" is given a getter alone and no kStored, since it is worked out by FitToScreen
    // and read from the root. UpdateCanvases and LocalToScreen are free functions, registered as
    // statics of Canvas.
    types.Describe<Canvas, Component>("Canvas")
        .Field("mode", &Canvas::mode, kStored | kBound)
        .Field("camera", &Canvas::camera, kStored | kBound)
        .Field("cameraDistance", &Canvas::cameraDistance, kStored | kBound)
        .Field("sortingOrder", &Canvas::sortingOrder, kStored | kBound)
        .Field("hasOwnOrder", &Canvas::hasOwnOrder, kStored | kBound)
        .Field("takesInput", &Canvas::takesInput, kStored | kBound)
        .Property("scaleFactor", &Canvas::ScaleFactor, kBound)
        .StaticMethod("UpdateAll", &UpdateCanvases, kBound)
        .StaticMethod("LocalToScreen", &LocalToScreen, kBound);

    types.DescribeEnum<CanvasScaling>("CanvasScaling", {{"Constant", CanvasScaling::Constant},
                                                        {"Match", CanvasScaling::Match},
                                                        {"Expand", CanvasScaling::Expand},
                                                        {"Shrink", CanvasScaling::Shrink}});
    // This "scaleFactor" is a plain setting, unlike the one on Canvas, and ScaleFor uses it as it
    // stands only for Constant scaling.
    types.Describe<CanvasScaler, Component>("CanvasScaler")
        .Field("scaling", &CanvasScaler::scaling, kStored | kBound)
        .Field("referenceSize", &CanvasScaler::referenceSize, kStored | kBound)
        .Field("match", &CanvasScaler::match, kStored | kBound)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, kStored | kBound);

    // Alpha goes through its setter, not a field, so that values are clamped: 1.5 is kept as 1.
    types.Describe<CanvasGroup, Component>("CanvasGroup")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, kStored | kBound)
        .Field("interactable", &CanvasGroup::interactable, kStored | kBound)
        .Field("catchesPointer", &CanvasGroup::catchesPointer, kStored | kBound)
        .Field("independent", &CanvasGroup::independent, kStored | kBound);

    // Neither member carries kStored, and the mesh, material and texture are not registered at
    // all.
    types.Describe<CanvasRenderer, Component>("CanvasRenderer")
        .Property("alpha", &CanvasRenderer::Alpha, &CanvasRenderer::SetAlpha, kBound)
        .Field("culled", &CanvasRenderer::culled, kBound);

    // Registered by name and base only, with no members.
    types.Describe<RectMask, Component>("RectMask");
}

}  // namespace tarn
