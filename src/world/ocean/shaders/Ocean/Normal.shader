// The normal of the displaced surface.
@include Shaders/Include/waves

uniform sampler2D _DisplacementMap, _HeightMap;

void main() {
    vec2 run = _Length / float(_Resolution) + texelFetch(_DisplacementMap, Texel(), 0).yw;
    vec2 lean = -texelFetch(_HeightMap, Texel(), 0).zw * run.yx;
    // Where a crest folds over, the surface must still face the sky.
    oColor = vec4(normalize(vec3(lean.x, max(abs(run.x * run.y), 1e-4), lean.y)), 1.0);
}
