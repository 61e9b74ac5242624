/*
 * Draws a frame: the cameras one by one, each through the painter and then the passes, after them
 * the overlays, and last any screenshots asked for. Draw stores the viewport that DrawCamera and
 * Capture read, so it has to come before Capture.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/pictures/ScreenCapture.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {
namespace {

// Premultiplied, to match the blending that the passes use.
void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// The callback looks up painter_ only when called, since the painter does not exist yet while the
// Gpu is being built. The painter refers to the Gpu, and as the later member it is destroyed
// first.
Renderer::Renderer()
    : gpu_(std::make_unique<Gpu>([this](const Still& still, glm::ivec2 size) { painter_->Paint(still, size); })),
      painter_(std::make_unique<ScenePainter>(*gpu_)) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const Viewport& viewport) {
    viewport_ = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    ClearColor(kBlack);

    std::vector<Camera*> cameras = ActiveList<Camera>::All();
    // False sorts before true, so cameras with a target come first and the screen's cameras can
    // show this frame's textures. Within each group, lower depth goes first.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    // A camera that clears the screen hides whatever those before it would draw there.
    const auto lastToClear = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return !camera->target && camera->clear != Camera::Clear::DepthOnly;
    });
    for (const Camera* camera : cameras) {
        // Only a strictly lower depth is skipped, and cameras with a target are always drawn.
        if (!camera->target && lastToClear != cameras.rend() && camera->depth < (*lastToClear)->depth) continue;
        std::optional<GlDetour> detour;
        if (camera->target) detour.emplace(gpu_->FramebufferOf(*camera->target), camera->target->Size());
        DrawCamera(*camera);
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& pass : passes_) pass->DrawOverlay(*gpu_, viewport);

    // Has to happen while the finished frame is still in the framebuffer.
    for (const auto& path : ScreenCapture::TakeRequests()) {
        if (!SavePng(path)) Log::Warning("Cannot save the screenshot {}", path.string());
    }
    return gpu_->EndFrame();
}

void Renderer::DrawCamera(const Camera& camera) {
    const View view(camera);
    // Without depth writes, glClear would leave the depth buffer as it was.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.clear != Camera::Clear::DepthOnly) {
        const Color color = camera.clear == Camera::Clear::Sky ? view.lighting.fogColor : camera.background;
        // On the screen, the bars of a letterbox stay black.
        GlSwitch(GL_SCISSOR_TEST, !camera.target && (viewport_.x > 0 || viewport_.y > 0));
        glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        ClearColor(color);
        glDisable(GL_SCISSOR_TEST);
    }

    painter_->Paint(camera, view);
    for (const auto& pass : passes_) {
        // Set anew for each pass, as the one before may have switched it off.
        glEnable(GL_DEPTH_TEST);
        pass->DrawInCamera(*gpu_, camera, view.viewProjection);
    }
}

// In one read, since a GPU may resolve all of a smoothed frame for each.
Bitmap Renderer::Capture() const {
    Bitmap bitmap(viewport_.width, viewport_.height);
    glReadPixels(viewport_.x, viewport_.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // GL hands over the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + bitmap.width, &bitmap.At(0, bottom));
    }
    // Alpha left over from blending would make the picture see-through.
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Bitmap Renderer::Develop(const Still& still, glm::ivec2 size) {
    return gpu_->Develop(still, size);
}

}  // namespace vantorq
