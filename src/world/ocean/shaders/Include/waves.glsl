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

// The height spectrum at this texel's phase. Each wave meets the mirror of its opposite, so heights are real.
vec2 HeightSpectrum(sampler2D initial, sampler2D phases) {
    vec4 start = texelFetch(initial, Texel(), 0);
    float phase = texelFetch(phases, Texel(), 0).r;
    vec2 turn = vec2(cos(phase), -sin(phase));
    return Multiply(start.xy, turn) + Multiply(start.zw, turn) * vec2(1.0, -1.0);
}
