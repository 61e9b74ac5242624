#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/ValueText.h"
#include "devtools/editor/DebugMain.h"
#include "devtools/editor/EditorPage.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "frame/shared/Helper.h"

namespace vantorq {

/// A page that edits one member of the tuning record. It keeps the saved copy and the edited one, and redraws the
/// texts and switches that were bound to it after every edit.
template <class Record>
class RecordPage : public EditorPage {
public:
    using Reader = std::function<double(const Record&)>;
    using Format = std::string (*)(double);

    void Show(Label& label, Reader value, Format format) { texts_.push_back({label, std::move(value), format}); }
    void Bind(Toggle& toggle, bool Record::*member) {
        switches_.push_back({toggle, member});
        toggle.onValueChanged.Add(*this,
                                  [this, member](bool on) { Edit([&](Record& record) { record.*member = on; }); });
    }

    /// Adds a step to a value, which stays at 0 or above.
    void Modify(int Record::*member, int step) {
        Edit([&](Record& record) { record.*member = std::max(0, Helper::SaturatingAdd(record.*member, step)); });
    }
    void Modify(float Record::*member, float step) {
        Edit([&](Record& record) { record.*member = std::max(0.f, record.*member + step); });
    }

    void Init() override {
        dbg_ = DebugMain::instance->parameters.*member_;
        Revert();
    }
    void Save() override {
        DebugMain::instance->parameters.*member_ = dbg_ = mdf_;
        DebugMain::instance->SaveParameters();
    }
    void Revert() override {
        mdf_ = dbg_;
        UpdateTexts();
    }
    bool HasChange() const override { return mdf_ != dbg_; }

    const Record& Edited() const { return mdf_; }

    void UpdateTexts() {
        for (const auto& [label, value, format] : texts_) {
            label->SetText(format(value(mdf_)));
            label->color = ValueText::ChangeColor(value(mdf_) != value(dbg_));
        }
        for (const auto& [toggle, member] : switches_) toggle->SetOnSilently(mdf_.*member);
        DrawExtras();
        DebugMain::instance->UpdateButtons();
    }

protected:
    explicit RecordPage(Record DebugParameters::*member) : member_(member) {}

    template <class Change>
    void Edit(Change change) {
        change(mdf_);
        Constrain(mdf_);
        UpdateTexts();
    }

    /// Brings the edited copy back within the page's own limits.
    virtual void Constrain(Record&) const {}
    /// Whatever the page shows beyond its bound values.
    virtual void DrawExtras() {}

    /// As on file, and as edited.
    Record dbg_, mdf_;

private:
    struct Text {
        Ref<Label> label;
        Reader value;
        Format format;
    };

    struct Switch {
        Ref<Toggle> toggle;
        bool Record::*member;
    };

    Record DebugParameters::*member_;
    std::vector<Text> texts_;
    std::vector<Switch> switches_;
};

}  // namespace vantorq
