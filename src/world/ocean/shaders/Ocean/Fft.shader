// One step of an inverse FFT that sorts itself, on two complex numbers at once: it joins pairs of transforms
// into transforms of twice their size, along the rows (_HORIZONTAL) or the columns (_VERTICAL).
@include Shaders/Include/waves

uniform sampler2D _Input;
uniform int _TransformSize, _SubTransformSize;

#ifdef _VERTICAL
#define ALONG y
#else
#define ALONG x
#endif

void main() {
    ivec2 even = Texel(), odd = Texel();
    int within = even.ALONG & (_SubTransformSize - 1);
    even.ALONG = ((even.ALONG - within) >> 1) + (within & ((_SubTransformSize >> 1) - 1));
    odd.ALONG = even.ALONG + (_TransformSize >> 1);

    float angle = float(within) * (2.0 * PI / float(_SubTransformSize));
    vec2 twiddle = vec2(cos(angle), sin(angle));
    vec4 b = texelFetch(_Input, odd, 0);
    oColor = texelFetch(_Input, even, 0) + vec4(Multiply(twiddle, b.xy), Multiply(twiddle, b.zw));
}
