/*
 * Turns a view, a placement and a material into the program, uniforms, blending, culling and
 * winding of one draw. SetView only notes the view and marks the compiled programs as out of date;
 * Prepare then loads the view's uniforms the first time it uses each program for that view.
 * SetView must therefore come before Prepare, which reads the view through a pointer.
 */
#include "engine/render/gl/SceneShader.h"

#include <glm/gtc/type_ptr.hpp>

namespace vantorq {
namespace {

// Indexed by Variant, so the order must match.
constexpr std::string_view kDefines[] = {"", "#define GLOSSY", "#define TEXTURED"};
/// The sun's share of the light on a face turned to it; the rest is ambient.
constexpr float kSunShare = 0.48f;

void SetRgb(GLint uniform, Color color) {
    glUniform3f(uniform, color.r, color.g, color.b);
}

}  // namespace

struct SceneShader::Program : GlProgram {
    explicit Program(Variant variant) : GlProgram("scene", kDefines[static_cast<int>(variant)]) {}

    void Load(const View& view) {
        const Lighting& light = view.lighting;
        glUniformMatrix4fv(Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform3fv(Uniform("uEye"), 1, glm::value_ptr(view.eye.position));
        // The sun shines along its forward axis, so the way to it is backward.
        glUniform3fv(Uniform("uToSun"), 1, glm::value_ptr(FromEuler(light.sunAngles) * -kForward));
        SetRgb(Uniform("uSun"), light.sunColor * (light.sunIntensity * kSunShare));
        SetRgb(Uniform("uSkyAmbient"), light.skyAmbient);
        SetRgb(Uniform("uGroundAmbient"), light.groundAmbient);
        SetRgb(Uniform("uFogColor"), light.fogColor);
        knowsView = true;
    }

    const GLint model = Uniform("uModel");
    const GLint normalMatrix = Uniform("uNormalMatrix");
    const GLint color = Uniform("uColor");
    const GLint emission = Uniform("uEmission");
    const GLint finish = Uniform("uFinish");
    const GLint fogDensity = Uniform("uFogDensity");
    const GLint uvOffset = Uniform("uUvOffset");
    const GLint outline = Uniform("uOutline");
    bool knowsView = false;
};

SceneShader::SceneShader() = default;
SceneShader::~SceneShader() = default;

void SceneShader::SetView(const View& view) {
    view_ = &view;
    for (const auto& program : programs_) {
        if (program) program->knowsView = false;
    }
}

void SceneShader::Prepare(Variant variant, const Mat4& model, const Material& material, float outline) {
    auto& program = programs_[static_cast<int>(variant)];
    if (!program) program = std::make_unique<Program>(variant);
    program->Use();
    // Must follow Use, as glUniform writes to the program in use.
    if (!program->knowsView) program->Load(*view_);

    // The cofactors turn normals as the inverse transpose would, and still exist when an axis is scaled to nothing.
    const Vec3 x = model[0], y = model[1], z = model[2];
    // Negative when an odd number of axes is flipped. For a scale of (-1, 1, 1) the cofactors come
    // out as (1, -1, -1), and the sign below makes them (-1, 1, 1).
    const bool mirrored = dot(cross(x, y), z) < 0;
    const glm::mat3 normals = glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (mirrored ? -1.f : 1.f);
    const bool opaque = material.blend == Blend::Opaque;
    const Color& color = material.color;

    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    glUniform4f(program->color, color.r, color.g, color.b, opaque ? 1 : color.a);
    SetRgb(program->emission, material.emission);
    glUniform4f(program->finish, material.gloss, material.unlit, material.brightness,
                material.blend == Blend::Additive);
    glUniform1f(program->fogDensity, material.fogged ? view_->lighting.fogDensity : 0);
    glUniform2fv(program->uvOffset, 1, glm::value_ptr(material.textureOffset));
    // Clip space is 2 units across, so 3.24 pixels of a height of 1080 become 0.006.
    glUniform2fv(program->outline, 1, glm::value_ptr(2 * outline / view_->pixelSize));

    GlSwitch(GL_BLEND, !opaque);
    GlSwitch(GL_CULL_FACE, !material.doubleSided);
    // Meshes are clockwise from outside. A mirrored placement and an upside-down view each reverse
    // that, and together they cancel out.
    glFrontFace(mirrored == view_->upsideDown ? GL_CW : GL_CCW);
}

}  // namespace vantorq
