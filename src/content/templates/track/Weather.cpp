/*
 * Builds the weather node from presets in a JSON asset. The first MakeWeather call lines the
 * presets up with the designed levels, chapter by chapter, and that list is kept and given to the
 * manager of every node made afterwards. The node also carries the Environment, whose lighting the
 * skyline child reads when it starts, and a rain child that begins inactive.
 */
#include "content/templates/track/Weather.h"

#include <nlohmann/json.hpp>

#include "content/models/worlds/Horizon.h"
#include "content/models/worlds/World.h"
#include "content/templates/track/LevelDesign.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/shared/Helper.h"
#include "track/level/LevelManager.h"
#include "track/weather/WeatherManager.h"

namespace vantorq {
namespace {

using Json = nlohmann::json;

/// Hides the road's end, 300 units ahead.
constexpr float kFogDensity = 2 / 300.f;

// Keys read with `at` are required: a missing one throws, and ReadCycle catches it. `type`,
// `stars` and `haze` have defaults. `haze` scales the fog, so 2 makes it twice as dense as
// kFogDensity.
WeatherData ParseWeather(const std::string& name, const Json& json) {
    const auto color = [&](const char* key) { return ParseColor(json.at(key).get<std::string>()).value(); };
    // A preset is of the kind that it is named after, unless it says otherwise.
    return {name,
            Helper::ParseEnum<WeatherType>(json.value("type", name)),
            {color("zenith"), color("horizon"), color("cloudColor"), json.at("clouds"), json.value("stars", 0)},
            {.sunColor = color("sun"),
             .sunIntensity = json.at("sunIntensity"),
             .sunAngles = {json.at("sunPitch").get<float>(), json.at("sunYaw").get<float>(), 0},
             .skyAmbient = color("skyAmbient"),
             .groundAmbient = color("groundAmbient"),
             .shadowStrength = json.at("shadow"),
             .fogColor = color("fog"),
             .fogDensity = kFogDensity * json.value("haze", 1.f)}};
}

/// One weather for each designed level.
std::vector<WeatherData> ReadCycle() {
    // With exceptions turned off, a missing or malformed asset gives a discarded value. Each `at`
    // on it then throws inside the loop, so every level ends up with the fallback.
    const Json presets = Json::parse(Assets::Read("track/weathers.json").value_or(""), nullptr, false);
    std::vector<WeatherData> cycle;
    for (const ChapterDesign& chapter : Chapters()) {
        for (const LevelDesign& level : chapter.levels) {
            // Caught level by level, so a bad preset costs only the level that names it.
            try {
                cycle.push_back(ParseWeather(level.weather, presets.at(level.weather)));
            } catch (const std::exception& fault) {
                Log::Error("{}: weather \"{}\": {}", level.name, level.weather, fault.what());
                // The level still gets an entry, because without one the weathers of all later
                // levels would move up a place.
                cycle.emplace_back().lighting.fogDensity = kFogDensity;
            }
        }
    }
    return cycle;
}

/// Keeps the level's skyline around the camera, so that it never comes nearer.
class Horizon : public Component {
    // Needs LevelManager::instance to be set and an Environment above this node. The lighting is
    // read once, here.
    void Start() override {
        const LevelManager& levels = *LevelManager::instance;
        const World& world = *Chapters().at(levels.GetRepeatChapterIndex(levels.currentLevel)).world;
        node().Add<MeshRenderer>(HorizonMesh(world.skyline, node().GetInParent<Environment>()->lighting),
                                 Material{.unlit = true, .fogged = false});
    }

    // Only the position follows the camera, so the skyline does not turn with it. Without a main
    // camera it stays where it is.
    void LateUpdate() override {
        if (const Camera* camera = Camera::Main()) node().SetPosition(camera->node().Position());
    }
};

ParticleSystem& AddRain(Node& parent) {
    Node& node = parent.AddChild("Rain", {0, 13, 16});
    node.SetActive(false);
    node.SetLocalEuler({118, 0, 0});
    ParticleSystem& rain = node.Add<ParticleSystem>();
    rain.emitter = ParticleSystem::Emitter::Box;
    rain.boxSize = {22, 34, 1};
    // With a lifetime of 0.7 seconds, this keeps about 182 drops in the air at once.
    rain.rateOverTime = 260;
    rain.lifetime = 0.7f;
    rain.speed = {30, 38};
    rain.size = 0.06f;
    rain.stretch = 0.035f;
    rain.colors = {Rgb(0xe6f3ff, 0.7f)};
    return rain;
}

}  // namespace

Node& MakeWeather() {
    static const std::vector<WeatherData> cycle = ReadCycle();
    Node& node = Node::Create("Weather");
    WeatherManager& manager = node.Add<WeatherManager>();
    manager.weathers = cycle;
    manager.environment = node.Add<Environment>();
    manager.rainFX = AddRain(node);
    node.AddChild("Horizon").Add<Horizon>();
    return node;
}

}  // namespace vantorq
