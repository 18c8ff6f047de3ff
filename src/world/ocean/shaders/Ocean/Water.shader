// The surface of the sea whose mesh is moved by the processor.
@queue 2600
@default _SeaColor 0.02 0.16 0.26
@default _CrestColor 0.1 0.55 0.55

uniform sampler2D _FresnelLookUp;
uniform vec3 _SeaColor, _CrestColor;
varying vec3 vPosition, vNormal;

@include Shaders/Include/water

@vertex
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}

@fragment
// Ripples finer than the mesh.
vec2 Ripples(vec2 place) {
    vec2 drift = vec2(uTime * 0.9, uTime * 0.4);
    return vec2(Noise(place * 1.7 + drift), Noise(place * 1.9 - drift.yx + 31.0)) +
           vec2(Noise(place * 4.3 - drift), Noise(place * 4.7 + drift.yx)) * 0.5 - 0.75;
}

void main() {
    vec3 toEye = uCameraPosition - vPosition, normal = normalize(vNormal);
    normal.xz += Ripples(vPosition.xz) * 0.22 / (1.0 + length(toEye) * 0.02);
    normal = normalize(normal);
    toEye = normalize(toEye);

    // Light shines through the tops of the waves.
    float glow = Saturate(vPosition.y * 0.22 + 0.15) * Saturate(1.2 - normal.y * 0.6);
    vec3 water = mix(_SeaColor, _CrestColor, glow) * (uAmbientSky * 0.5 + uSunColor * 0.8);
    vec4 below = Refracted(normal.xz * 0.05);
    water = mix(below.rgb * _CrestColor * 1.6, water, smoothstep(0.0, 0.8, below.a));

    float reflected = texture(_FresnelLookUp, vec2(dot(normal, toEye), 0.5)).a;
    vec3 color = mix(water, ReflectedSky(toEye, normal), reflected * 0.85);
    color += SunGlint(toEye, normal, 700.0) * 1.4 + SunGlint(toEye, normal, 50.0) * 0.1;
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
