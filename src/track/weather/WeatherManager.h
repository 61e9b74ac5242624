#pragma once

#include <string>
#include <vector>

#include "engine/render/Environment.h"
#include "track/weather/WeatherType.h"

namespace vantorq {

class ParticleSystem;

/// A look for the sky, the fog and the sun.
struct WeatherData {
    /// "Rainy" also brings the rain.
    std::string name;
    WeatherType type = WeatherType::ClearSky;
    Sky sky;
    Lighting lighting;
};

/// Gives each level the next weather of a cycle.
class WeatherManager : public Component {
public:
    /// Not empty.
    std::vector<WeatherData> weathers;
    Ref<Environment> environment;
    Ref<ParticleSystem> rainFX;

    const WeatherData& ActiveWeather() const { return activeWeather_; }
    const WeatherData& GetRandomWeatherData() const;
    /// Takes effect with ApplyActiveWeather.
    void AssignWeatherData(WeatherData data) { activeWeather_ = std::move(data); }
    void ApplyActiveWeather();
    /// Where in a cycle of `count` the level's weather stands: levels one cycle apart share it.
    static int WeatherIndex(int level, int count);

private:
    void Start() override { SetUp(); }

    void SetUp();
    /// The level's weather; choosing a rainy one starts the rain.
    const WeatherData& GetWeatherCondition();
    void StartRain();

    WeatherData activeWeather_;
};

}  // namespace vantorq
