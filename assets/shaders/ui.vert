layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aRamp;
layout(location = 4) in vec2 aCore;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;
flat out vec3 vRamp;
flat out vec2 vCore;

void main() {
    vUv = aUv;
    vColor = aColor;
    vRamp = aRamp;
    vCore = aCore;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
