// Pictures, glyphs and rounded rectangles share this one program, so that a whole screen is a single draw.
// Each gives a value, a texel or a depth inside an edge, which a ramp turns into coverage. A second ramp cuts a hole.
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
flat in vec3 vRamp;  // Slope, offset, and the offset of the hole.
flat in vec2 vCore;  // Half the size of a rectangle without its rounding; negative for a texture.

out vec4 oColor;

// Leans toward the larger of two mipmaps, so that a picture is never blown up from a smaller copy.
const float kSharpen = -0.5;

void main() {
#ifdef PLAIN
    oColor = vColor;
#else
    vec2 beyond = abs(vUv) - vCore;
    float depth = -length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    vec4 value = vCore.x < 0.0 ? texture(uTexture, vUv, kSharpen) : vec4(depth);
    oColor = vColor * (clamp(value * vRamp.x + vRamp.y, 0.0, 1.0) - clamp(depth * vRamp.x + vRamp.z, 0.0, 1.0));
#endif
}
