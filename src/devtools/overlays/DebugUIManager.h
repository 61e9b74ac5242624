#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class Label;

/// One row of the value overlay; it is free while its node is inactive.
class DebugUI : public Component {
public:
    Ref<Label> dbNameText, dbText;
    Ref<Image> dbBool;

    void Init(std::string name);
    /// A green or red marker.
    void UpdateUI(bool value);
    void UpdateUI(std::string value);
};

/// An overlay of named values that game code reports.
class DebugUIManager : public Component {
public:
    static inline Ref<DebugUIManager> instance;

    /// An empty text shows `valueBool` in its place. Without the overlay this does nothing.
    static void Debug(const std::string& name, std::string valueSTR, bool valueBool = false);

private:
    void Awake() override { instance = this; }
    DebugUI* GetDebugUIFromPool() const;

    std::map<std::string, Ref<DebugUI>> registeredDebugUIs_;
};

}  // namespace vantorq
