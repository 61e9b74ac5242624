/*
 * Builds the nodes that carry a scene's data, sound, music and effect managers, and fills in the
 * managers' fields. Each function creates a root, adds its manager to it and returns the root to
 * the caller. Sound clips and volumes are set at once, while car bodies and effects are handed
 * over as factories that build a node when called. The car data has to be loaded before anything
 * is built from it, so MakeDataHub goes first.
 */
#include "content/templates/frame/Managers.h"

#include "content/models/cars/CarModel.h"
#include "content/sounds/Sounds.h"
#include "content/templates/cars/CarBodyTemplate.h"
#include "content/templates/frame/Effects.h"
#include "engine/core/EnumNames.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/effects/FXManager.h"

namespace vantorq {
namespace {

constexpr float kEngineVolume = 0.35f;
constexpr float kCrowdVolume = 0.4f;
/// The crowd fades as the camera leaves it this far behind.
constexpr float kCrowdRange = 60;
constexpr float kFirstMusicVolume = 0.25f;

// Gives a car its picture and a factory for its body, both keyed by its level: level 3 gets the
// sprite name car-3 and a call of MakeCarBody(3).
void DressCar(CarData& car) {
    // The lambdas copy this number instead of referring to the car, since they can outlive this
    // call.
    const int id = car.level;
    car.image = Sprite(fmt::format("car-{}", id), [id] { return GetCarModel(id).picture.get(); });
    car.carBody = [id]() -> Node& { return MakeCarBody(id); };
}

}  // namespace

Node& MakeDataHub() {
    // Now, before the scene is built: a level that the player save mends in the store holds for all that is built from
    // the store, such as the level badge, the event race and the showroom's shelf.
    Data::Load(DressCar);
    Node& root = Node::Create("Data Hub");
    // The same function that Load was given, so a car dressed through the manager gets the same
    // look.
    root.Add<Data>().dressCar = DressCar;
    return root;
}

Node& MakeSoundManager() {
    Node& root = Node::Create("Sound");
    auto& sound = root.Add<SoundManager>();
    sound.soundFX = {{SoundFX::Whoosh, Sounds::Whoosh()},
                     {SoundFX::Merge, Sounds::Merge()},
                     {SoundFX::Assemble, Sounds::Assemble()},
                     {SoundFX::Notification, Sounds::Notification()},
                     {SoundFX::Pop, Sounds::Pop()},
                     {SoundFX::Coin, Sounds::Coin()},
                     {SoundFX::Tap, Sounds::Tap()},
                     {SoundFX::Brick, Sounds::Brick()},
                     {SoundFX::CarHit, Sounds::CarHit()},
                     {SoundFX::RampBoost, Sounds::RampBoost()},
                     {SoundFX::CarWhooshes, Sounds::CarWhooshes()},
                     {SoundFX::ShiftGear, Sounds::ShiftGear()},
                     {SoundFX::Explosion, Sounds::Explosion()},
                     {SoundFX::TiresScreech, Sounds::TiresScreech()}};
    sound.oneShotSource = root.Add<AudioSource>();

    sound.nitroSource = root.AddChild("Nitro Sound").Add<AudioSource>();
    sound.nitroIntro = Sounds::NitroIntro();
    sound.nitroLoop = Sounds::NitroLoop();

    sound.jetSource = root.AddChild("Jet Sound").Add<AudioSource>();
    sound.jetIntro = Sounds::JetIntro();
    sound.jetLoop = Sounds::JetLoop();
    sound.jetDown = Sounds::JetDown();

    sound.crowdSource = root.AddChild("Crowd Sound").Add<AudioSource>();
    sound.crowdSource->volume = kCrowdVolume;
    sound.crowdSource->fullVolumeRange = kCrowdRange;
    // The crowd starts switched off and stays silent until its node is activated.
    sound.crowdSource->node().SetActive(false);
    sound.crowdClips = Sounds::Crowd();

    sound.carSound = root.AddChild("Engine Sound").Add<EngineSound>();
    sound.carSound->loops = Sounds::EngineLoops();
    // Both volumes start from one number, so the engine begins at its base loudness.
    sound.carSound->masterVolume = sound.carBaseVolume = kEngineVolume;
    return root;
}

Node& MakeMusic() {
    Node& root = Node::Create("Music");
    auto& source = root.Add<AudioSource>();
    source.loop = true;
    source.volume = kFirstMusicVolume;
    auto& music = root.Add<MusicManager>();
    // A tune's place in this list is its number, so the order has to stay.
    for (int tune = 0; tune < Sounds::kTuneCount; ++tune) music.chapterMusics.push_back(Sounds::Tune(tune));
    return root;
}

Node& MakeEffects() {
    Node& root = Node::Create("Effects");
    auto& pool = root.Add<FXManager>();
    // Runs through the values of FX, so one that is added to the enum also needs an effect from
    // MakeEffect.
    for (const FX fx : EnumValues<FX>()) pool.fxPrefabs.push_back({fx, [fx]() -> Node& { return MakeEffect(fx); }});
    return root;
}

}  // namespace vantorq
