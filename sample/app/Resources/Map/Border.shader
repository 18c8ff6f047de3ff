// A border line that is solid on one side and fades towards the other, which "_Flip" chooses.
@queue 3110
@blend alpha
@cull none
@depth test

uniform vec4 _Color;
uniform float _Flip;
varying float vAcross;

@vertex
void main() {
    vAcross = abs(aUv0.y - _Flip);
    gl_Position = ClipPosition();
}

@fragment
void main() { oColor = vec4(_Color.rgb, _Color.a * smoothstep(0.0, 0.7, vAcross) * smoothstep(1.0, 0.8, vAcross)); }
