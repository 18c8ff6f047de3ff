// The spectra of the height and of its change per texel: the map becomes (height, 0, along x, along z).
@include Shaders/Include/waves

uniform sampler2D _Initial, _Phase;

void main() {
    vec2 height = HeightSpectrum(texture(_Initial, vUv), texture(_Phase, vUv).r), slope = SlopeFactor(1);
    oColor = vec4(height, Multiply(height, vec2(-slope.y, slope.x)));
}
