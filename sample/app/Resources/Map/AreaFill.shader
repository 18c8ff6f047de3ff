// An area of the world map. "_Color2" fills it, more strongly towards its border, and "_NormalEdgeColor" makes
// that border glow. The texture coordinates are the distances to its four sides.
@queue 3100
@blend alpha
@cull none
@depth test

uniform vec4 _Color2, _NormalEdgeColor;
varying vec4 vSides;

@vertex
void main() {
    vSides = vec4(aUv0, aUv1);
    gl_Position = ClipPosition();
}

@fragment
void main() {
    float toBorder = min(min(vSides.x, vSides.y), min(vSides.z, vSides.w));
    // The camps' alphas are faint and far apart; the root evens them out.
    float fill = sqrt(_Color2.a) * (0.5 + 0.9 * exp(-toBorder / 7.0));
    float glow = min(_NormalEdgeColor.a * 25.0, 1.0) * (0.14 + 0.8 * exp(-toBorder / 6.0));
    vec3 color = mix(_Color2.rgb, mix(_NormalEdgeColor.rgb, vec3(1.0), 0.55), glow / max(glow + fill * (1.0 - glow), 1e-4));
    oColor = vec4(color, glow + fill * (1.0 - glow));
}
