// The sun, its shadows, the ambient light and the fog of the current render settings.
uniform vec3 uToSun, uSunColor;
uniform vec3 uAmbientSky, uAmbientEquator, uAmbientGround;
uniform vec4 uFog;  // mode (0 for none), start, end, density
uniform vec3 uFogColor;
uniform mat4 uWorldToShadow;
uniform sampler2D uShadowMap;
uniform vec2 uShadowTexel;  // its size in the world (0 without shadows), and how many there are across
uniform float uReceivesShadows;

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
}

// From 0 in full shadow to 1 in the open.
float Sunshine(vec3 position, vec3 normal) {
    if (uShadowTexel.x * uReceivesShadows == 0.0) return 1.0;
    vec3 lifted = position + (normal * 2.0 + uToSun) * uShadowTexel.x;  // or a surface would shade itself
    vec3 point = (uWorldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    if (any(greaterThan(abs(point - 0.5), vec3(0.499)))) return 1.0;

    vec2 texel = point.xy * uShadowTexel.y - 0.5, blend = fract(texel);
    ivec2 corner = ivec2(texel);
    vec4 lit = step(point.z, vec4(texelFetch(uShadowMap, corner, 0).r,
                                  texelFetch(uShadowMap, corner + ivec2(1, 0), 0).r,
                                  texelFetch(uShadowMap, corner + ivec2(0, 1), 0).r,
                                  texelFetch(uShadowMap, corner + ivec2(1, 1), 0).r));
    return mix(mix(lit.x, lit.y, blend.x), mix(lit.z, lit.w, blend.x), blend.y);
}

vec3 DiffuseLight(vec3 position, vec3 normal) {
    return AmbientLight(normal) + uSunColor * max(dot(normal, uToSun), 0.0) * Sunshine(position, normal);
}

// From 0 in clear air to 1 where only fog is seen.
float FogAmount(vec3 position) {
    if (uFog.x == 0.0) return 0.0;
    float range = distance(position, uCameraPosition), thickness = range * uFog.w;
    if (uFog.x == 1.0) return Saturate((range - uFog.y) / max(uFog.z - uFog.y, 1e-4));
    return Saturate(1.0 - exp(uFog.x == 2.0 ? -thickness : -thickness * thickness));
}

vec3 Fogged(vec3 color, vec3 position) { return mix(color, uFogColor, FogAmount(position)); }
