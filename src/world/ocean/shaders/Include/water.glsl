// What the two seas' surfaces share.
@include Shaders/Include/lighting
@include Shaders/Include/noise
@fragment
// The opaque picture. A sea bed writes how deep it lies into alpha, from 0 at the water line to 1 where it
// can no longer be seen; whatever else is opaque writes 1.
uniform sampler2D _RefractionTex;

// What lies under this pixel, moved by the waves. Dry land in front of the water is not drawn into it.
vec4 Refracted(vec2 bend) {
    vec2 uv = gl_FragCoord.xy / uTargetSize;
    vec4 straight = texture(_RefractionTex, uv), bent = texture(_RefractionTex, uv + bend * straight.a);
    return bent.a > straight.a * 0.5 ? bent : straight;
}

vec3 ReflectedSky(vec3 toEye, vec3 normal) {
    return mix(uAmbientEquator, uAmbientSky, pow(Saturate(reflect(-toEye, normal).y * 2.0), 0.7));
}

vec3 SunGlint(vec3 toEye, vec3 normal, float glossiness) {
    return uSunColor * pow(Saturate(dot(normal, normalize(toEye + uToSun))), glossiness);
}
