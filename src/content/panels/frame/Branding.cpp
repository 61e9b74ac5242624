#include "content/panels/frame/Branding.h"

#include "content/models/cars/CarModel.h"
#include "content/panels/Tracks.h"

namespace vantorq {

Image& AddLogo(kit::Parent parent, Placement at) {
    return kit::AddPicture(parent, at, Sprite("pictures/logo.svg"));
}

// The sky reaches down to the picture's horizon, however long the screen is.
void AddSunsetRoad(kit::Parent parent) {
    constexpr float kHeight = 1300, kHorizon = 860, kBleed = 4;
    kit::AddBackdrop(kit::AddGroup(parent, "Sky", kit::Fill(0, 0, 0, kHorizon)), Rgb(0x2338b8), Rgb(0xff8a78));
    Image& road =
        kit::AddPicture(parent, kit::BottomBand(-kBleed, kHeight, -kBleed), Sprite("pictures/sunset-road.svg"));
    road.keepAspect = false;
    road.blocksPointer = true;
}

Node& AddOpenSky(kit::Parent parent) {
    return kit::AddGroup(parent, "Open Sky", kit::Fill(0, 150, 0, 1250));
}

Image& AddShowCar(kit::Parent parent, int carId) {
    Node& stand = kit::AddGroup(parent, "Show Car", kit::Bottom(0, 340, 880, 550));
    kit::AddIcon(stand, kit::Bottom(0, -30, 1250, 400), "glow", kBlack).keepAspect = false;
    Image& car = kit::AddPicture(stand, kit::Fill(), FittedCarPicture(carId));
    // It fades in a moment late, so that drawing its picture does not hold up the game's first frame.
    tracks::PlayWhenShown(stand, {"arrive",
                                  {{{{0.04f, 0}, {0.15f, 1}}, [&car](float alpha) { car.SetAlpha(alpha); }},
                                   tracks::Scale(stand, {{0, 0.55f}, {0.28f, 1.03f}, {0.45f, 1}}),
                                   tracks::Y(stand, {{0, 800}, {0.28f, 605}, {0.45f, 615}})}})
        .unscaledTime = true;
    return car;
}

Sprite FittedCarPicture(int carId) {
    // The better the car, the wilder its parts.
    const TexturePtr picture = Texture::OfStill(StillOf(GetCarModel(carId), carId / 2), 512, 320);
    return {fmt::format("fitted-car-{}", carId), [picture] { return picture.get(); }};
}

}  // namespace vantorq
