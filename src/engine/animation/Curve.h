#pragma once

#include <initializer_list>
#include <vector>

namespace vantorq {

/// A designer's curve through keys in rising time order. It holds its end values; an empty one is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// A smooth curve never overshoots its keys.
    enum class Shape { Smooth, Straight };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth) : keys_(std::move(keys)), shape_(shape) {}

    static Curve Straight(std::vector<Key> keys) { return Curve(std::move(keys), Shape::Straight); }
    static Curve Constant(float value) { return {Key{0, value}}; }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    float SlopeAfter(size_t key) const;
    float TangentAt(size_t key) const;

    std::vector<Key> keys_;
    Shape shape_ = Shape::Smooth;
};

}  // namespace vantorq
