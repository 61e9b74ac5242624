#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantorq {

class Texture;

/// A picture for an Image: a small value that loads nothing until it is drawn.
class Sprite {
public:
    /// Called whenever the sprite is drawn, before the frame's drawing begins. It keeps its own cache.
    using Source = std::function<const Texture*()>;

    Sprite() = default;
    /// An SVG or PNG among the assets, such as "icons/coin.svg" or "flags/us.png".
    explicit Sprite(std::string asset) : name_(std::move(asset)) {}
    /// A picture that the game draws itself, told from others by its name.
    Sprite(std::string name, Source source) : name_(std::move(name)), source_(std::move(source)) {}

    const std::string& Name() const { return name_; }
    const Source& GetSource() const { return source_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite& other) const { return name_ == other.name_; }

private:
    std::string name_;
    Source source_;
};

}  // namespace vantorq
