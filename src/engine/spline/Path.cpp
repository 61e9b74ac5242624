/*
 * Turns control points into a curve that can be looked up by distance. The constructor drops
 * repeats, Trace runs cubics through the rest, and Resample spreads stations evenly along the
 * trace, so Evaluate and At find their segment by arithmetic. Project goes the other way, from a
 * position to a place, walking from a segment such as FindSegment supplies. At least two stations
 * exist at any time, so a valid segment has a station at both ends.
 */
#include "engine/spline/Path.h"

namespace vantorq {
namespace {

constexpr float kStationSpacing = 2;
constexpr float kSamePoint = 0.01f;
constexpr size_t kCoarseStride = 16;

std::vector<Vec3> WithoutRepeats(std::vector<Vec3> points) {
    // Only neighbours are compared, so a path may still return to an earlier point.
    const auto same = [](Vec3 a, Vec3 b) { return Distance(a, b) < kSamePoint; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    return points;
}

Vec3 DirectionOr(Vec3 direction, Vec3 fallback) {
    const float squared = dot(direction, direction);
    // Below a length of about 0.00001 a vector gives no dependable direction, and zero could not
    // be divided by.
    return squared > 1e-10f ? direction / std::sqrt(squared) : fallback;
}

// The nearer neighbour weighs more, which keeps unevenly spaced points from overshooting.
Vec3 DirectionAt(const std::vector<Vec3>& points, size_t index) {
    const Vec3 before = index > 0 ? points[index] - points[index - 1] : Vec3(0);
    const Vec3 after = index + 1 < points.size() ? points[index + 1] - points[index] : Vec3(0);
    // Chords 1 and 3 long get the weights 3 and 1. At either end one chord is zero, and the
    // fallback then yields the direction of the other.
    const Vec3 blend = Normalized(before) * Length(after) + Normalized(after) * Length(before);
    return DirectionOr(blend, DirectionOr(before + after, kForward));
}

}  // namespace

Path::Path(std::vector<Vec3> points) : points_(std::move(points)) {
    const std::vector<Vec3> distinct = WithoutRepeats(points_);
    if (distinct.size() > 1) {
        Resample(Trace(distinct));
    } else if (!distinct.empty()) {
        // With a single distinct point both stations sit on it and the length stays 0.
        for (Station& station : stations_) station.position = distinct.front();
    }
}

// One cubic from each point to the next.
std::vector<Path::Station> Path::Trace(const std::vector<Vec3>& points) {
    std::vector<Station> trace{{points.front(), DirectionAt(points, 0)}};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 chord = points[i + 1] - points[i];
        const float span = vantorq::Length(chord);
        const Vec3 leave = DirectionAt(points, i) * span;
        const Vec3 arrive = DirectionAt(points, i + 1) * span;
        // At t = 1, leave + square + cube add up to chord, so the cubic ends on the next point,
        // and its slope there is arrive.
        const Vec3 square = 3.f * chord - 2.f * leave - arrive;
        const Vec3 cube = leave + arrive - 2.f * chord;

        const int steps = CeilToInt(span / kStationSpacing);
        // Starts at 1 because the station at t = 0 is already in the trace, as the end of the
        // cubic before or as its first entry.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            trace.push_back({points[i] + t * (leave + t * (square + t * cube)),
                             DirectionOr(leave + t * (2.f * square + 3 * t * cube), chord / span)});
        }
    }
    return trace;
}

void Path::Resample(const std::vector<Station>& trace) {
    std::vector<double> distances{0};
    for (size_t i = 1; i < trace.size(); ++i) {
        distances.push_back(distances.back() + Distance(trace[i - 1].position, trace[i].position));
    }
    length_ = static_cast<float>(distances.back());

    // Rounding up keeps the spacing within kStationSpacing: a length of 45 gives 23 segments of
    // about 1.96.
    const int segments = CeilToInt(length_ / kStationSpacing);
    stations_.clear();
    // Distances rise with i, so this index only moves forward and one pass over the trace is
    // enough.
    size_t next = 1;
    for (int i = 0; i <= segments; ++i) {
        const double distance = distances.back() * i / segments;
        while (next + 1 < trace.size() && distances[next] < distance) ++next;
        const float share = Ratio(static_cast<float>(distance - distances[next - 1]),
                                  static_cast<float>(distances[next] - distances[next - 1]));
        const Station &from = trace[next - 1], &to = trace[next];
        stations_.push_back(
            {Lerp(from.position, to.position, share), DirectionOr(Lerp(from.forward, to.forward, share), to.forward)});
    }
}

double Path::PercentAt(float distance) const {
    return length_ > 0 ? std::clamp(static_cast<double>(distance) / length_, 0.0, 1.0) : 0;
}

SplineSample Path::Evaluate(double percent) const {
    // The comparison also turns a NaN into 0, which keeps the cast below defined.
    const double place = (percent > 0 ? std::min(percent, 1.0) : 0) * static_cast<double>(SegmentCount());
    // Percent 1 lands on SegmentCount itself and is drawn back to the last segment, with a share
    // of 1.
    const size_t segment = std::min(static_cast<size_t>(place), SegmentCount() - 1);
    return Sample(segment, static_cast<float>(place - static_cast<double>(segment)));
}

SplineSample Path::At(float distance) const {
    SplineSample sample = Evaluate(PercentAt(distance));
    // Zero inside the path. On a length of 100, a distance of 103 adds 3 along the final
    // direction, while the percent stays 1.
    sample.position += sample.forward * (distance - Clamp(distance, 0, length_));
    return sample;
}

size_t Path::FindSegment(Vec3 position) const {
    size_t nearest = 0;
    // Stations about 32 units apart are enough for a first guess, which Project then refines.
    for (size_t segment = kCoarseStride; segment < SegmentCount(); segment += kCoarseStride) {
        if (Distance(stations_[segment].position, position) < Distance(stations_[nearest].position, position)) {
            nearest = segment;
        }
    }
    return nearest;
}

// Each station stands for the plane across the curve there. The answer lies between the two planes that enclose the
// position, and so never jumps on the inside of a bend.
SplineSample Path::Project(Vec3 position, size_t& segment) const {
    const auto beyond = [&](size_t i) { return dot(position - stations_[i].position, stations_[i].forward); };
    // The caller's segment may stem from a path that had more of them.
    segment = std::min(segment, SegmentCount() - 1);
    while (segment + 1 < SegmentCount() && beyond(segment + 1) > 0) ++segment;
    while (segment > 0 && beyond(segment) < 0) --segment;
    // A position 1.5 past one plane and 0.5 short of the next gets a share of 0.75.
    return Sample(segment, InverseLerp(beyond(segment), beyond(segment + 1), 0));
}

SplineSample Path::Sample(size_t segment, float share) const {
    const Station &from = stations_[segment], &to = stations_[segment + 1];
    const Vec3 forward = DirectionOr(Lerp(from.forward, to.forward, share), to.forward);
    // A path that runs straight up has no level right of its own, so kRight stands in.
    const Vec3 right = DirectionOr(cross(kUp, forward), kRight);
    return {Lerp(from.position, to.position, share), forward, right, cross(forward, right),
            (static_cast<double>(segment) + share) / static_cast<double>(SegmentCount())};
}

}  // namespace vantorq
