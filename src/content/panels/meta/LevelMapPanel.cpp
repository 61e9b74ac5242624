/*
 * Builds the level map on the HUD: a track with four level nodes between two league emblems.
 * AddLevelMap gives the LevelMap its state and reward sprites, then adds the track, the nodes and
 * the leagues, in that order, so that later pieces lie over earlier ones. Each node owns a
 * LevelArea and has its own green path on the shared track, played by an Animator. Level texts,
 * rewards and ranks start blank.
 */
#include "content/kit/Kit.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "engine/animation/Animator.h"
#include "meta/map/LevelArea.h"
#include "meta/map/LevelMap.h"

namespace vantorq {
namespace {

constexpr int kNodeCount = 4;
constexpr float kTrackLength = 760;
constexpr float kTrackThickness = 22;
constexpr float kNodeSize = 84;

LevelMapLeagueView& AddLeague(Node& band, Placement at) {
    LevelMapLeagueView& view = kit::AddGroup(band, "League", at).Add<LevelMapLeagueView>();
    view.leagueInfos = MetaTables::Get().leagues;
    view.leagueFrame = kit::AddPicture(view, kit::Top(0, 0, 150, 100), Sprite("meta/leagues/frame.svg")).node();
    // The icons are stacked on one spot inside the frame and follow the order of leagueInfos, so
    // an index fits both lists. Each node is also named after its icon.
    for (const LeagueInfo& league : view.leagueInfos) {
        Node& icon =
            kit::AddPicture(view, kit::Top(0, 0, 100, 100), Sprite("meta/leagues/" + league.iconName + ".svg")).node();
        icon.SetName(league.iconName);
        view.leagueIcons.push_back(icon);
    }
    view.leagueText = kit::AddLabel(view, kit::BottomBand(0, 34), "", 28);
    return view;
}

/// Fills the track up to `share` of its length.
Animator& AddPath(Image& track, float share) {
    Image& path = kit::AddBox(track, kit::Fill(4), palette::kGreen, Shape::kRound);
    // The paths of all the nodes overlap on the one track, so each starts empty until its clip
    // plays.
    path.SetFill(0);
    Animator& animator = path.node().Add<Animator>();
    // Runs from the previous node's share to this node's between 0.6 and 1.6 seconds. For the
    // second node, share is 0.4, so the fill goes from 0.2 to 0.4; for the first it starts from 0.
    const Curve advance{{0.6f, share - 1.f / (kNodeCount + 1)}, {1.6f, share}};
    // The clip holds the path by reference, which works because the animator is on the path's own
    // node and goes away with it.
    animator.clips.push_back({.name = std::string(LevelArea::kPathClip),
                              .tracks = {{advance, [&path](float fill) { path.SetFill(fill); }}}});
    return animator;
}

void AddLevelNode(Node& band, Image& track, int index) {
    const float share = static_cast<float>(index + 1) / (kNodeCount + 1);
    // Splits the track into five equal parts with a node at each inner boundary. The first share
    // is 0.2, which gives x = -0.3 * 760 = -228, and the last is 0.8, which gives 228.
    const Placement at = kit::Center((share - 0.5f) * kTrackLength, 0, kNodeSize, kNodeSize);
    LevelArea& area = kit::AddGroup(band, "Level", at).Add<LevelArea>();
    area.pathAnim = AddPath(track, share);

    // Added before the area's picture and 8 larger on every side, so it shows as a ring around it.
    Image& highlight = kit::AddBox(area, kit::Fill(-8), kWhite, Shape::kRound);
    kit::Pulse(highlight, 0.1f, 1.2f);
    area.highlightImage = highlight.node();
    area.areaImg = kit::AddPicture(area, kit::Fill(), {});
    area.lvlText = kit::AddLabel(area, kit::Fill(12, 10, 12, 16), "", 44);
    area.rewardFX = kit::AddRays(area, kit::Center(44, 26, 96, 96)).node();
    area.rewardImage = kit::AddPicture(area, kit::Center(44, 26, 62, 62), {});
    area.rankImg = kit::AddPicture(area, kit::Center(34, -28, 48, 48), {});
}

}  // namespace

void AddLevelMap(Node& hud) {
    Node& band = kit::AddGroup(hud, "Level Map", kit::Top(0, 132, 980, 120));
    LevelMap& map = band.Add<LevelMap>();
    map.sprite_unlocked = Sprite("meta/map/current.svg");
    map.sprite_locked = Sprite("meta/map/locked.svg");
    map.sprite_completed = Sprite("meta/map/completed.svg");
    map.unlockableSprites = {
        {RewardType::Mod_Tire, kit::Icon("tire")},
        {RewardType::Mod_Exhaust, kit::Icon("exhaust")},
        {RewardType::Mod_Engine, kit::Icon("engine")},
        {RewardType::Mod_Spoiler, kit::Icon("spoiler")},
        {RewardType::Car, kit::Icon("car")},
        {RewardType::Spin, kit::Icon("wheel")},
        {RewardType::Shop, kit::Icon("garage")},
        {RewardType::DragIntro, kit::Icon("versus")},
        {RewardType::Drift, kit::Icon("drift")},
        {RewardType::Feature, kit::Icon("gift")},
        {RewardType::Currency_Money, kit::Icon("cash")},
        {RewardType::Currency_Gem, kit::Icon("gem")},
        {RewardType::Currency_NOS, kit::Icon("nitro")},
        {RewardType::Currency_Mod, kit::Icon("wrench")},
        {RewardType::Currency_SkillPoint, kit::Icon("skill")},
    };

    Image& track = kit::AddBox(band, kit::Center(0, 0, kTrackLength, kTrackThickness), palette::kInk, Shape::kRound);
    for (int i = 0; i < kNodeCount; ++i) AddLevelNode(band, track, i);
    // The track covers 110 to 870 of the band's 980, so each league, 170 wide, lies over 60 of its
    // end. Adding the leagues last keeps them on top.
    map.league_from = AddLeague(band, kit::Left(0, 0, 170, 120));
    map.league_to = AddLeague(band, kit::Right(0, 0, 170, 120));
}

}  // namespace vantorq
