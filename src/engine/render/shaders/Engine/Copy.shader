uniform sampler2D _MainTex;

@fragment
void main() { oColor = texture(_MainTex, vUv); }
