#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// Scenery of the end bridge that shows only in some chapters.
class Cliff : public Component {
public:
    std::vector<std::string> chapterNames;
};

}  // namespace vantorq
