// A glyph over its outline. Sets 1 and 2 hold the glyph's rectangle in the font's sheet, and a negative x in
// set 3 marks the shadow, whose offset is already in the vertices.
@queue transparent
@blend alpha
@cull none
@depth test

uniform sampler2D _MainTex;
uniform vec4 _OutlineColor, _ShadowOutlineColor;
uniform float _OutlineWidth, _ShadowOutlineWidth;
varying vec2 vUv, vPlace;
varying vec4 vColor, vGlyphRect, vOutlineColor;
varying float vOutlineWidth;

@vertex
void main() {
    bool shadow = aUv3.x < 0.0;
    vUv = aUv0;
    vPlace = aPosition.xy;
    vColor = aColor;
    // A disabled effect leaves its material on the text, but gives no rectangles.
    vGlyphRect = aUv1 == aUv2 ? vec4(0.0, 0.0, 1.0, 1.0) : vec4(aUv1, aUv2);
    vOutlineColor = shadow ? _ShadowOutlineColor : _OutlineColor;
    vOutlineWidth = aUv1 == aUv2 ? 0.0 : shadow ? _ShadowOutlineWidth : _OutlineWidth;
    gl_Position = ClipPosition();
}

@fragment
// The rim of a glyph's rectangle is empty, so clamping to it keeps the neighbours out.
float Coverage(vec2 uv) {
    vec2 halfTexel = 0.5 / vec2(textureSize(_MainTex, 0));
    return textureLod(_MainTex, min(max(uv, vGlyphRect.xy + halfTexel), vGlyphRect.zw - halfTexel), 0.0).a;
}

void main() {
    float reach = vOutlineWidth * length(dFdx(vUv)) / max(length(dFdx(vPlace)), 1e-6);
    float glyph = Coverage(vUv);
    float outline = 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = float(i) * PI / 8.0;
        vec2 offset = vec2(cos(angle), sin(angle)) * reach;
        outline = max(outline, max(Coverage(vUv + offset), Coverage(vUv + offset * 0.5)));
    }
    outline *= vOutlineWidth > 0.0 ? vOutlineColor.a * (1.0 - glyph) : 0.0;

    float alpha = glyph + outline;
    oColor = vec4((vColor.rgb * glyph + vOutlineColor.rgb * outline) / max(alpha, 1e-4), alpha * vColor.a);
}
