// Everything in the 3D scene. Light is worked out here, for each vertex; only GLOSSY adds work for each pixel.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // gloss, glow, tint, additive

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uFinish;  // gloss, unlit, brightness, additive
uniform float uFogDensity;
uniform vec2 uUvOffset;
uniform vec2 uOutline;  // how far the hull is blown up, in clip space

out vec4 vColor;
out vec2 vFogAndCover;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef GLOSSY
out vec4 vNormalAndGloss;
out vec3 vFromEye;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    gl_Position = uViewProjection * world;

    if (uOutline.x > 0.0) {
        vec4 tip = uViewProjection * vec4(normal, 0.0);
        vec2 outward = (tip.xy - gl_Position.xy / gl_Position.w * tip.w) / uOutline;
        gl_Position.xy += outward / max(length(outward), 1e-6) * uOutline * gl_Position.w;
    }

    vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) + uSun * max(dot(normal, uToSun), 0.0);
    // Light from the viewer's side keeps shapes readable where the sun does not reach, and paint bright in any weather.
    float facing = max(dot(normal, normalize(uEye - world.xyz)), 0.0);
    light += uSkyAmbient * (0.2 * facing * (1.0 - abs(normal.y)));
    light += max(1.0 - light, 0.0) * (aFinish.x * uFinish.x * facing);
    light = mix(light, vec3(1.0), max(aFinish.y, uFinish.y));
    vec3 color = aColor.rgb * mix(vec3(1.0), uColor.rgb, aFinish.z);
    vColor = vec4(color * light * uFinish.z + uEmission * aFinish.z, aColor.a * uColor.a);

    // The fog is left unclamped, so that it stays true across large triangles.
    vFogAndCover = vec2((gl_Position.w * uFogDensity - 0.5) / 1.5, 1.0 - max(aFinish.w, uFinish.w));
#ifdef TEXTURED
    vUv = aUv + uUvOffset;
#endif
#ifdef GLOSSY
    vNormalAndGloss = vec4(normal, aFinish.x * uFinish.x);
    vFromEye = world.xyz - uEye;
#endif
}
