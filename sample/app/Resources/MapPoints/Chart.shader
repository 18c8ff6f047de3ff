// The world-type map in colours that are easier on the eye than its pure red, green, blue and black.
uniform sampler2D _MainTex;
varying vec2 vUv;

@vertex
void main() {
    vUv = aUv0;
    gl_Position = ClipPosition();
}

@fragment
void main() {
    const vec3 land = vec3(0.55, 0.53, 0.38), forest = vec3(0.25, 0.45, 0.32);
    const vec3 sea = vec3(0.08, 0.29, 0.43), deep = vec3(0.06, 0.2, 0.33);
    vec3 type = texture(_MainTex, vUv).rgb;
    float none = 2.0 * min(type.r, min(type.g, type.b));
    vec3 color = deep + mat3(land - deep, forest - deep, sea - deep) * (type - 0.5 * none);
    oColor = vec4(mix(color, vec3(0.055, 0.15, 0.24), Saturate(none)), 1.0);
}
