// The surf over the sea bed. Red is its height at time 0, green its phase in turns, and blue the depth of the
// water from 0 to 1.
@include Shaders/Include/surf

uniform sampler2D _FoamTerrianHeightTex;

// Lightly smoothed, since the map is coarse.
float Depth() {
    vec2 corner = 0.5 / uTargetSize;
    return (textureLod(_FoamTerrianHeightTex, vUv + corner, 0.0).r +
            textureLod(_FoamTerrianHeightTex, vUv - corner, 0.0).r +
            textureLod(_FoamTerrianHeightTex, vUv + vec2(corner.x, -corner.y), 0.0).r +
            textureLod(_FoamTerrianHeightTex, vUv - vec2(corner.x, -corner.y), 0.0).r) / 4.0;
}

void main() {
    float depth = Depth(), turns = depth * _R + TurnsFromSource();
    oColor = vec4(_Amp * (1.0 - depth) * (0.5 + 0.5 * cos(SkewedPhase(turns))), turns, depth, 1.0);
}
