#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// What the tuning editor's shell asks of each of its pages.
class EditorPage : public Component {
public:
    /// Takes its member of the shell's record as both the saved and the edited copy.
    virtual void Init() = 0;
    /// Hands the edited copy to the shell's record and writes that.
    virtual void Save() = 0;
    virtual void Revert() = 0;
    virtual bool HasChange() const = 0;
    virtual bool IsApplicable() const { return true; }
};

}  // namespace vantorq
