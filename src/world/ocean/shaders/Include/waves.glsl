// What the wave passes share. A vec2 is a complex number, and a spectrum's texels are in the transform's own
// order: the wave numbers from 0 up, and then the negative ones.
@fragment
const float GRAVITY = 9.81;

uniform int _Resolution;
uniform float _Length;

ivec2 Texel() { return ivec2(gl_FragCoord.xy); }
ivec2 Wrapped(ivec2 texel) { return texel & (_Resolution - 1); }

vec2 WaveNumber(ivec2 texel) {
    return vec2(Wrapped(texel + _Resolution / 2) - _Resolution / 2) * 2.0 * PI / _Length;
}

// A spectrum times i and this gives its field's change per texel. Short waves fade out of it, the sooner the
// higher `smoothing` is.
vec2 SlopeFactor(int smoothing) {
    vec2 share = fract(gl_FragCoord.xy / float(_Resolution) + (0.5 - 0.5 / float(_Resolution))) * 2.0 - 1.0;
    vec2 fade = 1.0 - share * share;
    for (int i = 0; i < smoothing; ++i) fade *= fade;
    return PI * share * fade;
}

vec2 Multiply(vec2 a, vec2 b) { return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x); }

// The cosine and sine of 0 to 1 turns. A device's own may be too coarse for sixteen passes in a row, and are
// slow on a software renderer; these Chebyshev fits are good to 1e-6.
vec2 PointOnCircle(float turns) {
    float x = turns - 0.5, x2 = x * x;
    vec2 sum = vec2(21.0711056, 12.2688599);
    sum = sum * x2 - vec2(58.7904921, 41.2037436);
    sum = sum * x2 + vec2(85.2716215, 76.5796879);
    sum = sum * x2 - vec2(64.9286574, 81.5961388);
    sum = sum * x2 + vec2(19.7389804, 41.3414194);
    return (sum * x2 - vec2(0.999999211, 6.28318279)) * vec2(1.0, x);
}

// The height spectrum at a phase. Each wave meets the mirror of its opposite, so heights are real.
vec2 HeightSpectrum(vec4 start, float phase) {
    vec2 turn = PointOnCircle(1.0 - phase / (2.0 * PI));
    return Multiply(start.xy, turn) + Multiply(start.zw, turn) * vec2(1.0, -1.0);
}
