// The normal of the surf's steepest flank, as 0.5 + normal / 2. It leans the way that the sea bed falls.
@include Shaders/Include/surf

uniform sampler2D _FoamGradTex;
uniform float _T, _B;

void main() {
    float lean = 1.0 + 0.3 * _B * cos(SkewedPhase(TurnsFromSource()));
    vec2 slope = texture(_FoamGradTex, vUv).xz * _Amp * _R * lean * _T / (2.0 * PI);
    oColor = vec4(normalize(vec3(slope.x, 1.0, slope.y)) * 0.5 + 0.5, 1.0);
}
