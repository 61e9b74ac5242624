/*
 * Adds up the vertices of a set of renderers and writes the count, total and average to a label.
 */
#include "devtools/overlays/GeometryStats.h"

#include <fmt/core.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"

namespace vantorq {

namespace {

// Recurses on the leading digits and pads each later group to three: 1234567 becomes 1,234,567 and
// 1005 becomes 1,005.
std::string Grouped(int number) {
    return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", Grouped(number / 1000), number % 1000);
}

}  // namespace

void GeometryStats::ProcessMeshFilters(std::span<MeshRenderer* const> meshFilters) {
    int total = 0;
    // A renderer without a mesh adds no vertices but still counts as an object, which lowers the
    // average.
    for (const MeshRenderer* holder : meshFilters) total += holder->mesh ? holder->mesh->VertexCount() : 0;
    const int count = static_cast<int>(meshFilters.size());
    UpdateStats(total, count, count == 0 ? 0 : total / count);
}

void GeometryStats::UpdateStats(int totalVertexCount, int objCount, int avgVertexCount) {
    if (!tmp) return;
    tmp->SetText(fmt::format(
        "OBJECT COUNT                      {}\nTOTAL VERTICES                    {}\nAVERAGE VERTEX COUNT    {}",
        Grouped(objCount), Grouped(totalVertexCount), Grouped(avgVertexCount)));
}

}  // namespace vantorq
