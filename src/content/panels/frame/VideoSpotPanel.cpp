#include "content/kit/SortOrder.h"
#include "content/panels/frame/Branding.h"
#include "content/panels/frame/FramePanels.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "frame/data/Data.h"
#include "frame/services/VideoSpot.h"

namespace vantorq {
namespace {

constexpr Tier kTiersShown[] = {Tier::Rare, Tier::Epic, Tier::Legendary};

/// What the spot shows: a car of each upper tier in turn, other ones every time.
class CarParade : public Component {
public:
    Ref<Image> picture;
    Ref<Label> name, tier;

private:
    void OnEnable() override { StartRoutine(Run()); }

    Routine Run() {
        for (const Tier shown : kTiersShown) {
            Present(shown);
            co_await RealSeconds(VideoSpot::kLength / std::size(kTiersShown));
        }
    }

    void Present(Tier shown) {
        std::vector<const CarData*> cars;
        for (const CarData& car : Data::allCarData) {
            if (car.tier == shown) cars.push_back(&car);
        }
        if (cars.empty()) return;
        const CarData& car = *rng_.Pick(cars);
        picture->sprite = FittedCarPicture(car.level);
        name->SetText(car.name);
        tier->SetText(std::string(EnumName(shown)));
        // Shown anew, they make their entrances again.
        for (Node* piece : {picture->node().Parent(), &name->node()}) {
            piece->SetActive(false);
            piece->SetActive(true);
        }
    }

    Rng rng_;
};

void AddCountdown(Node& screen, VideoSpot& spot) {
    Image& dial = kit::AddBox(screen, kit::TopLeft(30, 30, 120, 120), palette::kGlass, Shape::kRound);
    Image& ring = kit::AddBox(dial, kit::Fill(), palette::kGold, Shape::kRound);
    ring.shape.hollow = true;
    ring.shape.border = 12;
    ring.fillFrom = Image::FillFrom::Radial;
    spot.countdownRing = ring;
    spot.countdown = kit::AddLabel(dial, kit::Fill(), "", 64);
    kit::AddLabel(screen, kit::Top(0, 55, 700, 70), "Watch to the end for your reward", 40);
    kit::AddCloseButton(screen, kit::TopRight(30, 30, 116, 120)).onClick.Add(spot, &VideoSpot::Close);
}

}  // namespace

Node& MakeVideoSpot() {
    Node& root = kit::MakeCanvas("Video Spot", SortOrder::kVideo);
    auto& spot = root.Add<VideoSpot>();
    Node& screen = kit::AddGroup(root, "Video Screen");
    spot.screen = screen;
    screen.SetActive(false);

    AddSunsetRoad(screen);
    Node& sky = AddOpenSky(screen);
    AddLogo(sky, kit::Center(0, 35, 800, 250));
    kit::AddLabel(sky, kit::Center(0, -145, 1000, 90), "COLLECT THEM ALL!", 72);

    auto& parade = screen.Add<CarParade>();
    parade.picture = AddShowCar(screen, 1);
    parade.name = kit::AddLabel(screen, kit::BottomBand(240, 140, 60), "", 116);
    kit::PopInWhenShown(*parade.name);
    parade.tier = kit::AddTitle(screen, kit::Bottom(0, 100, 460, 116), "", palette::kPurple);
    AddCountdown(screen, spot);
    return root;
}

}  // namespace vantorq
