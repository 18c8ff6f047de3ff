// Whitecaps, from 0 to 1: where the displacement squeezes the surface, and more so where it is steep.
// "_Length" is the number of mesh cells across the map, and the squeeze is measured over half a cell.
@include Shaders/Include/waves

uniform sampler2D _Displacement, _Bump;

void main() {
    int reach = max(int(float(_Resolution) / _Length) / 4, 1);
    vec2 alongX = Neighbour(_Displacement, reach, 0).xz - Neighbour(_Displacement, -reach, 0).xz;
    vec2 alongZ = Neighbour(_Displacement, 0, reach).xz - Neighbour(_Displacement, 0, -reach).xz;
    float squeeze = -(alongX.x + alongZ.y), steepness = 1.0 - Neighbour(_Bump, 0, 0).y;
    oColor = vec4(vec3(smoothstep(0.7, 1.7, squeeze + steepness)), 1.0);
}
