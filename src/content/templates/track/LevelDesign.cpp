/*
 * Turns chapter texts into checked designs for the road builders. Parsing runs from chapter to
 * level or drift road, then to piece and feature, and a broken rule throws where it is found. A
 * road puts its name before the complaint on the way up, and the loader adds the file name and
 * goes on with the next file. The finished list is built once and shared; it holds plain pointers
 * to worlds, districts and feature kinds.
 */
#include "content/templates/track/LevelDesign.h"

#include <nlohmann/json.hpp>

#include "content/models/worlds/World.h"
#include "content/templates/track/Features.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "track/road/Chunk.h"

namespace vantorq {
namespace {

using Json = nlohmann::json;

// The least a chapter may have: five levels pass, three do not.
constexpr int kLevelsPerChapter = 4;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

/// One value stands for a list of one.
Json AsList(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

// [at, kind or kinds, offset or offsets]
FeatureDesign ParseFeature(const Json& json) {
    // [30, "A"] gets the single offset 0. [30, ["A", "B"], [-3, 3]] gets two kinds and two
    // offsets, of which PieceMaker builds four sites.
    FeatureDesign feature{.at = json.at(0), .offsets = AsList(json.size() > 2 ? json[2] : Json(0))};
    for (const std::string name : AsList(json.at(1))) {
        // An unknown name puts a null in the list, but the throw discards the whole feature with
        // it.
        Require(feature.kinds.emplace_back(FindFeatureKind(name)), "there is no such thing as \"" + name + "\"");
    }
    Require(!feature.kinds.empty() && !feature.offsets.empty(), "a feature has an empty list of choices");
    return feature;
}

PieceDesign ParsePiece(const Json& json) {
    const auto form = EnumFromName<PieceDesign::Form>(json.value("form", "Road"));
    Require(form.has_value(), "a piece has an unknown form");
    PieceDesign piece{*form, json.value("length", 100.f), json.value("shift", 0.f), json.value("sway", 0.f),
                      json.value("rise", 0.f)};
    const bool winding = piece.form == PieceDesign::Form::Winding;
    // CentreLine divides by its number of steps; at a length of 50 the span between the lead-ins
    // is 42, which still gives two.
    Require(piece.length >= (winding ? Chunk::kMeshLength : 50), "a piece is too short");
    for (const Json& feature : json.value("features", Json::array())) {
        Require(piece.features.emplace_back(ParseFeature(feature)).at <= piece.length,
                "a feature lies beyond its piece");
    }
    return piece;
}

// Catches the JSON library's errors as well, so a missing key is also reported under the road's
// name.
std::vector<PieceDesign> ParseRoad(const Json& json, const std::string& name) try {
    std::vector<PieceDesign> road;
    for (const Json& piece : json) road.push_back(ParsePiece(piece));
    Require(!road.empty() && road.back().form == PieceDesign::Form::Finish, "it does not end on a finish piece");
    return road;
} catch (const std::exception& fault) {
    throw std::runtime_error(name + ": " + fault.what());
}

LevelDesign ParseLevel(const Json& json, const World& world) {
    const District* district = world.FindDistrict(json.at("district").get<std::string>());
    Require(district, json.at("name").get<std::string>() + ": its district is unknown");
    const Json traffic = json.value("traffic", Json::object());
    return {.name = json.at("name"),
            .district = district,
            .weather = json.at("weather"),
            .difficulty = json.value("difficulty", 1.f),
            .traffic = {traffic.value("density", 0), traffic.value("cooldown", 2.f)},
            .road = ParseRoad(json.at("road"), json.at("name"))};
}

std::vector<ChapterDesign> ReadChapters() {
    std::vector<ChapterDesign> chapters;
    for (const std::string& file : Assets::List("levels")) {
        try {
            chapters.push_back(ParseChapter(Assets::Read(file).value_or("")));
        } catch (const std::runtime_error& fault) {
            Log::Error("{}: {}", file, fault.what());
        }
    }
    return chapters;
}

}  // namespace

// JSON errors do not derive from std::runtime_error. Unless converted here they would pass the
// handler in ReadChapters, and one bad file would end the loading of the rest.
ChapterDesign ParseChapter(const std::string& text) try {
    const Json json = Json::parse(text);
    ChapterDesign chapter{.name = json.at("name"), .world = FindWorld(json.at("world").get<std::string>())};
    Require(chapter.world, "its world is unknown");
    for (const Json& level : json.at("levels")) chapter.levels.push_back(ParseLevel(level, *chapter.world));
    for (const Json& road : json.at("driftRoads")) chapter.driftRoads.push_back(ParseRoad(road, "drift road"));
    Require(chapter.levels.size() >= kLevelsPerChapter, "it has too few levels");
    Require(!chapter.driftRoads.empty(), "it has no drift road");
    return chapter;
} catch (const Json::exception& fault) {
    throw std::runtime_error(fault.what());
}

const std::vector<ChapterDesign>& Chapters() {
    // Unchanged once built, so the references to its pieces that a PieceMaker keeps stay good
    // until the program exits.
    static const std::vector<ChapterDesign> chapters = ReadChapters();
    return chapters;
}

}  // namespace vantorq
