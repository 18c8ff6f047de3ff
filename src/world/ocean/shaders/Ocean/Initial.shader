// A Phillips spectrum with random amplitudes: that of each wave, and that of its opposite.
@include Shaders/Include/waves

uniform float _RandomSeed1, _RandomSeed2, _Amplitude;
uniform vec2 _Wind;

// Above 0 and at most 1.
float Random(ivec2 texel, float seed) {
    uint bits = uint(texel.x + texel.y * _Resolution) + floatBitsToUint(seed) * 2654435761u;
    for (int i = 0; i < 3; ++i) bits = (bits ^ (bits >> 15)) * 0x2c9277b5u + 0x9e3779b9u;
    return float((bits >> 8) + 1u) / 16777216.0;
}

float Energy(vec2 k) {
    float k2 = dot(k, k), longest = dot(_Wind, _Wind) / GRAVITY;
    if (k2 == 0.0 || longest == 0.0) return 0.0;
    float alongWind = dot(normalize(k), normalize(_Wind));
    float spread = mix(0.12, 1.0, alongWind * alongWind) * (alongWind < 0.0 ? 0.15 : 1.0);
    float texel = _Length / float(_Resolution);  // waves too short for the maps fade out
    // The factor makes the default amplitude a moderate sea.
    return 20.0 * _Amplitude * exp(-1.0 / (k2 * longest * longest) - k2 * texel * texel * 0.3) / (k2 * k2) * spread;
}

vec2 Amplitude(ivec2 texel) {
    float radius = sqrt(max(-2.0 * log(Random(texel, _RandomSeed1)), 0.0));
    float angle = 2.0 * PI * Random(texel, _RandomSeed2);
    return vec2(cos(angle), sin(angle)) * radius * sqrt(Energy(WaveNumber(texel)) / 2.0) * 2.0 * PI / _Length;
}

void main() { oColor = vec4(Amplitude(Texel()), Amplitude(Wrapped(-Texel()))); }
