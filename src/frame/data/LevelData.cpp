/*
 * Formats a level row as one line of text, with rewards written by name; viewReward is left out.
 */
#include "frame/data/LevelData.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"

namespace vantorq {

std::string LevelData::ToString() const {
    return fmt::format("Level : {}, the unlockable : {}, the start reward : {}", level, EnumName(unlockable),
                       EnumName(startReward));
}

}  // namespace vantorq
