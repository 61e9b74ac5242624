/*
 * Draws small scenes into an offscreen window and checks pixels, draw calls and triangle counts.
 * Most tests place unlit cubes, then let SeenAt draw a fresh frame, project a world point and read
 * the pixel there. At 320 pixels for 20 units a unit is 16 pixels, and the view is about 5.6 units
 * wide to either side. Changes to nodes, materials or the camera thus show in the next SeenAt or
 * Draw.
 */
#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/pictures/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/UiPass.h"
#include "support/EngineTest.h"

namespace {
// Set by the fixture's constructor and read by the leak checker's hook below, so processes that
// run none of these tests keep their leak check.
bool loadedGlDriver = false;
}

// The GL driver is unloaded without freeing its own tables, so the leak check skips a process that has used it.
extern "C" int __lsan_is_turned_off() {
    return loadedGlDriver;
}

namespace vantorq {
namespace {

constexpr Color kBlue = Rgb(0x0000ff);
constexpr Vec3 kAhead{0, 0, 10};

MATCHER_P(Shows, color, "") {
    // Compares red, green and blue alone, within a distance of 6 on the scale of 255, to leave
    // room for rounding in blending. Alpha is ignored.
    return glm::distance(Vec3(arg), Vec3(ToPixel(color))) < 6;
}

/// An orthographic camera on blue that sees 20 units from top to bottom.
class RendererTest : public EngineTest {
protected:
    RendererTest() { loadedGlDriver = true; }

    static Camera& AddCamera() {
        Camera& camera = Spawn("Camera").Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 10;
        camera.clear = Camera::Clear::Color;
        camera.background = kBlue;
        return camera;
    }

    /// Unlit, 2 across. Its blend shape moves it 3 to the right.
    static MeshRenderer& AddCube(Vec3 position, Color color) {
        // All cubes share this one mesh. Colour and blend weight belong to the renderer, so they
        // can differ from cube to cube.
        const MeshPtr cube = Mesh::Shared("Test cube", [](MeshBuilder& mesh) {
            mesh.Box({}, Vec3(2)).BlendShape([](Vec3) { return kRight * 3.f; });
        });
        return Spawn("Cube", position).Add<MeshRenderer>(cube, Material{.color = color, .unlit = true});
    }

    FrameStats Draw() { return renderer.Draw(window.Picture()); }

    Pixel SeenAt(Vec3 point) {
        Draw();
        const Vec3 screen = camera.WorldToScreen(point);
        const Bitmap frame = renderer.Capture();
        // Screen points count from the bottom and bitmap rows from the top. A point at height 2 is
        // at 12 / 20 * 320 = 192 and is read from row 319 - 192 = 127.
        return frame.At(ToInt(screen.x), frame.height - 1 - ToInt(screen.y));
    }

    // Members are made in this order and destroyed in reverse, so the window outlives the renderer
    // that draws into it.
    Window window{"Test", 180, 320, Window::Mode::Offscreen};
    Renderer renderer;
    Camera& camera = AddCamera();
};

TEST_F(RendererTest, MeshesShowWhereTheyStandBlendedAndFogged) {
    MeshRenderer& cube = AddCube({-1, 2, 10}, kRed);
    EXPECT_THAT(SeenAt({-1, 2, 10}), Shows(kRed));

    cube.SetBlendShapeWeight(0, MeshRenderer::kFullWeight);
    // The blend shape has carried the cube from x = -1 to 2, which leaves the blue background at
    // its old place.
    EXPECT_THAT(SeenAt({-1, 2, 10}), Shows(kBlue));
    cube.material() = {.color = kRed.WithAlpha(0.5f), .blend = Blend::Alpha, .unlit = true};
    EXPECT_THAT(SeenAt({2, 2, 10}), Shows(Rgb(0x800080)));
    cube.material().blend = Blend::Additive;
    // Adding keeps the full blue and puts half of the red on top, where alpha blending halved
    // both.
    EXPECT_THAT(SeenAt({2, 2, 10}), Shows(Rgb(0x8000ff)));

    AddCube(kAhead, kRed);
    camera.orthographic = false;
    camera.lighting = {.fogColor = kGreen, .fogDensity = 0.25f};
    EXPECT_THAT(SeenAt(kAhead), Shows(kGreen));
}

TEST_F(RendererTest, WhatIsOutOfViewOnAnotherLayerOrTooFarIsNotDrawn) {
    AddCube(kAhead, kRed);
    AddCube(-kAhead, kRed);
    AddCube({20, 0, 10}, kRed);
    AddCube(kAhead, kRed).node().SetLayer(Layer{1});
    AddCube(kAhead * 5.f, kRed);
    camera.cullingMask = Layer::Default;
    camera.cullDistances[0] = 30;
    // Only the first cube counts: the others are behind the camera, off to the side, on a layer
    // that is masked out, and 50 away with a limit of 30.
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(RendererTest, AMeshNearItsCullDistanceFadesInsteadOfPopping) {
    camera.cullDistances[0] = 30;
    camera.cullFade = 10;
    MeshRenderer& cube = AddCube({0, 0, 21}, kRed);
    EXPECT_THAT(SeenAt({0, 0, 20}), Shows(kRed));
    cube.node().SetPosition({0, 0, 26});
    // Fading takes up the last 10 units before 30 and goes by the near face. That face is at 25,
    // so half of the red is left over the blue.
    EXPECT_THAT(SeenAt({0, 0, 25}), Shows(Rgb(0x800080)));
    cube.node().SetPosition({0, 0, 32});
    EXPECT_EQ(Draw().drawCalls, 0);
}

TEST_F(RendererTest, AFarMeshGivesWayToItsStandIn) {
    MeshRenderer& model = AddCube(kAhead, kRed);
    model.mesh = Mesh::WithStandIn([](MeshBuilder& mesh) { mesh.Box({}, Vec3(1)); },
                                   [](MeshBuilder& mesh) { mesh.Plane({}, Vec2(1)); }, 20);
    // A box has 12 triangles, and the plane that replaces it beyond a distance of 20 has 2.
    EXPECT_EQ(Draw().triangles, 12);
    model.node().SetPosition(kAhead * 3.f);
    EXPECT_EQ(Draw().triangles, 2);
}

TEST_F(RendererTest, AnOutlineSurroundsTheSilhouetteAndHidesByItsMode) {
    Outline& outline = AddCube(kAhead, kRed).node().Add<Outline>();
    outline.width = 30;
    // The cube ends at x = 1, so this point lies 0.3 outside it and only the outline can colour
    // it.
    constexpr Vec3 kBeside{1.3f, 0, 10};
    EXPECT_THAT(SeenAt(kAhead), Shows(kRed));
    EXPECT_THAT(SeenAt(kBeside), Shows(kWhite));

    // Stands nearer to the camera and covers x from 0.5 to 2.5, and with it the point beside the
    // first cube.
    AddCube({1.5f, 0, 5}, kGreen);
    EXPECT_THAT(SeenAt(kBeside), Shows(kGreen));
    outline.mode = Outline::Mode::All;
    EXPECT_THAT(SeenAt(kBeside), Shows(kWhite));
}

TEST_F(RendererTest, ACameraDrawsIntoATextureTheRightWayUp) {
    Camera& film = AddCamera();
    film.node().SetPosition({100, 0, 0});
    film.target = Texture::Target(64, 64);
    film.background = kGreen;
    AddCube({94, 6, 10}, kRed);

    MeshRenderer& screen = AddCube(kAhead, kWhite);
    screen.material().texture = film.target;
    // The film camera sees 10 units to each side of x = 100, shown on a face that reaches 1 to
    // each side. The red cube, 6 left and 6 up, therefore appears at (-0.6, 0.6). Were the picture
    // upside down, it would appear at the lower point instead.
    EXPECT_THAT(SeenAt({-0.6f, 0.6f, 9}), Shows(kRed));
    EXPECT_THAT(SeenAt({-0.6f, -0.6f, 9}), Shows(kGreen));
}

TEST_F(RendererTest, ATextureDrawnFarSmallerThanItIsShowsTheMeanOfItsPixels) {
    constexpr int kSide = 256;
    const TexturePtr checks = Texture::Painted([] {
        constexpr int kSquare = 4;
        Bitmap board(kSide, kSide, kBlack);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if ((x / kSquare + y / kSquare) % 2) board.At(x, y) = ToPixel(kWhite);
            }
        }
        return board;
    });
    MeshRenderer& cube = AddCube(kAhead, kWhite);
    cube.material().texture = checks;
    for (const Vec3& point : {Vec3(-0.5f, 0.5f, 9), Vec3(0.3f, -0.2f, 9), Vec3(0.7f, 0.1f, 9)}) {
        // The face is 32 pixels wide for 256 texels, so a pixel covers 8 by 8 of them, or two
        // squares each way, half black and half white. Reading a single texel would give one or
        // the other.
        EXPECT_THAT(SeenAt(point), Shows(Rgb(0x7f7f7f)));
    }
}

TEST_F(RendererTest, ParticlesFlyAndAllShareOneDraw) {
    for (float x : {-2.f, 2.f}) {
        auto& spark = Spawn("Spark", {x, 0, 10}).Add<ParticleSystem>();
        spark.shape = ParticleShape::Square;
        spark.speed = 0;
        spark.velocity = kUp * 4.f;
        spark.Emit(1);
    }
    RunSeconds(0.5f);
    // Half a second at 4 a second lifts each spark by 2.
    EXPECT_THAT(SeenAt({2, 2, 10}), Shows(kWhite));
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(RendererTest, AStillFillsItsPictureOnAClearBackground) {
    // Tiny and far from the origin, so it fills the picture only if the view is fitted to the
    // model's bounds.
    const MeshPtr ball = Mesh::From([](MeshBuilder& mesh) { mesh.Paint(kRed).Sphere({7, 8, 9}, 0.01f, 16); });
    const Bitmap picture = renderer.Develop({.models = {{ball}}}, {32, 32});
    EXPECT_EQ(picture.At(0, 0).a, 0);
    EXPECT_EQ(picture.At(2, 16).a, 255);
    EXPECT_EQ(picture.At(16, 29).a, 255);
}

TEST_F(RendererTest, MoreLargeIconsThanTheAtlasHoldsAreAllDrawn) {
    constexpr int kIcons = 12;
    renderer.AddPass(MakeUiPass());
    Node& canvas = Spawn("Canvas");
    canvas.Add<Canvas>();
    const std::vector<std::string> icons = Assets::List("icons");
    // `at` throws if there are fewer icons than the test needs, instead of quietly drawing less.
    for (int i = 0; i < kIcons; ++i) canvas.AddChild("Icon").Add<Image>().sprite = Sprite(icons.at(i));
    // Each icon is a quad of two triangles, so one that found no room would show as a lower count.
    EXPECT_EQ(Draw().triangles, 2 * kIcons);
}

}  // namespace
}  // namespace vantorq
