/*
 * Draws canvases in two stages: in the world for a camera, then flat over the viewport. Both
 * stages take their items from one list, which is gathered and filtered on first use and dropped
 * when the overlay is done. A camera drawn after the overlay would therefore start a list that the
 * next frame then reuses. Each stage picks its items with a matrix and a pixel density, and Draw
 * has the painter turn them into triangles, uploads these and issues the batches in order.
 */
#include "engine/ui/draw/UiPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Gpu.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"

namespace vantorq {
namespace {

using UiVertex = Painter::Vertex;

/// An item with the place of its canvas in the picture.
struct Shown {
    const UiItem* item;
    Mat4 canvasMatrix;
    float pixelsPerUnit;
    float distance = 0;
};

// Tested in canvas space, so the result holds for the cameras and the overlay alike. An item
// without a clip passes the last test.
bool IsVisible(const UiItem& item) {
    return item.graphic && item.alpha * item.graphic->color.a > 0 &&
           !(item.clip && item.clip->Intersection(item.toCanvas.Bounds(item.area)).IsEmpty());
}

class UiPass final : public RenderPass {
public:
    void DrawInCamera(Gpu& gpu, const Camera& camera, const Mat4& viewProjection) override {
        std::vector<Shown> shown;
        for (const UiItem& item : Items()) {
            if (!item.canvas->IsSeenBy(camera)) continue;
            const Mat4 matrix = item.canvas->Matrix(&camera);
            const Vec3 origin = camera.WorldToScreen(matrix[3]);
            // The canvas's origin decides for all its items; their own depths are not looked at.
            if (origin.z < camera.nearClip || origin.z > camera.farClip) continue;
            // The world size of one pixel at the canvas's depth. Probing 100 pixels and dividing
            // also divides the rounding error.
            const float pixelSize =
                Distance(Vec3(matrix[3]), camera.ScreenToWorld(origin + kUp * kProbePixels)) / kProbePixels;
            shown.push_back({&item, matrix, Ratio(Length(Vec3(matrix[1])), pixelSize), origin.z});
        }
        // Lower orders come first and, within an order, farther canvases: distances 9 and 5 become
        // -9 and -5, so 9 is drawn first. Items of one canvas tie on distance, and the stable sort
        // keeps them as gathered.
        std::ranges::stable_sort(shown, {}, [](const Shown& s) { return std::pair(s.item->sortOrder, -s.distance); });
        Draw(gpu, shown, viewProjection, true);
    }

    void DrawOverlay(Gpu& gpu, const Viewport& viewport) override {
        // With a scale factor of 2 and a viewport of 2160 pixels for a screen height of 1080, a
        // unit covers 4 pixels.
        const float pixelsPerUnit = Canvas::ScaleFactor() * viewport.height / Screen::Height();
        std::vector<Shown> shown;
        for (const UiItem& item : Items()) {
            if (item.canvas->mode != Canvas::Mode::Overlay) continue;
            shown.push_back({&item, item.canvas->Matrix(nullptr), pixelsPerUnit});
        }
        Draw(gpu, shown, glm::ortho(0.f, Screen::Width(), 0.f, Screen::Height()), false);
        // Has to follow Draw, as `shown` points into this list.
        items_.reset();
    }

private:
    static constexpr float kProbePixels = 100;

    /// Gathered once a frame, which the overlay ends.
    const std::vector<UiItem>& Items() {
        if (!items_) std::erase_if(items_.emplace(UiItem::Gather()), std::not_fn(IsVisible));
        return *items_;
    }

    void Paint(const std::vector<Shown>& shown) {
        painter_.Clear();
        for (const Shown& s : shown) painter_.Add(*s.item, s.canvasMatrix, s.pixelsPerUnit);
    }

    void Draw(Gpu& gpu, const std::vector<Shown>& shown, const Mat4& viewProjection, bool inWorld) {
        Paint(shown);
        // On a dense display one screen's icons alone may not fit; they are then drawn from smaller copies.
        for (unsigned side = Atlas::kLargestPicture; atlas_.HasOverflowed() && side >= Atlas::kSmallestPicture;
             side /= 2) {
            // The first retry keeps the largest side and just empties the atlas of what earlier
            // draws left. All items are painted again, because the vertices hold coordinates into
            // the old contents.
            atlas_.Clear(side);
            Paint(shown);
        }
        if (painter_.Batches().empty()) return;

        geometry_.Upload(painter_.Vertices(), painter_.Indices());
        // Uniforms belong to a program, so both need the matrix before the batches switch between
        // them.
        for (const GlProgram* program : {&full_, &plain_}) {
            program->Use();
            glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
        }
        glActiveTexture(GL_TEXTURE0);
        for (const auto& [state, firstIndex, indexCount] : painter_.Batches()) {
            (state.texture ? gpu.TextureOf(*state.texture) : atlas_.texture()).Bind();
            (state.plain ? plain_ : full_).Use();
            // Nearer scenery hides UI in the world unless the batch is on top. With the test off,
            // GL writes no depth either.
            inWorld && !state.onTop ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
            gpu.DrawTriangles(geometry_, firstIndex, indexCount);
        }
    }

    GlProgram full_{"ui"};
    GlProgram plain_{"ui", "#define PLAIN\n"};
    // Has to match the fields of Painter::Vertex in count and type.
    GlGeometry geometry_{sizeof(UiVertex),
                         {{3, GL_FLOAT, offsetof(UiVertex, position)},
                          {2, GL_FLOAT, offsetof(UiVertex, uv)},
                          {4, GL_FLOAT, offsetof(UiVertex, color)},
                          {3, GL_FLOAT, offsetof(UiVertex, ramp)},
                          {2, GL_FLOAT, offsetof(UiVertex, core)}}};
    // Declared before the painter, which keeps a reference to it.
    Atlas atlas_;
    Painter painter_{atlas_};
    std::optional<std::vector<UiItem>> items_;
};

}  // namespace

std::unique_ptr<RenderPass> MakeUiPass() {
    return std::make_unique<UiPass>();
}

}  // namespace vantorq
