// A texture times the vertex colour and "_Color", without light.
@default _Color 1 1 1 1
@default _MainTexTiling 1 1 0 0

uniform sampler2D _MainTex;
uniform vec4 _Color, _MainTexTiling;
varying vec2 vUv;
varying vec4 vColor;

@vertex
void main() {
    vUv = Tiled(aUv0, _MainTexTiling);
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}

@fragment
void main() { oColor = texture(_MainTex, vUv) * vColor; }
