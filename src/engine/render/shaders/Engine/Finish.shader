// The default post-processing: smooths stair-stepped edges and darkens the corners.
@default _Vignette 0.3

uniform sampler2D _MainTex;
uniform float _Vignette;

@fragment
vec4 Nearby(vec2 pixels) { return texture(_MainTex, vUv + pixels / uTargetSize); }
float Brightness(vec2 pixels) { return dot(Nearby(pixels).rgb, vec3(0.3, 0.6, 0.1)); }

void main() {
    float a = Brightness(vec2(-0.5, -0.5)), b = Brightness(vec2(0.5, -0.5));
    float c = Brightness(vec2(-0.5, 0.5)), d = Brightness(vec2(0.5, 0.5));
    vec2 slope = vec2(b + d - a - c, c + d - a - b);

    // Averaging along an edge, never across it, evens out its steps and keeps it sharp.
    vec2 along = vec2(-slope.y, slope.x) / max(length(slope), 1e-4) * smoothstep(0.03, 0.15, length(slope));
    vec4 color = (Nearby(along * 0.45) + Nearby(along * -0.45)) * 0.5;

    vec2 fromCenter = vUv * 2.0 - 1.0;
    oColor = vec4(color.rgb * (1.0 - _Vignette * smoothstep(0.5, 2.0, dot(fromCenter, fromCenter))), color.a);
}
