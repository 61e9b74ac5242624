#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vantorq {

struct District;
struct FeatureKind;
struct World;

/// Something that stands at a spot of the road. Where several kinds or offsets are given, each race draws one.
struct FeatureDesign {
    std::vector<const FeatureKind*> kinds;
    /// From the start of the piece.
    float at = 0;
    std::vector<float> offsets;
};

/// One piece of a road. Each begins and ends level and along +z.
struct PieceDesign {
    /// A `Winding` piece is laid out anew for each race, and grows with the level on a loop road.
    enum class Form { Road, Winding, Finish };

    Form form = Form::Road;
    float length = 100;
    /// How far to the right it ends.
    float shift = 0;
    /// How far its middle swings out to the right, and climbs. On a winding piece, how far its points may stray.
    float sway = 0;
    float rise = 0;
    std::vector<FeatureDesign> features;
};

struct TrafficDesign {
    int density = 0;
    float cooldown = 2;
};

struct LevelDesign {
    std::string name;
    const District* district = nullptr;
    std::string weather;
    float difficulty = 1;
    TrafficDesign traffic;
    std::vector<PieceDesign> road;
};

struct ChapterDesign {
    std::string name;
    const World* world = nullptr;
    std::vector<LevelDesign> levels;
    std::vector<std::vector<PieceDesign>> driftRoads;
};

/// Throws std::runtime_error, saying where, for a chapter that could not be raced.
ChapterDesign ParseChapter(const std::string& json);

/// The chapters in assets/levels, read on first use. A faulty file is an error in the log, and is left out.
const std::vector<ChapterDesign>& Chapters();

}  // namespace vantorq
