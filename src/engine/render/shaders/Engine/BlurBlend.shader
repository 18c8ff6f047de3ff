// Lays a blurred picture over the sharp one, everywhere or only above and below the middle band.
@blend alpha

uniform sampler2D _MainTex;
uniform float _KeepMiddle;

@fragment
void main() {
    float outside = smoothstep(0.18, 0.32, abs(vUv.y - 0.5));
    oColor = vec4(texture(_MainTex, vUv).rgb, mix(1.0, outside, _KeepMiddle));
}
