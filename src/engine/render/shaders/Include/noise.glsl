// Smooth value noise from 0 to 1, with about one feature per unit.
float Noise(vec2 point) {
    uvec2 cell = uvec2(ivec2(floor(point)));
    uvec4 bits = (cell.x + uvec4(0, 1, 0, 1)) * 0x9e3779b1u + (cell.y + uvec4(0, 0, 1, 1)) * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c9277b5u;
    vec4 corners = vec4(bits >> 16) / 65535.0;
    vec2 blend = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(corners.x, corners.y, blend.x), mix(corners.z, corners.w, blend.x), blend.y);
}
