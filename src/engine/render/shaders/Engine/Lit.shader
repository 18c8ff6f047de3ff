// Solid things under the sun, or under their lightmap. The keywords _ALPHATEST_ON, _ALPHABLEND_ON and
// _ALPHAPREMULTIPLY_ON say what alpha means; without them it is ignored.
@default _Color 1 1 1 1
@default _MainTexTiling 1 1 0 0
@default _Emission 0 0 0
@default _Gloss 0.1
@default _Cutoff 0.5
@include Shaders/Include/lighting

uniform sampler2D _MainTex, uLightmap;
uniform vec4 _Color, _MainTexTiling, uLightmapTiling;
uniform vec3 _Emission;
uniform float _Gloss, _Cutoff;
varying vec3 vPosition, vNormal;
varying vec2 vUv, vLightmapUv;
varying vec4 vColor;

@vertex
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vUv = Tiled(aUv0, _MainTexTiling);
    vLightmapUv = Tiled(aUv1, uLightmapTiling);
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}

@fragment
vec3 Shade(vec3 surface) {
    // A lightmap holds half the light, so that it can brighten as well as darken.
    if (uLightmapTiling != vec4(0.0)) return surface * texture(uLightmap, vLightmapUv).rgb * 2.0;

    vec3 normal = normalize(vNormal), halfway = normalize(uToSun + normalize(uCameraPosition - vPosition));
    vec3 sun = uSunColor * max(dot(normal, uToSun), 0.0) * Sunshine(vPosition, normal);
    return surface * (AmbientLight(normal) + sun) + sun * _Gloss * pow(Saturate(dot(normal, halfway)), 32.0);
}

void main() {
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef _ALPHATEST_ON
    if (surface.a < _Cutoff) discard;
#endif
    vec3 color = Fogged(Shade(surface.rgb) + _Emission, vPosition);
#if defined(_ALPHAPREMULTIPLY_ON)
    oColor = vec4(color * surface.a, surface.a);
#elif defined(_ALPHABLEND_ON)
    oColor = vec4(color, surface.a);
#else
    oColor = vec4(color, 1.0);
#endif
}
