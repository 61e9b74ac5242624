/*
 * Builds the node of an effect from a recipe, a function that stacks layers from EffectLayers on
 * it. MakeEffect looks the value up in two tables, one sized for the world and one for the merge
 * board, and runs what it finds on a fresh node. The recipes keep no state, so each call gives an
 * independent effect. Since the builders return their layer, a recipe can still change a setting
 * after the builder has chosen its own.
 */
#include "content/templates/frame/Effects.h"

#include "content/kit/Palette.h"
#include "content/templates/frame/EffectLayers.h"
#include "engine/core/EnumNames.h"
#include "frame/shared/Layers.h"

namespace vantorq {
namespace {

using namespace effects;
using namespace palette;

constexpr Color kDust = Rgb(0xe2d2b0);
constexpr Color kSoot = Rgb(0x4a4650);
constexpr Color kEmber = Rgb(0xff8a1a);
constexpr Color kSpark = Rgb(0xfff2a0);
constexpr Color kWater = Rgb(0x9fe4ff);

struct Recipe {
    FX fx;
    // A plain function pointer, so the lambdas in the tables can't capture anything, and the
    // tables can be constexpr.
    void (*stack)(Node& effect);
};

// Sized against a car, which is 4.6 long.
constexpr Recipe kWorldEffects[] = {
    {FX::ConfettiExplosion,
     [](Node& e) {
         Flash(e, 2.5f, kSpark);
         Confetti(e, 110, 4);
     }},
    {FX::ConfettiSmall, [](Node& e) { Confetti(e, 30, 1.8f); }},
    {FX::Dust, [](Node& e) { AlongGround(Smoke(e, 9, 1.8f, kDust)); }},
    {FX::DollarExplosion,
     [](Node& e) {
         Flash(e, 1.6f, kGold);
         // Debris leaves `tumbles` alone, so the coins ask for it here, as Confetti does for
         // itself.
         Debris(e, 24, 3, {kGold, kSpark}, ParticleShape::Coin).tumbles = true;
     }},
    {FX::Upgrade,
     [](Node& e) {
         Shockwave(e, 3.4f, palette::kGreen);
         Rising(e, 18, 1.9f, {palette::kGreen, kWhite}, ParticleShape::Star);
     }},
    {FX::HitFX,
     [](Node& e) {
         Flash(e, 2, kSpark, ParticleShape::Sparkle);
         Sparks(e, 16, 3.5f, {kSpark, kEmber});
         Stars(e, 4, 2.2f, {kGold});
     }},
    {FX::PoofFX,
     [](Node& e) {
         Smoke(e, 10, 2, kWhite);
         Ring(e, 2, kWhite);
     }},
    {FX::MuzzleFlash1,
     [](Node& e) {
         Flash(e, 1.4f, kSpark, ParticleShape::Sparkle);
         // Fireballs would scatter all round. Forward narrows them to a cone but keeps their speed
         // and drag, so the blast still stops within about 1 unit.
         Forward(Fireballs(e, 5, 1.2f), 12);
     }},
    {FX::MuzzleFlash2,
     [](Node& e) {
         Flash(e, 1.4f, kCyan, ParticleShape::Star);
         Forward(Sparks(e, 10, 3, {kCyan, kWhite}), 18);
     }},
    {FX::MuzzleFlashMini, [](Node& e) { Flash(e, 0.6f, kSpark, ParticleShape::Sparkle); }},
    {FX::SparkFX,
     [](Node& e) {
         Lasting(Sparks(e, 70, 2.5f, {kSpark, kEmber}), 0.4f);
     }},
    {FX::Explosion,
     [](Node& e) {
         // The soot goes farther than the fire, 3.4 against 3, and lives up to 0.9 s against 0.6,
         // so it is what remains at the end.
         Smoke(e, 7, 3.4f, kSoot);
         Fireballs(e, 10, 3);
         Flash(e, 4, kSpark);
     }},
    {FX::Powerup,
     [](Node& e) {
         Flash(e, 1.6f, kGold);
         Ring(e, 1.9f, kSpark);
         Stars(e, 8, 1.8f, {kGold, kSpark});
         Rising(e, 14, 1.3f, {kGold, kWhite}, ParticleShape::Sparkle);
     }},
    {FX::SpeedUp,
     [](Node& e) {
         Ring(e, 2.2f, kCyan);
         Rising(e, 10, 1.6f, {kCyan, kGold}, ParticleShape::Bolt);
     }},
    {FX::RocketExplosion,
     [](Node& e) {
         Smoke(e, 8, 4.6f, kSoot);
         Fireballs(e, 14, 4.2f);
         Flash(e, 6, kSpark);
         // A reach of 9 makes the ring 18 across, nearly four car lengths.
         Shockwave(e, 9, kSpark);
         Debris(e, 14, 4, {kSoot, kEmber});
     }},
    {FX::RocketSpawn,
     [](Node& e) {
         Smoke(e, 6, 1.4f, kWhite);
         Flash(e, 1.5f, kEmber);
         Sparks(e, 8, 2, {kEmber});
     }},
    {FX::ShieldHit,
     [](Node& e) {
         Flash(e, 2.6f, kBlue);
         Ring(e, 3.4f, kCyan);
         Sparks(e, 16, 4, {kCyan, kWhite});
     }},
    {FX::CarSmoke,
     [](Node& e) {
         // Rising would size the puffs at 0.35 to 0.7 for this reach. The larger ones overlap into
         // a column, with about 55 of them made in the 4.6 s.
         Lasting(Rising(e, 12, 1.4f, {kSoot, kGrey}, ParticleShape::Smoke), 4.6f).size = {1.4f, 2.2f};
     }},
    {FX::CarFireFX,
     [](Node& e) {
         // Narrower and denser than CarSmoke: 26 flames a second from a disc of 0.9, against 12
         // puffs from one of 1.4.
         Lasting(Rising(e, 26, 0.9f, {kSpark, kEmber, palette::kRed}, ParticleShape::Flame), 4.8f).size = {0.9f, 1.6f};
     }},
    {FX::GateExplosion,
     [](Node& e) {
         Smoke(e, 8, 3.5f, kDust);
         Debris(e, 26, 4.5f, {palette::kRed, kWhite});
     }},
    {FX::WaterMuzzle,
     [](Node& e) {
         Shockwave(e, 6, kWhite);
         // Closing Debris's cone from 50 degrees to 18 makes a jet of it, with drops that leave at
         // 8.1 to 15.3.
         Debris(e, 30, 4.5f, {kWater, kWhite}, ParticleShape::Disc).coneAngle = 18;
     }},
    {FX::BubbleWaterExp,
     [](Node& e) {
         AlongGround(Smoke(e, 9, 3.2f, kWater));
         Rising(e, 14, 2.2f, {kWater, kWhite}, ParticleShape::Ring);
     }},
    {FX::TumbleGroundCollExp,
     [](Node& e) {
         Shockwave(e, 6, kDust);
         AlongGround(Smoke(e, 12, 3.4f, kDust));
         Debris(e, 14, 3, {kSoot, kGrey});
     }},
    {FX::Land_FireFX,
     [](Node& e) {
         Shockwave(e, 6, kEmber);
         // Replaces the 1.7 to 2.72 that Smoke works out for this reach, so that the ring of fire
         // is made of smaller balls.
         AlongGround(Fireballs(e, 22, 3.4f)).size = {1, 1.6f};
         AlongGround(Sparks(e, 18, 5, {kSpark}));
     }},
    {FX::SpinFX,
     [](Node& e) {
         Shockwave(e, 3.6f, kWhite);
         // Here 36 is a rate, so some 32 sparkles appear in 0.9 s. The drag slows them as they
         // climb.
         Lasting(Rising(e, 36, 2.2f, {kCyan, kWhite, kGold}, ParticleShape::Sparkle), 0.9f).drag = 1;
     }},
    {FX::XpBoosterEffect,
     [](Node& e) {
         Shockwave(e, 3, kPurple);
         Lasting(Rising(e, 22, 1.8f, {kPurple, kPink, kWhite}, ParticleShape::Star), 1);
     }},
};

// Sized against a cell of the board, and seen by the board's camera.
constexpr float kCell = 1.3f;
constexpr Recipe kBoardEffects[] = {
    {FX::ShiftMerge,
     [](Node& e) {
         Flash(e, kCell, kEmber);
         Ring(e, kCell, kGold);
         Sparks(e, 14, 1.4f * kCell, {kSpark, kEmber});
     }},
    {FX::BubbleModEffect,
     [](Node& e) {
         Ring(e, 0.9f * kCell, kWater);
         // Stars is used for its scatter and tumble, and only its shape is swapped, for rings.
         Stars(e, 12, kCell, {kWater, kWhite}).shape = ParticleShape::Ring;
     }},
    {FX::SingleSlotItemSpawnEffect,
     [](Node& e) {
         Flash(e, 0.8f * kCell, kGold);
         Stars(e, 9, 0.9f * kCell, {kGold, kWhite});
     }},
    {FX::SingleSlotItemClearEffect,
     [](Node& e) {
         Smoke(e, 7, 0.7f * kCell, kGrey);
         Ring(e, 0.7f * kCell, palette::kRed);
     }},
    {FX::MergeBoardItemDustEffect,
     [](Node& e) {
         // Gone in at most 0.5 s, where Smoke would let it hang for up to 0.9.
         AlongGround(Smoke(e, 10, 0.55f * kCell, kWhite)).lifetime = {0.3f, 0.5f};
     }},
};

}  // namespace

Node& MakeEffect(FX fx) {
    // A value that is in neither table still gives this node, named but without layers.
    Node& effect = Node::Create(std::string(EnumName(fx)));
    if (const auto recipe = std::ranges::find(kWorldEffects, fx, &Recipe::fx); recipe != std::end(kWorldEffects))
        recipe->stack(effect);
    // The second search doesn't depend on the first, so a value should stand in one table only: in
    // both, it would get both stacks and the board's layer.
    if (const auto recipe = std::ranges::find(kBoardEffects, fx, &Recipe::fx); recipe != std::end(kBoardEffects)) {
        // Set ahead of the recipe, so the node is already on the board's layer when AddBurst adds
        // children to it.
        effect.SetLayer(Layers::kMergeBoard);
        recipe->stack(effect);
    }
    return effect;
}

}  // namespace vantorq
