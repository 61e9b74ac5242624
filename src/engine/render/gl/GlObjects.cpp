/*
 * Creates OpenGL objects in constructors and deletes them in destructors, so both need the context
 * to be current. Programs are built from assets, geometry ties its two buffers to one vertex
 * array, and textures premultiply what is written to them. GlFramebuffer restores the binding it
 * found at once, while GlDetour holds the drawing state for its whole life and restores it at the
 * end. Other calls leave their object bound, which some code here builds on.
 */
#include "engine/render/gl/GlObjects.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/pictures/Bitmap.h"

namespace vantorq {
namespace {

constexpr int kLongestReport = 2048;

void Premultiply(Bitmap& image) {
    // Widened to int first, since the product does not fit a byte: 200 at alpha 128 becomes 25600
    // / 255 = 100.
    for (Pixel& pixel : image.pixels) pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};
}

void AttachShader(GLuint program, GLenum stage, const std::string& asset, std::string_view defines) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                           Assets::Read(asset).value_or(""));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[kLongestReport] = {};
        glGetShaderInfoLog(shader, sizeof report, nullptr, report);
        Log::Error("Cannot compile {}: {}", asset, report);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

void GlSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

GlProgram::GlProgram(std::string_view name, std::string_view defines) {
    id_ = glCreateProgram();
    AttachShader(id_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    AttachShader(id_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // A failed program keeps its id, so the object still exists but cannot draw.
    if (!linked) {
        char report[kLongestReport] = {};
        glGetProgramInfoLog(id_, sizeof report, nullptr, report);
        Log::Error("Cannot link the shader {}: {}", name, report);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GlGeometry::GlGeometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &id_);
    glGenBuffers(2, buffers_);
    // Comes before the buffers, because the vertex array records the index buffer bound while it
    // is current. The vertex buffer is recorded by glVertexAttribPointer instead.
    glBindVertexArray(id_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);

    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a byte of 255 arrives as 1. The offset counts
        // bytes from the start of a vertex.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(offset));
    }
}

GlGeometry::~GlGeometry() {
    glDeleteVertexArrays(1, &id_);
    glDeleteBuffers(2, buffers_);
}

void GlGeometry::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // Brings back the index buffer too. The vertex buffer is not part of that state and is bound
    // by hand.
    glBindVertexArray(id_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

GlTexture::GlTexture(glm::ivec2 size) {
    glGenTextures(1, &id_);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

void GlTexture::Write(Bitmap image, glm::ivec2 corner) {
    Premultiply(image);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void GlTexture::WriteWithMipmaps(Bitmap image) {
    // Done before halving, so that the hidden colour of clear pixels has no weight in the smaller
    // copies.
    Premultiply(image);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    int level = 0;
    while (image.width > 1 || image.height > 1) {
        image = image.Halved();
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    // Tells GL where the chain ends: a 64 by 64 image stops at level 6, a single pixel. Without
    // all the levels up to this one the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Refers to the colour texture without owning it, so the texture has to outlive the framebuffer.
// The depth buffer is its own.
GlFramebuffer::GlFramebuffer(const GlTexture& color, glm::ivec2 size) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

GlFramebuffer::~GlFramebuffer() {
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(1, &depth_);
}

GlDetour::GlDetour(const GlFramebuffer& target, glm::ivec2 size) {
    // All state is read before the first change below, or the destructor would restore the
    // detour's own values.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &geometry_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites_);
    std::ranges::transform(kSwitches, switches_, glIsEnabled);

    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glViewport(0, 0, size.x, size.y);
    // A scissor box left over from other drawing would clip both drawing and clearing in the
    // target.
    glDisable(GL_SCISSOR_TEST);
}

// State that is not saved, such as texture bindings and the blend function, stays as the drawing
// left it.
GlDetour::~GlDetour() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glUseProgram(program_);
    glBindVertexArray(geometry_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glDepthMask(depthWrites_);
    for (size_t i = 0; i < std::size(kSwitches); ++i) GlSwitch(kSwitches[i], switches_[i]);
}

}  // namespace vantorq
