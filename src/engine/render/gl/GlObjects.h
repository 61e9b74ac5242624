#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

// Owners of OpenGL objects, for the engine's own drawing code.
namespace vantorq {

struct Bitmap;

void GlSwitch(GLenum capability, bool on);

/// Base of the owners: they stay where they were made.
class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Id() const { return id_; }

protected:
    GlObject() = default;
    ~GlObject() = default;

    GLuint id_ = 0;
};

class GlProgram : public GlObject {
public:
    /// From the assets shaders/NAME.vert and shaders/NAME.frag, which have no version or precision line of their own.
    /// `defines` goes in front of both. A failure is an error in the log.
    explicit GlProgram(std::string_view name, std::string_view defines = {});
    ~GlProgram();

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
};

/// Vertices and 32-bit indices of triangles.
class GlGeometry : public GlObject {
public:
    /// Attributes take the locations 0, 1, 2... in the order given. Bytes reach the shader as 0..1.
    struct Attribute {
        int components;
        GLenum type;
        size_t offset;
    };

    GlGeometry(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~GlGeometry();

    /// Replaces the contents.
    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    GLuint buffers_[2] = {};
};

/// Holds premultiplied alpha, with the top row at v = 0.
class GlTexture : public GlObject {
public:
    /// With linear filtering and clamped edges, and no defined pixels yet. It is left bound.
    explicit GlTexture(glm::ivec2 size);
    ~GlTexture();

    /// Premultiplies the image and writes it with its top left corner at `corner`.
    void Write(Bitmap image, glm::ivec2 corner = {});
    /// Writes the whole image with the smaller copies that keep it smooth when drawn small. They are made here, as a
    /// software driver compiles a shader of its own for each new kind of texture that it is asked to shrink.
    void WriteWithMipmaps(Bitmap image);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
};

/// Lets a texture be drawn into, with a depth buffer.
class GlFramebuffer : public GlObject {
public:
    GlFramebuffer(const GlTexture& color, glm::ivec2 size);
    ~GlFramebuffer();

private:
    GLuint depth_ = 0;
};

/// Directs drawing into a framebuffer, and puts back the drawing state that it found when it dies.
class GlDetour {
public:
    GlDetour(const GlFramebuffer& target, glm::ivec2 size);
    ~GlDetour();

private:
    static constexpr GLenum kSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

    GLint framebuffer_ = 0, program_ = 0, geometry_ = 0, viewport_[4] = {};
    GLboolean depthWrites_ = GL_FALSE, switches_[std::size(kSwitches)] = {};
};

}  // namespace vantorq
