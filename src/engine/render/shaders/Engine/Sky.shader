// A skybox of three colours, with the sun, its halo and its flare.
@cull none
@depth test
@default _SkyColor 0.2 0.42 0.72 1
@default _HorizonColor 0.72 0.83 0.92 1
@default _GroundColor 0.25 0.3 0.34 1
@include Shaders/Include/lighting

uniform vec3 _SkyColor, _HorizonColor, _GroundColor;
uniform vec2 uSunGlow;  // the strengths of halo and flare

@fragment
vec3 Unproject(float depth) {
    vec4 point = uClipToWorld * vec4(vUv * 2.0 - 1.0, depth, 1.0);
    return point.xyz / point.w;
}

void main() {
    vec3 sight = normalize(Unproject(0.99) - Unproject(-1.0));
    vec3 color = mix(_HorizonColor, sight.y > 0.0 ? _SkyColor : _GroundColor, pow(Saturate(abs(sight.y) * 2.0), 0.7));
    float nearSun = Saturate(dot(sight, uToSun));
    float glow = smoothstep(0.9994, 0.9997, nearSun) + uSunGlow.x * 0.4 * pow(nearSun, 24.0) +
                 uSunGlow.y * 0.3 * pow(nearSun, 900.0);
    oColor = vec4(color + uSunColor * glow, 1.0);
}
