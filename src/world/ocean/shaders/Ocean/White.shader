// Whitecaps, from 0 to 1: where the displacement squeezes the surface, and more so where it is steep.
// "_Length" is the number of mesh cells across the map, and the squeeze is measured over half a cell.
@include Shaders/Include/waves

uniform sampler2D _Displacement, _Bump;

void main() {
    vec2 stretch = texelFetch(_Displacement, Texel(), 0).yw * (0.5 * float(_Resolution) / _Length);
    float steepness = 1.0 - texelFetch(_Bump, Texel(), 0).y;
    oColor = vec4(vec3(smoothstep(0.7, 1.7, steepness - stretch.x - stretch.y)), 1.0);
}
