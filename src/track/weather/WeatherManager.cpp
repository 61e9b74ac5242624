#include "track/weather/WeatherManager.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/flow/Main.h"
#include "track/level/LevelManager.h"

namespace vantorq {

void WeatherManager::SetUp() {
    AssignWeatherData(GetWeatherCondition());
    ApplyActiveWeather();
}

const WeatherData& WeatherManager::GetWeatherCondition() {
    const int levelIndex = std::max(0, LevelManager::instance->currentLevel - 1);
    const WeatherData& weather = weathers.at(levelIndex % std::max<size_t>(weathers.size(), 1));
    if (weather.name == "Rainy") StartRain();
    return weather;
}

void WeatherManager::StartRain() {
    rainFX->node().SetParent(Main::instance->playerObject);
    rainFX->node().SetActive(true);
    rainFX->Play();
}

void WeatherManager::ApplyActiveWeather() {
    environment->sky = activeWeather_.sky;
    environment->lighting = activeWeather_.lighting;
}

const WeatherData& WeatherManager::GetRandomWeatherData() const {
    return Random::Pick(weathers);
}

}  // namespace vantorq
