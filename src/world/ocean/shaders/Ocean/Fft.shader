// One step of an inverse FFT that sorts itself, on two complex numbers at once: it joins pairs of transforms
// into transforms of twice their size, along the rows (_HORIZONTAL) or the columns (_VERTICAL).
//
// A line holds its transforms interleaved: the first value of each, then the second of each, and so on. That
// keeps this pass, which is nearly all of the ocean's cost, down to a few operations besides its two reads.
uniform sampler2D _Input;
uniform float _SubTransformSize;
varying vec2 vUv, vValueIndex;
flat varying float vStride;

@include Shaders/Include/waves

@vertex
void main() {
    vUv = aUv0;
    vValueIndex = aUv0 * _SubTransformSize;
    vStride = 1.0 / _SubTransformSize;
    gl_Position = vec4(aPosition, 1.0);
}

@fragment
#ifdef _VERTICAL
#define ALONG y
#else
#define ALONG x
#endif

void main() {
    float turns = floor(vValueIndex.ALONG) * vStride;
    vec2 even = vUv;
    even.ALONG = fract(even.ALONG + turns);
    vec2 odd = even;
    odd.ALONG += vStride;

    vec2 twiddle = PointOnCircle(turns);
    vec4 b = textureLod(_Input, odd, 0.0);
    oColor = textureLod(_Input, even, 0.0) + vec4(Multiply(twiddle, b.xy), Multiply(twiddle, b.zw));
}
