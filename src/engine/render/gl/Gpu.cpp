/*
 * Keeps the GPU copies of textures and meshes, made when first asked for and found again by the
 * address of the original. A copy does not keep its original alive; EndFrame drops those whose
 * original has died, and hands out the counts that DrawTriangles gathered. Textures that come from
 * a still are drawn into a larger film, read back, averaged and uploaded like a painted one.
 */
#include "engine/render/gl/Gpu.h"

#include <map>

namespace vantorq {
namespace {

/// A still is drawn this many times larger and averaged down, which smooths its edges on any driver.
constexpr int kSupersampling = 2;

// The order here fixes the shader locations, from position at 0 to finish at 4.
std::unique_ptr<GlGeometry> MakeGeometry() {
    return std::make_unique<GlGeometry>(
        sizeof(Vertex), std::initializer_list<GlGeometry::Attribute>{{3, GL_FLOAT, offsetof(Vertex, position)},
                                                                     {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish)}});
}

// Sections follow one another, so each begins at the summed length of those before it: after one
// of 36 indices the next starts at 36.
std::vector<uint32_t> AllIndices(const MeshData& mesh) {
    std::vector<uint32_t> indices;
    for (const auto& section : mesh.sections) indices.insert(indices.end(), section.begin(), section.end());
    return indices;
}

// Welds vertices that share a place and adds up their normals, so that faces split by a hard edge
// move as one. A cube of 24 vertices becomes 8, each with a normal along its diagonal. The sums
// are not brought to unit length.
std::unique_ptr<GlGeometry> MakeHull(const MeshData& mesh) {
    constexpr float kCellsPerUnit = 1000;
    std::map<std::array<int, 3>, uint32_t> corners;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> welded;
    for (const Vertex& vertex : mesh.vertices) {
        // Places are compared by the thousandth: 0.1234 and 0.1231 both give 123. Rounding first
        // matters, as the conversion to int cuts off.
        const glm::ivec3 cell = glm::round(vertex.position * kCellsPerUnit);
        // Offers the next free index, which is taken only if the cell is new; otherwise the
        // earlier corner comes back.
        const auto [corner, isNew] = corners.try_emplace({cell.x, cell.y, cell.z}, vertices.size());
        if (isNew) vertices.push_back({.position = vertex.position});
        vertices[corner->second].normal += vertex.normal;
        welded.push_back(corner->second);
    }
    for (Vertex& vertex : vertices) {
        // Normals that cancel out, as on the two sides of a thin sheet, leave no direction.
        if (Normalized(vertex.normal) == Vec3()) vertex.normal = kUp;
    }

    std::vector<uint32_t> indices = AllIndices(mesh);
    // Only the values change, not their order, so a section has the same range here as in
    // GeometryOf.
    for (uint32_t& index : indices) index = welded[index];
    auto hull = MakeGeometry();
    hull->Upload(vertices, indices, GL_STATIC_DRAW);
    return hull;
}

/// An entry whose original has died belongs to an earlier object at the same address.
template <class Copies, class Original>
auto& CopyOf(Copies& copies, const std::shared_ptr<const Original>& original) {
    auto& copy = copies[original.get()];
    // A newly made entry counts as expired too, so new and stale ones take the same path. The
    // assignment also drops whatever the stale entry held.
    if (copy.original.expired()) copy = {original};
    return copy;
}

/// Reads the bound framebuffer a strip at a time, and turns each square of its samples into a pixel of straight alpha.
Bitmap ReadAveraged(glm::ivec2 size) {
    constexpr int kSamples = kSupersampling * kSupersampling;
    Bitmap picture(size.x, size.y), strip(size.x * kSupersampling, kSupersampling);
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, y * kSupersampling, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
        for (int x = 0; x < size.x; ++x) {
            glm::ivec4 sum;
            for (int i = 0; i < kSamples; ++i)
                sum += strip.At(x * kSupersampling + i % kSupersampling, i / kSupersampling);
            // Undoes the premultiplied alpha: one opaque red sample among four clear ones' places
            // sums to (255, 0, 0, 255), giving full red at alpha 63. The limit catches colour that
            // exceeds its alpha, and a clear sum is skipped to avoid dividing by 0.
            if (sum.a > 0) picture.At(x, y) = {glm::min(glm::ivec3(sum) * 255 / sum.a, 255), sum.a / kSamples};
        }
    }
    return picture;
}

}  // namespace

const GlTexture& Gpu::TextureOf(const Texture& texture) {
    // The texture must be owned by a shared_ptr, or shared_from_this throws.
    TextureCopy& copy = CopyOf(textures_, texture.shared_from_this());
    if (!copy.texture) copy.texture = Load(texture);
    return *copy.texture;
}

const GlFramebuffer& Gpu::FramebufferOf(const Texture& target) {
    // Goes first, as it renews a stale entry and with it drops the old framebuffer; the lookup
    // below then finds the current one.
    const GlTexture& color = TextureOf(target);
    auto& framebuffer = textures_[&target].framebuffer;
    if (!framebuffer) framebuffer = std::make_unique<GlFramebuffer>(color, target.Size());
    return *framebuffer;
}

const GlGeometry& Gpu::GeometryOf(const MeshPtr& mesh) {
    MeshCopy& copy = CopyOf(meshes_, mesh);
    if (!copy.geometry) {
        copy.geometry = MakeGeometry();
        copy.geometry->Upload(mesh->Data().vertices, AllIndices(mesh->Data()), GL_STATIC_DRAW);
    }
    return *copy.geometry;
}

const GlGeometry& Gpu::HullOf(const MeshPtr& mesh) {
    MeshCopy& copy = CopyOf(meshes_, mesh);
    if (!copy.hull) copy.hull = MakeHull(mesh->Data());
    return *copy.hull;
}

// One geometry serves all callers, so each call overwrites the last: draw before streaming again.
const GlGeometry& Gpu::Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (!stream_) stream_ = MakeGeometry();
    stream_->Upload(vertices, indices);
    return *stream_;
}

void Gpu::DrawTriangles(const GlGeometry& geometry, size_t firstIndex, size_t indexCount) {
    glBindVertexArray(geometry.Id());
    // GL wants the start in bytes: index 36 becomes 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indexCount / 3);
}

FrameStats Gpu::EndFrame() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures_, isOrphan);
    std::erase_if(meshes_, isOrphan);
    // Returns the counts and sets them back to zero for the next frame.
    return std::exchange(stats_, {});
}

Bitmap Gpu::Develop(const Still& still, glm::ivec2 size) {
    const glm::ivec2 samples = size * kSupersampling;
    // Films are kept by size, so stills of equal size reuse one.
    auto& film = films_[{samples.x, samples.y}];
    if (!film) film = std::make_unique<Film>(samples);
    // Has to live until the pixels are read, since ReadAveraged takes them from the bound
    // framebuffer.
    const GlDetour detour(film->framebuffer, samples);
    // A still is drawn once, and is no part of what a frame costs from then on.
    const FrameStats frame = stats_;
    paintStill_(still, samples);
    stats_ = frame;
    Bitmap picture = ReadAveraged(size);
    if (still.retouch) still.retouch(picture);
    return picture;
}

std::unique_ptr<GlTexture> Gpu::Load(const Texture& texture) {
    const Texture::Source& source = texture.GetSource();
    // A texture without a source gets storage alone, with undefined pixels until something is
    // drawn into it.
    if (std::holds_alternative<std::monostate>(source)) return std::make_unique<GlTexture>(texture.Size());

    const Still* still = std::get_if<Still>(&source);
    Bitmap bitmap = still ? Develop(*still, texture.Size()) : texture.Paint();
    auto copy = std::make_unique<GlTexture>(texture.Size());
    texture.mipmaps ? copy->WriteWithMipmaps(std::move(bitmap)) : copy->Write(std::move(bitmap));
    if (texture.repeats) {
        // Reaches the new copy because both ways of writing leave it bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return copy;
}

}  // namespace vantorq
