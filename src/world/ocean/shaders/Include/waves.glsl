// What the wave passes share. A vec2 is a complex number, and a spectrum's texels are in the transform's own
// order: the wave numbers from 0 up, and then the negative ones.
@fragment
const float GRAVITY = 9.81;

uniform int _Resolution;
uniform float _Length;

ivec2 Texel() { return ivec2(gl_FragCoord.xy); }
ivec2 Wrapped(ivec2 texel) { return texel & (_Resolution - 1); }
vec4 Neighbour(sampler2D map, int x, int y) { return texelFetch(map, Wrapped(Texel() + ivec2(x, y)), 0); }

vec2 WaveNumber(ivec2 texel) {
    return vec2(Wrapped(texel + _Resolution / 2) - _Resolution / 2) * 2.0 * PI / _Length;
}

vec2 Multiply(vec2 a, vec2 b) { return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x); }

// The cosine and sine of 0 to 1 turns. A device's own may be too coarse for sixteen passes in a row, and are
// slow on a software renderer; this squares the series of the half angle, which is good to 1e-6.
vec2 PointOnCircle(float turns) {
    float x = (turns - 0.5) * PI, x2 = x * x;
    vec2 series = 1.0 / vec2(-3628800.0, -39916800.0);
    series = series * x2 + 1.0 / vec2(40320.0, 362880.0);
    series = series * x2 - 1.0 / vec2(720.0, 5040.0);
    series = series * x2 + 1.0 / vec2(24.0, 120.0);
    series = series * x2 - 1.0 / vec2(2.0, 6.0);
    vec2 halfAngle = (series * x2 + 1.0) * vec2(1.0, x);
    return -Multiply(halfAngle, halfAngle);
}

// The height spectrum at a phase. Each wave meets the mirror of its opposite, so heights are real.
vec2 HeightSpectrum(vec4 start, float phase) {
    vec2 turn = PointOnCircle(1.0 - phase / (2.0 * PI));
    return Multiply(start.xy, turn) + Multiply(start.zw, turn) * vec2(1.0, -1.0);
}
