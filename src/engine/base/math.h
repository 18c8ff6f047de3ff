#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: y up, z forward. Angles are in degrees.
namespace tarn {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // the identity when default-constructed
using Matrix4 = glm::mat4;     // likewise

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Float-to-integer casts that are defined for every input: they saturate, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // halves go to the even neighbour

// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Unlike std::clamp this accepts low > high; `low` then wins.
template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? std::max(low, high) : value;
}

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Interpolate(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// `value` wrapped into [0, length); 0 when the length is not positive.
float Repeat(float value, float length);

float Approach(float from, float to, float maxStep);
Vector3 Approach(Vector3 from, Vector3 to, float maxStep);

// The zero vector stays zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
float AngleBetween(Vector3 a, Vector3 b);

// Euler angles are applied z, then x, then y. They are read back in [0, 360).
Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation that turns kForward to `forward`; the identity for a zero vector.
Quaternion FromForward(Vector3 forward, Vector3 up = kUp);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

}  // namespace tarn
