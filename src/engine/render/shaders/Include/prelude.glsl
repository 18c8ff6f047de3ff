// Every stage of every shader begins with this.
precision highp float;
precision highp int;
precision highp sampler2D;

const float PI = 3.14159265358979;

uniform mat4 uModel, uNormalMatrix, uViewProjection, uClipToWorld;
uniform vec3 uCameraPosition;
uniform vec2 uTargetSize;  // in pixels
uniform float uTime;       // scaled seconds

#ifdef VERTEX_STAGE
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec2 aUv3;

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(mat3(uNormalMatrix) * aNormal); }
vec4 ClipPosition() { return uViewProjection * (uModel * vec4(aPosition, 1.0)); }
#else
#define varying in
out vec4 oColor;
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
#line 1
