#pragma once

#include "content/kit/Kit.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class MergeItem;

/// What is seen of a loose part, one cell large: its picture, its level, and the halo that tells what a drop would do.
class PartFace : public Component {
public:
    static PartFace& AddTo(kit::Parent parent);

    /// Cheap while the part stays the same.
    void Show(MergeType type, int level);
    /// Takes the halo from the part's outline.
    void FollowOutline(const MergeItem& item);
    /// Turns and swells the picture; the level stays upright.
    void Pose(float rollDegrees, float size);

    Label& LevelLabel() const { return *levelLabel_; }
    /// A white cover over the picture, clear until it is faded in.
    Image& Flash() const { return *flash_; }

private:
    Ref<Node> art_;
    Ref<Image> halo_, picture_, flash_, pin_;
    Ref<Label> levelLabel_;
    MergeType type_ = MergeType::None;
    int level_ = 0;
};

/// An inked pill, as parts wear them.
Image& AddPartChip(kit::Parent parent, Placement at, Color color);

}  // namespace vantorq
