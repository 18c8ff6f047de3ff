// Glyphs from the font's sheet, and pictures from "_EmojiTex" where texture coordinate set 1 is not zero.
@queue transparent
@blend alpha
@cull none
@depth test

uniform sampler2D _MainTex, _EmojiTex;
varying vec2 vGlyphUv, vEmojiUv;
varying vec4 vColor;

@vertex
void main() {
    vGlyphUv = aUv0;
    vEmojiUv = aUv1;
    vColor = aColor;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    vec4 glyph = texture(_MainTex, vGlyphUv) * vColor;
    // A picture fades with its text but keeps its own colours.
    vec4 emoji = texture(_EmojiTex, vEmojiUv) * vec4(1.0, 1.0, 1.0, vColor.a);
    oColor = vEmojiUv == vec2(0.0) ? glyph : emoji;
}
