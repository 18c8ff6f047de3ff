// The spectrum of the height.
@include Shaders/Include/waves

uniform sampler2D _Initial, _Phase;

void main() { oColor = vec4(HeightSpectrum(texture(_Initial, vUv), texture(_Phase, vUv).r), 0.0, 0.0); }
