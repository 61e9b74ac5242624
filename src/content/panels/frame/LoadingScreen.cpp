#include "content/kit/SortOrder.h"
#include "content/panels/frame/Branding.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/flow/Loading.h"

namespace vantorq {
namespace {

struct Splash {
    int carId;
    const char* tip;
};

constexpr Splash kSplashes[] = {{18, "Merge two matching parts to make a better one"},
                                {29, "Tap the road to fill the income booster"},
                                {37, "Better parts earn more money"},
                                {44, "Hold to drive, drag to steer"}};

Node& AddSplash(Node& panel, const Splash& splash) {
    Node& group = kit::AddGroup(panel, "Splash");
    AddShowCar(group, splash.carId);
    kit::AddLabel(group, kit::BottomBand(110, 70, 60), splash.tip, 42, palette::kPale);
    group.SetActive(false);
    return group;
}

}  // namespace

Node& MakeLoadingScreen() {
    Node& root = kit::MakeCanvas("Loading", SortOrder::kLoading);
    auto& loading = root.Add<Loading>();
    Node& panel = kit::AddGroup(root, "Loading Panel");
    loading.loadingPanel = panel;

    AddSunsetRoad(panel);
    Node& sky = AddOpenSky(panel);
    kit::Pulse(AddLogo(sky, kit::Center(0, 20, 1020, 320)), 0.015f, 1.6f);
    kit::AddLabel(sky, kit::Center(0, -170, 900, 70), "MERGE  •  TUNE  •  RACE", 54);
    for (const Splash& splash : kSplashes) loading.loadingImages.emplace_back(AddSplash(panel, splash));

    Node& bar = kit::AddGroup(panel, "Loading Bar", kit::Bottom(0, 210, 820, 84));
    loading.loadingBar = bar;
    loading.loadingFill = kit::AddProgress(bar, kit::Fill(), palette::kOrange);
    loading.loadingFillText = kit::AddLabel(bar, kit::Fill(), "0%", 50);
    return root;
}

}  // namespace vantorq
