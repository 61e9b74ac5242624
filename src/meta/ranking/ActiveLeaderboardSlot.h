#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// One row of the live rank strip.
class ActiveLeaderboardSlot : public Component {
public:
    Ref<Label> NameText, RankText;
    /// Shows the player's own name and rank, whatever it is handed.
    bool IsPlayer = false;

    void ChangeValues(int rank, std::string name);
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace vantorq
