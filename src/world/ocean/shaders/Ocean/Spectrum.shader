// The spectra of the displacement along x and along z, which draws the water towards the crests.
@include Shaders/Include/waves

uniform sampler2D _Initial, _Phase;
uniform float _Choppiness;

void main() {
    vec2 k = WaveNumber(Texel()), height = HeightSpectrum(texture(_Initial, vUv), texture(_Phase, vUv).r);
    vec2 pull = k / max(length(k), 1e-6) * _Choppiness, turned = vec2(-height.y, height.x);
    oColor = vec4(turned * pull.x, turned * pull.y);
}
