// The surface of an ocean patch. It writes no depth, so that lines and areas drawn on the sea are never cut by
// a wave. "_GradientTex" is the water's colour from shallow (left) to deep, and the surf begins where the baked
// depth falls below "_WaveDepthThreahold".
@queue 2600
@depth test

uniform sampler2D _Anim, _Height, _Bump, _White, _GradientTex, _FoamHeightTex, _FoamNormalTex;
uniform vec4 _TilePathInfo, _FoamArea;
uniform vec3 _Tint, _SpecColor, _RimColor;
uniform float _TileSize, _LightWrap, _Glossiness, _WaveDepthThreahold;
varying vec3 vPosition;
varying vec2 vWaveUv, vFoamUv;

@include Shaders/Include/water

@vertex
void main() {
    // Counted in cells from the first patch's corner, so that the waves run on across the patches.
    float resolution = float(textureSize(_Height, 0).x) / 8.0;
    vec2 cell = aUv0 * (resolution * _TileSize - 1.0) + _TilePathInfo.xy * _TilePathInfo.zw * (resolution - 1.0);
    vWaveUv = cell / max(resolution - 1.0, 1.0);

    // A baked texel holds what was measured at its low corner.
    vPosition = WorldPosition();
    vFoamUv = (vPosition.xz - _FoamArea.xy) / _FoamArea.zw + 0.5 / vec2(textureSize(_FoamHeightTex, 0));

    // The swell dies down towards the shore.
    vec3 swell = vec3(0.0, texture(_Height, vWaveUv).x, 0.0);
    swell.xz = texture(_Anim, vWaveUv).xz;
    vPosition += swell * smoothstep(0.3, 1.0, texture(_FoamHeightTex, vFoamUv).b);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}

@fragment
// A second, smaller and turned copy of the waves adds ripples and hides their repetition. Waves smaller than a pixel flatten.
vec2 WaveSlope() {
    const mat2 TURN = mat2(0.94, 0.34, -0.34, 0.94);
    float texelsPerPixel = length(fwidth(vWaveUv)) * float(textureSize(_Bump, 0).x);
    return texture(_Bump, vWaveUv).xz * 0.8 / (1.0 + 0.12 * texelsPerPixel) +
           texture(_Bump, TURN * vWaveUv * 2.7).xz * TURN * 0.8 / (1.0 + 0.4 * texelsPerPixel);
}

float Foam(vec4 surf, float turns, float depth) {
    vec2 place = vPosition.xz;
    float patches = Noise(place * 0.11 + uTime * 0.1);
    float grain = Noise(place * 1.3 - uTime * 0.3) * 0.6 + Noise(place * 0.45 + uTime * 0.2) * 0.4;

    float shallow = 1.0 - smoothstep(_WaveDepthThreahold * 0.7, _WaveDepthThreahold + 1e-4, surf.b);
    float behindCrest = fract(turns + patches * 0.3);
    float breaker = smoothstep(0.0, 0.06, behindCrest) * (1.0 - smoothstep(0.06, 0.5, behindCrest)) * shallow * (0.55 + surf.r * 0.25 + patches * 0.3);
    float wash = 1.0 - smoothstep(0.0, 0.1 + 0.035 * sin(uTime * 1.3 + patches * 9.0), depth);
    float whitecap = texture(_White, fract(vWaveUv)).r * (0.3 + 0.33 * Noise(place * 0.013 + 7.0));
    return smoothstep(0.0, 0.75, max(max(breaker, wash), whitecap) * 1.3 - grain * 0.75);
}

void main() {
    vec4 surf = texture(_FoamHeightTex, vFoamUv);
    float turns = surf.g + uTime * 0.22;
    vec2 slope = WaveSlope() + (texture(_FoamNormalTex, vFoamUv).xz - 0.5) * 0.4 * sin(turns * 2.0 * PI);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y)), toEye = normalize(uCameraPosition - vPosition);
    float sunshine = Sunshine(vPosition, vec3(0.0, 1.0, 0.0));

    vec4 below = Refracted(slope * 0.03);
    float depth = below.a, banks = Noise(vPosition.xz * 0.008) * 0.65 + Noise(vPosition.xz * 0.027) * 0.35;
    vec3 water = texture(_GradientTex, vec2(depth * mix(0.72, 1.0, banks), 0.5)).rgb * _Tint;
    float facing = Saturate((dot(normal, uToSun) + _LightWrap) / (1.0 + _LightWrap));
    vec3 color = water * (uAmbientSky * 0.5 + uSunColor * facing * mix(0.45, 1.0, sunshine));
    color = mix(below.rgb * mix(vec3(0.8, 0.97, 1.0), water * 1.15, sqrt(depth)), color, smoothstep(0.0, 0.85, depth));

    float grazing = pow(1.0 - Saturate(dot(normal, toEye)), 4.0);
    color = mix(color, ReflectedSky(toEye, normal) * _RimColor, 0.04 + 0.8 * grazing);
    color += (SunGlint(toEye, normal, _Glossiness) + SunGlint(toEye, normal, 24.0) * 0.26) * _SpecColor * sunshine;
    color = mix(color, uAmbientSky * 0.6 + uSunColor * mix(0.3, 0.75, sunshine), Foam(surf, turns, depth) * 0.92);
    oColor = vec4(Fogged(color, vPosition), 1.0);
}
