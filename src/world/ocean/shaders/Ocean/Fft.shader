// One step of an inverse FFT that sorts itself, on two complex numbers at once: it joins pairs of transforms
// into transforms of twice their size, along the rows (_HORIZONTAL) or the columns (_VERTICAL).
uniform sampler2D _Input;
uniform float _TransformSize, _SubTransformSize;
flat varying float vTexel, vBlocksPerTexel, vHalfBlock;

@include Shaders/Include/waves

@vertex
// This pass is nearly all of the ocean's cost, so it divides here and not for every texel.
void main() {
    vTexel = 1.0 / _TransformSize;
    vBlocksPerTexel = 1.0 / _SubTransformSize;
    vHalfBlock = 0.5 * _SubTransformSize / _TransformSize;
    gl_Position = vec4(aPosition, 1.0);
}

@fragment
#ifdef _VERTICAL
#define ALONG y
#else
#define ALONG x
#endif

void main() {
    float blocks = (gl_FragCoord.ALONG - 0.5) * vBlocksPerTexel, turns = fract(blocks);
    vec2 even = gl_FragCoord.xy * vTexel;
    even.ALONG = (floor(blocks) + fract(turns * 2.0)) * vHalfBlock + 0.5 * vTexel;
    vec2 odd = even;
    odd.ALONG += 0.5;

    vec2 twiddle = PointOnCircle(turns);
    vec4 b = texture(_Input, odd);
    oColor = texture(_Input, even) + vec4(Multiply(twiddle, b.xy), Multiply(twiddle, b.zw));
}
