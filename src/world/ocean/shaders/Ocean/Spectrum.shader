// The spectra of the displacement, which draws the water towards the crests. A displacement is real, so the
// imaginary parts are free to carry its change per texel: the map becomes (x, dx along x, z, dz along z).
@include Shaders/Include/waves

uniform sampler2D _Initial, _Phase;
uniform float _Choppiness;

void main() {
    vec2 k = WaveNumber(Texel()), height = HeightSpectrum(texture(_Initial, vUv), texture(_Phase, vUv).r);
    vec2 pull = k / max(length(k), 1e-6) * _Choppiness * (1.0 - SlopeFactor(3)), turned = vec2(-height.y, height.x);
    oColor = vec4(turned * pull.x, turned * pull.y);
}
