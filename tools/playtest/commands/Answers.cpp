#include "playtest/commands/Answers.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "playtest/players/RaceDriver.h"

namespace vantorq {
namespace {

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

template <class Enum>
std::string LowerCaseName(Enum value) {
    std::string name(EnumName(value));
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

Json At(Vec2 point, Json thing = Json::object()) {
    thing["x"] = RoundToInt(point.x);
    thing["y"] = RoundToInt(point.y);
    return thing;
}

Json Boxed(Vec2 point, Vec2 size, Json thing) {
    thing = At(point, std::move(thing));
    thing["w"] = RoundToInt(size.x);
    thing["h"] = RoundToInt(size.y);
    return thing;
}

Json ToJson(const View::Text& text) {
    return Boxed(text.at, text.size, {{"text", text.text}});
}

Json ToJson(const View::Button& button) {
    return Boxed(button.at, button.size, {{"name", button.name}, {"enabled", button.enabled}});
}

Json ToJson(const View::Slot& slot) {
    return At(slot.at, {{"id", slot.id},
                        {"kind", LowerCaseName(slot.kind)},
                        {"type", EnumName(slot.type)},
                        {"level", slot.level},
                        {"locked", slot.locked}});
}

Json ToJson(const View::Car& car) {
    return At(car.at, {{"speed", Rounded(car.speed)}, {"progress", Rounded(car.progress)}, {"rank", car.rank}});
}

template <class T>
Json ListOf(const std::vector<T>& things) {
    Json list = Json::array();
    for (const T& thing : things) list.push_back(ToJson(thing));
    return list;
}

}  // namespace

Json ToJson(const View& view) {
    return {{"scene", view.scene},
            {"phase", ToJson(view.phase)},
            {"timeScale", Rounded(view.timeScale)},
            {"errors", view.errors},
            {"texts", ListOf(view.texts)},
            {"buttons", ListOf(view.buttons)},
            {"slots", ListOf(view.slots)},
            {"hand", view.hand ? At(*view.hand) : Json()},
            {"car", view.car ? ToJson(*view.car) : Json()}};
}

Json ToJson(View::Phase phase) {
    return phase == View::Phase::None ? Json() : Json(LowerCaseName(phase));
}

Json ToJson(const RaceReport& race) {
    return {{"level", race.level},
            {"mode", EnumName(race.mode)},
            {"difficulty", EnumName(race.difficulty)},
            {"rank", race.rank},
            {"seconds", Rounded(race.seconds)},
            {"resets", race.resets},
            {"topSpeed", Rounded(race.topSpeed)}};
}

Json ToJson(const FrameStats& stats) {
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

Json ToJson(const Journey& journey) {
    Json races = Json::array();
    for (const RaceReport& race : journey.races) races.push_back(ToJson(race));
    return {{"level", journey.level},
            {"seconds", Rounded(journey.seconds)},
            {"waited", Rounded(journey.waited)},
            {"car", journey.car},
            {"races", races}};
}

}  // namespace vantorq
