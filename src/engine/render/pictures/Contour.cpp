#include "engine/render/pictures/Contour.h"

namespace vantorq {
namespace {

constexpr float kOpaque = 255;

/// How far each pixel is from the picture's shapes: two sweeps, in which each pixel learns from those before it.
std::vector<float> DistancesOutside(const Bitmap& picture) {
    struct Step {
        int x, y;
        float length;
    };
    // With the knight's moves among them, distances are true to two percent and a contour's corners come out round.
    constexpr Step kSteps[] = {{-1, 0, 1},       {0, -1, 1},      {-1, -1, 1.414f}, {1, -1, 1.414f},
                               {-2, -1, 2.236f}, {2, -1, 2.236f}, {-1, -2, 2.236f}, {1, -2, 2.236f}};
    constexpr float kFar = 1e6f;

    std::vector<float> distances;
    distances.reserve(picture.pixels.size());
    for (const Pixel& pixel : picture.pixels) distances.push_back(pixel.a > 0 ? 1 - pixel.a / kOpaque : kFar);

    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                float& distance = distances[y * picture.width + x];
                if (distance == 0) continue;
                for (const Step& step : kSteps) {
                    const int fromX = x + step.x, fromY = y + step.y;
                    if (fromX < 0 || fromX >= picture.width || fromY < 0) continue;
                    distance = std::min(distance, distances[fromY * picture.width + fromX] + step.length);
                }
            }
        }
        // Turned upside down, so that the next sweep comes from the opposite corner.
        std::ranges::reverse(distances);
    }
    return distances;
}

}  // namespace

void AddContour(Bitmap& picture, float width, Color color) {
    const std::vector<float> distances = DistancesOutside(picture);
    const Vec3 ink(ToPixel(color));
    for (size_t i = 0; i < distances.size(); ++i) {
        Pixel& pixel = picture.pixels[i];
        const float cover = Clamp01(width + 1 - distances[i]);
        pixel = Pixel(Lerp(ink, Vec3(pixel), pixel.a / kOpaque), cover * kOpaque);
    }
}

}  // namespace vantorq
