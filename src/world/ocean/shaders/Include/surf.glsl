// What the two foam bakes share.
@fragment
uniform sampler2D _SkewLutTex;
uniform vec3 _WaveSourcePos;  // x and z count from 0 to 1 across the baked area
uniform float _Amp, _R;

// In turns. It makes the surf reach each stretch of shore at another time.
float TurnsFromSource() { return distance(vUv, _WaveSourcePos.xz) * 16.0; }

// The phase of a wave that leans forward, at this point of its turn.
float SkewedPhase(float turns) { return texture(_SkewLutTex, vec2(fract(turns), 0.5)).r; }
