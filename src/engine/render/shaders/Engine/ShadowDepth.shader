// How far from the sun each caster is.
@cull none

@vertex
void main() { gl_Position = ClipPosition(); }

@fragment
void main() { oColor = vec4(gl_FragCoord.z); }
