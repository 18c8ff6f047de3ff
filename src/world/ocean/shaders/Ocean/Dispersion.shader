// Moves every wave's phase on; in deep water longer waves are faster.
@include Shaders/Include/waves

uniform sampler2D _Phase;
uniform float _DeltaTime;

void main() {
    float frequency = sqrt(GRAVITY * length(WaveNumber(Texel())));
    oColor = vec4(mod(texture(_Phase, vUv).r + frequency * _DeltaTime, 2.0 * PI));
}
