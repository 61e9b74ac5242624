/*
 * Builds decorations out of kit boxes, pictures and labels under a given parent. Confetti is
 * rolled at random once, while it is built, so each later showing replays the same paths. The
 * player's car is looked up in Start instead, after the picture has been made.
 */
#include "content/panels/Ornaments.h"

#include "content/panels/Tracks.h"
#include "engine/core/Random.h"
#include "frame/data/Data.h"

namespace vantorq {
namespace {

using namespace kit;

// With no active car the sprite is left as it was, so the picture stays empty rather than failing.
class PlayerCarPicture : public Component {
    void Start() override {
        if (const CarData* car = Data::GetActiveCarData()) node().Get<Image>()->sprite = car->image;
    }
};

}  // namespace

Node& AddConfetti(Parent parent, Placement at, float reach, float seconds) {
    constexpr Color kColors[] = {palette::kGold, palette::kPink, palette::kCyan, palette::kGreen};
    constexpr float kPiecesPerUnit = 0.1f;
    Node& confetti = AddGroup(parent, "Confetti", at);
    Rng rng;
    Clip burst{.name = "burst", .tracks = {}};
    // One piece for each 10 units of reach: a reach of 400 gives 40 pieces, and a reach of 4
    // rounds down to none.
    for (int count = RoundToInt(reach * kPiecesPerUnit); count > 0; --count) {
        Node& piece = AddBox(confetti, Center(0, 0, 18, 30), rng.Pick(kColors), 3).node();
        const float x = reach * rng.Range(-1.f, 1.f);
        const float peak = reach * rng.Range(0.1f, 0.7f);
        // The least fall, 0.8 of the reach, exceeds the highest peak, 0.7, so each piece ends
        // below its starting point.
        const float fall = reach * rng.Range(0.8f, 1.8f);
        // Three quarters of the sideways travel is done after 0.4 seconds, so `seconds` must be
        // longer than that for the keys to stay in time order.
        burst.tracks.push_back(tracks::X(piece, {{0, 0}, {0.4f, x * 0.75f}, {seconds, x}}));
        burst.tracks.push_back(tracks::Y(piece, {{0, 0}, {0.35f, peak}, {seconds, peak - fall}}));
        burst.tracks.push_back(tracks::Turn(piece, {{0, 0}, {seconds, x * 3}}));
        burst.tracks.push_back(tracks::Scale(piece, {{seconds * 0.7f, 1}, {seconds, 0}}));
    }
    tracks::PlayWhenShown(confetti, std::move(burst));
    return confetti;
}

void AddChequeredBands(Parent parent) {
    for (const Placement& at : {Top(0, -10, 1280, 160), Bottom(0, -10, 1280, 160)}) {
        Image& band = AddPicture(parent, at, Sprite("screens/chequer.svg"));
        band.color = kWhite.WithAlpha(0.13f);
        band.node().SetLocalEuler({0, 0, 5});
    }
}

Image& AddMedal(Parent parent, Placement at, int place) {
    constexpr Color kMetals[] = {palette::kGold, Rgb(0xc9d3e8), Rgb(0xe08a4a)};
    // Places count from 1: place 2 takes kMetals[1], and place 4 is past the three metals and
    // takes the plain colour. A place below 1 has no entry and must not be passed.
    Image& medal =
        AddBox(parent, at, place <= std::ssize(kMetals) ? kMetals[place - 1] : palette::kWell, Shape::kRound);
    medal.shape.border = at.size.y * 0.07f;
    medal.shape.borderColor = palette::kInk;
    medal.shape.gloss = 0.3f;
    AddLabel(medal, Fill(at.size.y * 0.1f), std::to_string(place), at.size.y * 0.6f);
    return medal;
}

Image& AddPlayerCarPicture(Parent parent, Placement at) {
    Image& picture = AddPicture(parent, at, {});
    picture.node().Add<PlayerCarPicture>();
    return picture;
}

}  // namespace vantorq
