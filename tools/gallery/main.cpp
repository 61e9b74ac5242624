// Writes contact sheets of every car and part into a folder, for judging the art at a glance.

#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartModels.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace vantorq {
namespace {

// Paste blends every picture over this colour, so it shows wherever a picture is transparent.
constexpr Color kBackdrop = Rgb(0x8ea4c4);

// One page of pictures of equal size, filled row by row from the top left; the last row may be
// left partly empty.
struct Sheet {
    std::string name;
    int count, columns;
    glm::ivec2 cell;
    /// Of a number from 1 to `count`.
    std::function<Still(int)> still;
};

// The functions stored in the sheets run only after this one has returned, so their lambdas
// capture by value. A reference to `fitted` or `type` would dangle by then.
std::vector<Sheet> Sheets() {
    const auto cars = [](std::string name, std::function<Still(int)> still) {
        return Sheet{std::move(name), kCarModelCount, 5, {400, 220}, std::move(still)};
    };
    const auto fitted = [](int id) { return StillOf(GetCarModel(id), id); };
    std::vector<Sheet> sheets{
        cars("cars", [](int id) { return std::get<Still>(GetCarModel(id).picture->GetSource()); }),
        cars("cars-fitted", fitted),
        cars("cars-behind",
             [=](int id) {
                 // Only the models are taken from the fitted picture; the view is replaced, so
                 // this sheet shows the same cars and parts from another side.
                 return Still{fitted(id).models, {16, -32, 0}};
             }),
        cars("traffic",
             [](int id) {
                 return Still{{{GetCarModel(id).traffic, GetCarModel(id).Materials()}}, {16, -48, 0}};
             }),
    };
    for (MergeType type :
         {MergeType::Tires, MergeType::Engine, MergeType::Exhaust, MergeType::Spoilers, MergeType::Piston}) {
        sheets.push_back({std::string(EnumName(type)), kPartLevelCount, 12, {160, 160}, [type](int level) {
                              return Still{{{LoosePartMesh(type, level)}}};
                          }});
    }
    return sheets;
}

// Blends by the picture's own alpha, where 0 keeps the page, 255 replaces it and 128 mixes about
// half and half. The page stays opaque throughout. The picture must fit on the page at that
// corner, as nothing is clipped here.
void Paste(Bitmap& page, const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec4 over = picture.At(x, y);
            Pixel& under = page.At(corner.x + x, corner.y + y);
            under = {Lerp(Vec3(under), Vec3(over), over.a / 255), 255};
        }
    }
}

bool Write(Renderer& renderer, const Sheet& sheet, const std::filesystem::path& folder) {
    // Rounds up so that a part-filled row gets its space: 30 pictures in 12 columns need (30 + 11)
    // / 12 = 3 rows.
    const int rows = (sheet.count + sheet.columns - 1) / sheet.columns;
    Bitmap page(sheet.columns * sheet.cell.x, rows * sheet.cell.y, kBackdrop);
    int triangles = 0;
    for (int index = 0; index < sheet.count; ++index) {
        // Cells count from 0 but cars and part levels from 1. In 12 columns, index 13 is number 14
        // and goes to column 1 of row 1.
        const Still still = sheet.still(index + 1);
        Paste(page, renderer.Develop(still, sheet.cell),
              glm::ivec2(index % sheet.columns, index / sheet.columns) * sheet.cell);
        for (const Still::Model& model : still.models) triangles += model.mesh->TriangleCount();
    }
    // The average is a whole number, rounded down, and needs a sheet with at least one picture.
    fmt::print("{}: {} triangles on average\n", sheet.name, triangles / sheet.count);
    return page.SavePng(folder / (sheet.name + ".png"));
}

}  // namespace
}  // namespace vantorq

// The handler covers the whole body, so wrong usage, a failed folder and a failed sheet all end
// with a message on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace vantorq;
    if (argc != 2) throw std::runtime_error("usage: gallery FOLDER");
    std::filesystem::create_directories(argv[1]);

    // Declared before the renderer so that it is destroyed after it. Its small size does not limit
    // the pictures, which are developed at the size of a sheet's cell.
    const Window window("Gallery", 64, 64, Window::Mode::Offscreen);
    Renderer renderer;
    for (const Sheet& sheet : Sheets()) {
        // The first failure ends the run, and sheets written before it stay in the folder.
        if (!Write(renderer, sheet, argv[1])) throw std::runtime_error("cannot write the sheet " + sheet.name);
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
