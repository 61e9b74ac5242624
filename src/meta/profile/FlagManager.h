#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/profile/Country.h"

namespace vantorq {

/// Knows each country's flag.
class FlagManager : public Component {
public:
    static inline Ref<FlagManager> instance;

    std::vector<Country> countries;

    /// By two-letter code; empty for an unknown one.
    Sprite GetFlag(std::string_view countryName) const;

private:
    void Awake() override;
};

}  // namespace vantorq
