#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// A log on the screen.
class GarageLog : public Component {
public:
    static inline Ref<GarageLog> instance;

    Ref<Label> log;

    /// Without the log this does nothing.
    static void AddMessage(const std::string& message);

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
