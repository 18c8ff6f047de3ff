// One direction of a Gaussian blur.
uniform sampler2D _MainTex;
uniform vec2 _Step;

@fragment
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float tap = -6.0; tap <= 6.0; ++tap) {
        float weight = exp(-tap * tap / 18.0);
        sum += texture(_MainTex, vUv + _Step * tap) * weight;
        total += weight;
    }
    oColor = sum / total;
}
