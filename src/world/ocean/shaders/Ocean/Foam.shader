// A foam sprite. "_Alpha" runs from 0 to 1 over its cycle; it thins out towards the end instead of vanishing.
@queue 2700
@blend alpha
@depth test

uniform sampler2D _FoamTex;
uniform float _Alpha;
varying vec2 vUv;

@vertex
void main() {
    vUv = aUv0;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    oColor = texture(_FoamTex, vUv);
    oColor.a *= Saturate(_Alpha * 3.0) * (1.0 - smoothstep(0.55, 1.0, _Alpha));
}
