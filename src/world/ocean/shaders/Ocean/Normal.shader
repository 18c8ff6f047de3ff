// The normal of the displaced surface.
@include Shaders/Include/waves

uniform sampler2D _DisplacementMap, _HeightMap;

vec3 Point(int x, int y) {
    vec2 place = vec2(x, y) * _Length / float(_Resolution) + Neighbour(_DisplacementMap, x, y).xz;
    return vec3(place.x, Neighbour(_HeightMap, x, y).x, place.y);
}

void main() {
    vec3 normal = cross(Point(0, 1) - Point(0, -1), Point(1, 0) - Point(-1, 0));
    // Where a crest folds over, the surface must still face the sky.
    oColor = vec4(normalize(vec3(normal.x, max(abs(normal.y), 1e-4), normal.z)), 1.0);
}
