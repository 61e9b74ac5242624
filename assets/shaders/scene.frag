// Writes premultiplied alpha. A cover of 0 makes the same blend additive.

uniform vec3 uFogColor;

in vec4 vColor;
in vec2 vFogAndCover;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef GLOSSY
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
in vec4 vNormalAndGloss;
in vec3 vFromEye;
#endif

out vec4 oColor;

void main() {
    vec3 color = vColor.rgb;
#ifdef GLOSSY
    vec3 normal = normalize(vNormalAndGloss.xyz);
    vec3 view = normalize(vFromEye);
    vec3 mirrored = reflect(view, normal);
    float rim = 1.0 - abs(dot(view, normal));
    float sky = smoothstep(-0.05, 0.1, mirrored.y) * (1.0 - 0.7 * mirrored.y);
    float highlight = max(dot(mirrored, uToSun) * 8.0 - 7.0, 0.0);
    color *= 1.0 - vNormalAndGloss.w * 0.12 * (1.0 - smoothstep(-0.75, 0.0, mirrored.y));
    color = mix(color, uSkyAmbient * 1.4, vNormalAndGloss.w * sky * (0.1 + 0.45 * rim * rim * rim));
    // A second, softer lamp hangs above the viewer, so that paint gleams from every side.
    float gleam = max(dot(mirrored, normalize(vec3(0.0, 1.1, 0.0) - view)) * 3.0 - 2.0, 0.0);
    color += vNormalAndGloss.w * gleam * gleam * 0.2;
    color += uSun * (vNormalAndGloss.w * highlight * highlight * 0.8);
#endif

    vec4 result = vec4(color * vColor.a, vColor.a);
#ifdef TEXTURED
    result *= texture(uTexture, vUv);
#endif
    result.a *= vFogAndCover.y;

    float fog = clamp(vFogAndCover.x, 0.0, 1.0);
    oColor = vec4(mix(result.rgb, uFogColor * result.a, smoothstep(0.0, 1.0, fog)), result.a);
}
