/*
 * Draws one view of the scene in layers: opaque items, sky, ground effects, outline hulls,
 * outlined items, see-through items and last the other effects. A camera's view first fills list_
 * and then draws its three groups, while a still hands its models straight to Draw. Draw binds the
 * texture, lets shader_ set the program, blending and culling, and issues the triangles through
 * gpu_. The depth state is set between the layers, as shader_ leaves it alone.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/effects/Effect.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {
namespace {

using Variant = SceneShader::Variant;

// A texture wins over gloss, so a textured material is drawn without the glossy variant. Glossy
// needs gloss in both the mesh and the material, and a lit material.
Variant VariantFor(const MeshData& mesh, const Material& material) {
    if (material.texture) return Variant::Textured;
    return mesh.glossy && material.gloss > 0 && !material.unlit ? Variant::Glossy : Variant::Plain;
}

// With sections of 6, 12 and 3 indices, section 2 begins at 18.
size_t FirstIndexOf(const MeshData& mesh, size_t section) {
    size_t first = 0;
    for (size_t i = 0; i < section; ++i) first += mesh.sections[i].size();
    return first;
}

/// The box round all of a still's vertices, in the space that `transform` takes them to.
Bounds BoundsOf(const Still& still, const Mat4& transform) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    Bounds bounds{Vec3(kHuge), Vec3(-kHuge)};
    for (const Still::Model& model : still.models) {
        const Mat4 placement = transform * model.placement;
        for (const Vertex& vertex : model.mesh->Data().vertices) {
            const Vec4 point = placement * Vec4(vertex.position, 1);
            bounds = {glm::min(bounds.min, Vec3(point) / point.w), glm::max(bounds.max, Vec3(point) / point.w)};
        }
    }
    return bounds;
}

/// Steps back far enough to see everything, then crops the picture to what is in it.
View Frame(const Still& still, Vec2 size) {
    constexpr Vec3 kSunOverShoulder{48, 35, 0};

    const Bounds world = BoundsOf(still, Mat4(1));
    // A sphere of this radius just touches the top and bottom of the view at radius / sin(half the
    // angle). Radius 1 at 60 degrees gives distance 2, with the near plane at 1 and the far at 3.
    const float radius = Length(world.Size()) / 2, distance = radius / std::sin(Radians(still.fieldOfView) / 2);
    const Quat rotation = FromEuler(still.viewAngles);
    const Node::Pose eye{world.Center() - rotation * kForward * distance, rotation};
    const Mat4 lens =
        glm::perspective(Radians(still.fieldOfView), size.x / size.y, distance - radius, distance + radius);

    const Bounds seen = BoundsOf(still, View(eye, lens, size, {}).viewProjection);
    // The projected picture is 2 units across, so a box 1.2 wide and 1 high with a fill of 0.9 is
    // enlarged 1.5 times.
    const float zoom = 2 * still.fill / std::max(seen.Size().x, seen.Size().y);
    // The shift applies before the zoom, in the units of `seen`. It acts ahead of the divide by w
    // and is itself multiplied by w, so it holds in perspective.
    const Mat4 crop = glm::translate(glm::scale(Mat4(1), {zoom, zoom, 1}), {-Vec2(seen.Center()), 0});
    return View(eye, ForTexture(crop * lens), size, {.sunAngles = kSunOverShoulder + kUp * still.viewAngles.y});
}

void BeginOpaque() {
    glEnable(GL_DEPTH_TEST);
    // Equality must pass for the sky, which is drawn at depth 1 against a buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

ScenePainter::ScenePainter(Gpu& gpu)
    : gpu_(gpu),
      spriteMaterial_{
          .blend = Blend::Alpha, .doubleSided = true, .texture = Texture::Painted(SpriteBatch::PaintSheet)} {
    spriteMaterial_.texture->mipmaps = false;
}

void ScenePainter::Paint(const Camera& camera, const View& view) {
    list_.Gather(camera, view);
    // Loading a texture may draw a still, which must not happen in the middle of this view.
    for (const auto* items : {&list_.opaque, &list_.outlined, &list_.seeThrough}) {
        for (const DrawItem& item : *items) {
            if (item.material->texture) gpu_.TextureOf(*item.material->texture);
        }
    }

    shader_.SetView(view);
    BeginOpaque();
    DrawItems(list_.opaque);
    if (camera.clear == Camera::Clear::Sky) DrawSky(camera, view);

    // An outlined mesh is drawn over its own blown-up hull, which leaves only the silhouette showing.
    glDepthMask(GL_FALSE);
    DrawEffects(camera, view, true);
    DrawOutlines(view);
    // The outlines may have left the depth test off, and depth writes are off too.
    BeginOpaque();
    DrawItems(list_.outlined);

    // Tested against the depth but not written to it, so a see-through item does not hide what is
    // drawn after it.
    glDepthMask(GL_FALSE);
    DrawItems(list_.seeThrough);
    DrawEffects(camera, view, false);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void ScenePainter::Paint(const Still& still, glm::ivec2 size) {
    const View view = Frame(still, size);
    shader_.SetView(view);
    // Has to precede the clear, as glClear leaves the depth alone while depth writes are off.
    BeginOpaque();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& [mesh, materials, placement] : still.models) {
        for (size_t section = 0; section < mesh->Data().sections.size(); ++section) {
            // Sections beyond the last material reuse it: with two materials, sections 0, 1 and 2
            // take 0, 1 and 1. There must be at least one material.
            Draw({&mesh, section, &materials[std::min(section, materials.size() - 1)], placement});
        }
    }
}

void ScenePainter::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) Draw(item);
}

void ScenePainter::Draw(const DrawItem& item) {
    const MeshData& mesh = (*item.mesh)->Data();
    const Material& material = *item.material;
    const auto& indices = mesh.sections[item.section];
    if (material.texture) gpu_.TextureOf(*material.texture).Bind();
    shader_.Prepare(VariantFor(mesh, material), item.placement, material);

    const auto weights = item.blendWeights.first(std::min(item.blendWeights.size(), mesh.blendShapes.size()));
    // The stream gets just this section's indices and so starts at 0, while the shared geometry
    // holds all sections. Weights of zero take the shared path, which blends nothing.
    if (std::ranges::any_of(weights, [](float weight) { return weight != 0; })) {
        gpu_.DrawTriangles(gpu_.Stream(Blended(mesh, weights), indices), 0, indices.size());
    } else {
        gpu_.DrawTriangles(gpu_.GeometryOf(*item.mesh), FirstIndexOf(mesh, item.section), indices.size());
    }
}

void ScenePainter::DrawOutlines(const View& view) {
    for (const DrawItem& item : list_.outlined) {
        const Outline& outline = *item.outline;
        const MeshData& mesh = (*item.mesh)->Data();
        const Material ink{.color = outline.color, .blend = Blend::Alpha, .unlit = true, .fogged = false};
        // In any other mode the hull shows through whatever stands in front.
        GlSwitch(GL_DEPTH_TEST, outline.mode == Outline::Mode::Visible);
        // The width is in thousandths of the picture's height: 3 at 1080 pixels makes 3.24 pixels.
        shader_.Prepare(Variant::Plain, item.placement, ink, outline.width * view.pixelSize.y / 1000);
        gpu_.DrawTriangles(gpu_.HullOf(*item.mesh), FirstIndexOf(mesh, item.section),
                           mesh.sections[item.section].size());
    }
}

// Pressed onto the far plane and drawn late, the sky shades only the pixels that nothing else has covered.
void ScenePainter::DrawSky(const Camera& camera, const View& view) {
    const Environment* environment = Environment::Current();
    const MeshPtr& dome = sky_.MeshFor(environment ? environment->sky : Sky(), view.lighting);
    const Material material{.unlit = true, .fogged = false, .doubleSided = true};
    glDepthRangef(1, 1);
    Draw({&dome, 0, &material, Compose(view.eye.position, kNoRotation, Vec3(camera.farClip / 2))});
    glDepthRangef(0, 1);
}

void ScenePainter::DrawEffects(const Camera& camera, const View& view, bool onGround) {
    sprites_.Begin(view);
    for (const Effect* effect : ActiveList<Effect>::All()) {
        if (effect->LiesOnGround() == onGround && camera.cullingMask.Has(effect->node().GetLayer())) {
            effect->Draw(sprites_);
        }
    }
    if (sprites_.Indices().empty()) return;

    gpu_.TextureOf(*spriteMaterial_.texture).Bind();
    shader_.Prepare(Variant::Textured, Mat4(1), spriteMaterial_);
    gpu_.DrawTriangles(gpu_.Stream(sprites_.Vertices(), sprites_.Indices()), 0, sprites_.Indices().size());
}

// The result points into blended_, so it is good until the next call. Only positions move; the
// normals stay those of the unblended mesh.
std::span<const Vertex> ScenePainter::Blended(const MeshData& mesh, std::span<const float> weights) {
    blended_ = mesh.vertices;
    for (size_t shape = 0; shape < weights.size(); ++shape) {
        const float share = weights[shape] / MeshRenderer::kFullWeight;
        if (share == 0) continue;
        for (size_t i = 0; i < blended_.size(); ++i) blended_[i].position += mesh.blendShapes[shape][i] * share;
    }
    return blended_;
}

}  // namespace vantorq
