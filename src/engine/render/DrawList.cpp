/*
 * Sorts what a camera sees into items for drawing. Gather walks the enabled renderers, drops those
 * that the layer mask, distance or view rules out, and hands the rest to Add, which makes one item
 * for each filled section and picks its list. Items point into renderers, meshes and faded_, so
 * they hold only until the next Gather or a change to those.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {
namespace {

// Takes the first match in the list. A clear or zero-width outline does not count, so its meshes
// still fade with distance.
const Outline* OutlineRound(const Node& node) {
    for (const Outline* outline : ActiveList<Outline>::All()) {
        if (outline->color.a > 0 && outline->width > 0 && node.IsWithin(outline->node())) return outline;
    }
    return nullptr;
}

}  // namespace

void DrawList::Gather(const Camera& camera, const View& view) {
    for (auto* items : {&opaque, &outlined, &seeThrough}) items->clear();
    faded_.clear();

    const Vec3 eye = view.eye.position;
    for (const MeshRenderer* renderer : ActiveList<MeshRenderer>::All()) {
        const Node& node = renderer->node();
        if (!camera.cullingMask.Has(node.GetLayer()) || !renderer->mesh || renderer->materials.empty()) continue;
        if (node.WorldScale() == Vec3()) continue;

        const Mat4 placement = node.DrawMatrix();
        // A limit of 0 or less means that the layer is not culled by distance.
        const float limit = camera.cullDistances[static_cast<size_t>(node.GetLayer())];
        // Measured to the nearest point of the box, so it is 0 with the eye inside, and a wide
        // mesh is not dropped for its far centre.
        const auto distance = [&](const Bounds& box) { return Distance(eye, glm::clamp(eye, box.min, box.max)); };
        const auto shows = [&](const Bounds& box) { return (limit <= 0 || distance(box) <= limit) && view.Sees(box); };
        // The rough test comes first, since asking a mesh for its data builds it.
        if (!shows(Placed(renderer->mesh->CullingBounds(), placement))) continue;
        const Bounds bounds = Placed(renderer->mesh->Data().bounds, placement);
        if (!shows(bounds)) continue;
        const bool fades = limit > 0 && camera.cullFade > 0;
        // With a limit of 100 and a fade of 20, a box 90 away gets 0.5.
        Add(*renderer, placement, bounds, eye, fades ? Clamp01((limit - distance(bounds)) / camera.cullFade) : 1);
    }

    std::ranges::stable_sort(opaque, std::less(), &DrawItem::distance);
    std::ranges::stable_sort(seeThrough, std::greater(), &DrawItem::distance);
}

void DrawList::Add(const MeshRenderer& renderer, const Mat4& placement, const Bounds& bounds, Vec3 eye, float opacity) {
    const float distance = Distance(eye, bounds.Center());
    const MeshPtr* standIn = renderer.mesh->StandInAt(distance);
    const MeshPtr& mesh = standIn ? *standIn : renderer.mesh;
    const auto& sections = mesh->Data().sections;
    const Outline* outline = OutlineRound(renderer.node());
    for (size_t section = 0; section < sections.size(); ++section) {
        if (sections[section].empty()) continue;
        // Gather has skipped renderers without materials; otherwise size() - 1 would wrap round.
        const Material* material = &renderer.materials[std::min(section, renderer.materials.size() - 1)];
        // Outlined meshes keep full opacity right up to the limit.
        if (opacity < 1 && !outline) {
            Material& faded = faded_.emplace_back(*material);
            // An opaque material ignores its own alpha, so it must not start to count here: at
            // opacity 0.5, an opaque 0.3 becomes 0.5, but a blended 0.4 becomes 0.2.
            faded.color.a = (faded.blend == Blend::Opaque ? 1 : faded.color.a) * opacity;
            if (faded.blend == Blend::Opaque) faded.blend = Blend::Alpha;
            material = &faded;
        }
        DrawItem item{&mesh, section, material, placement, renderer.BlendShapeWeights(), outline, distance};
        if (material->blend == Blend::Opaque) {
            // By its far side, a stretch of ground comes after whatever stands on it.
            item.distance += Length(bounds.Size()) / 2;
            (outline ? outlined : opaque).push_back(item);
        } else if (material->color.a > 0) {
            seeThrough.push_back(item);
        }
    }
}

}  // namespace vantorq
