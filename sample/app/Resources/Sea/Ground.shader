// Faceted land and sea bed, coloured by its vertices. It writes how deep it lies into alpha, for the water.
@default _Color 1 1 1 1
@default _VisibleDepth 7.5
@include Shaders/Include/lighting
@include Shaders/Include/noise

uniform vec4 _Color;
uniform float _VisibleDepth;
varying vec3 vPosition, vColor;

@vertex
void main() {
    vPosition = WorldPosition();
    vColor = aColor.rgb * _Color.rgb;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    float depth = Saturate(-vPosition.y / _VisibleDepth);
    vec3 normal = normalize(cross(dFdy(vPosition), dFdx(vPosition)));
    vec3 color = vColor * DiffuseLight(vPosition, normal) * 0.92;

    // Reefs, and the net of light that the waves throw on the sand.
    vec2 place = vPosition.xz;
    float reef = smoothstep(0.55, 0.75, Noise(place * 0.16) * 0.7 + Noise(place * 0.6) * 0.3);
    float net = 1.0 - abs(Noise(place * 0.7 + uTime * 0.4) - Noise(place * 0.7 - uTime * 0.3 + 9.0));
    color *= 1.0 + smoothstep(0.0, 0.25, depth) * (pow(net, 10.0) * 0.22 - reef * 0.4);

    oColor = vec4(depth > 0.0 ? color : Fogged(color, vPosition), depth);
}
