/*
 * Scalar, vector and rotation helpers on top of glm, with fixed answers for degenerate input. The
 * integer conversions all end in TruncateToInt, and the rotation builders rely on Normalized
 * returning an exact zero vector, which they compare against.
 */
#include "engine/base/math.h"

#include <climits>

namespace tarn {
namespace {

// Compared with a squared length, so vectors up to about 1e-6 long count as zero.
constexpr float kTiny = 1e-12f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float squared = glm::dot(vector, vector);
    return squared > kTiny ? vector / std::sqrt(squared) : Vector(0);
}

}  // namespace

int TruncateToInt(double value) {
    // NaN is caught first, since clamping would let it through to a cast that is undefined for it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    // Floor makes negative values wrap upwards: -90 with length 360 gives -90 + 360 = 270. For a
    // tiny negative value the sum can round to the length itself, which the next line turns into
    // 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float Approach(float from, float to, float maxStep) {
    // Returns `to` itself within the last step, so repeated calls end exactly there: from 0 to 10
    // by 3 gives 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vector3 Approach(Vector3 from, Vector3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

float AngleBetween(Vector3 a, Vector3 b) {
    // Needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground plane, which is the cosine of x. Being never
    // negative, it keeps x between -90 and 90 before wrapping, so a tilt of -30 reads as 330.
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    // Rounding noise just below 0 must not read as almost 360.
    const auto wrap = [](float angle) {
        return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion FromForward(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {1, 0, 0, 0};
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward`, another reference is needed. Looking straight up or down
    // it is chosen so that x stays kRight; elsewhere kUp serves.
    if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? -z.y * kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace tarn
