/*
 * Registers the reflected face of the base layer: the root object type, operations, curves, and
 * groups of static functions and properties for rotations, time, logging, the application and the
 * screen. Every member is marked kBound, and only the curve fields add kStored. Static properties
 * are given as functions, so a read yields the present value and not one taken at registration.
 */
#include "engine/scene/base_types.h"

#include "engine/base/application.h"
#include "engine/base/curve.h"
#include "engine/base/operation.h"
#include "engine/base/time.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeBaseTypes(TypeRegistry& types) {
    // Described without members, so that Operation below can name it as its base.
    types.Describe<Object>("Object");

    // These properties have getters only, so an operation can be followed but not altered through
    // them.
    types.Describe<Operation, Object>("Operation")
        .Property("isDone", &Operation::IsDone, kBound)
        .Property("error", &Operation::ErrorText, kBound)
        .Property("progress", &Operation::Progress, kBound);

    types.Describe<CurveKey>("CurveKey")
        .Field("time", &CurveKey::time, kStored | kBound)
        .Field("value", &CurveKey::value, kStored | kBound)
        .Field("inTangent", &CurveKey::inTangent, kStored | kBound)
        .Field("outTangent", &CurveKey::outTangent, kStored | kBound);
    types.Describe<Curve>("Curve")
        .Field("keys", &Curve::keys, kStored | kBound)
        .Method("Evaluate", &Curve::Evaluate, kBound);
    types.DescribeStatic("Rotations")
        .StaticMethod("FromEuler", &FromEuler, kBound)
        .StaticMethod("ToEuler", &ToEuler, kBound)
        .StaticMethod("AngleAxis", &AngleAxis, kBound)
        .StaticMethod("FromForward", &FromForward, kBound)
        .StaticMethod("Slerp", &Slerp, kBound);

    // Only scale takes a setter; the other time values are read-only through this description.
    types.DescribeStatic("Time")
        .StaticProperty("delta", &Time::Delta, kBound)
        .StaticProperty("unscaledDelta", &Time::UnscaledDelta, kBound)
        .StaticProperty("now", &Time::Now, kBound)
        .StaticProperty("unscaledNow", &Time::UnscaledNow, kBound)
        .StaticProperty("real", &Time::Real, kBound)
        .StaticProperty("frameCount", &Time::FrameCount, kBound)
        .StaticProperty("scale", &Time::Scale, &Time::SetScale, kBound);

    // Each lambda fixes the signature to a single string_view. Log::Error is also called with a
    // format and arguments, as in Component::StartTask, so its name alone does not stand for one
    // signature.
    types.DescribeStatic("Log")
        .StaticMethod(
            "Info", [](std::string_view text) { Log::Info(text); }, kBound)
        .StaticMethod(
            "Warning", [](std::string_view text) { Log::Warning(text); }, kBound)
        .StaticMethod(
            "Error", [](std::string_view text) { Log::Error(text); }, kBound);

    types.DescribeEnum<Platform>("Platform", {{"Android", Platform::Android},
                                              {"IPhone", Platform::IPhone},
                                              {"Windows", Platform::Windows},
                                              {"Editor", Platform::Editor},
                                              {"Web", Platform::Web},
                                              {"Linux", Platform::Linux}});
    // The lambdas return by value, so a caller gets a copy and cannot change the application's
    // member through it. targetFrameRate alone has a setter.
    types.DescribeStatic("Application")
        .StaticProperty(
            "platform", [] { return App().platform; }, kBound)
        .StaticProperty(
            "version", [] { return App().version; }, kBound)
        .StaticProperty(
            "persistentDataPath", [] { return App().persistentDataPath; }, kBound)
        .StaticProperty(
            "targetFrameRate", [] { return App().targetFrameRate; },
            [](int rate) { App().targetFrameRate = rate; }, kBound);
    types.DescribeStatic("Screen")
        .StaticProperty(
            "width", [] { return Screen().width; }, kBound)
        .StaticProperty(
            "height", [] { return Screen().height; }, kBound);
}

}  // namespace tarn
