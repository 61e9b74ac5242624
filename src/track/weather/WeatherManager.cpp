/*
 * Chooses the current level's weather when the component starts, keeps a copy of it in
 * activeWeather_ and writes that copy's sky and lighting to the environment. The copy has to be
 * assigned before it is applied, because ApplyActiveWeather reads nothing else.
 */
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
    const int count = static_cast<int>(weathers.size());
    const WeatherData& weather = weathers.at(WeatherIndex(LevelManager::instance->currentLevel, count));
    if (weather.name == "Rainy") StartRain();
    return weather;
}

int WeatherManager::WeatherIndex(int level, int count) {
    // Levels of 0 and below count back from the end of the cycle.
    const int size = std::max(count, 1);
    // A remainder in C++ takes the sign of the dividend, hence the added size. With 5 weathers,
    // level 7 gives 6 % 5 = 1, and level 0 gives -1 + 5 = 4.
    return ((level - 1) % size + size) % size;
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
