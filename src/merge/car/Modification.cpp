/*
 * Handles the nodes of one part model as a unit: changes go to each node that is set, while
 * questions are answered by the first node alone.
 */
#include "merge/car/Modification.h"

#include "engine/scene/Node.h"

namespace vantorq {

bool Modification::IsActive() const {
    return !mods.empty() && mods.front() && mods.front()->IsActiveInHierarchy();
}

void Modification::SetActive(bool activate) const {
    for (Node* mod : mods) {
        if (mod) mod->SetActive(activate);
    }
}

Vec3 Modification::GetScale() const {
    // An empty list throws std::out_of_range here, while IsActive just answers false.
    return mods.at(0)->Scale();
}

void Modification::SetScale(float scale) const {
    for (Node* mod : mods) {
        if (mod) mod->SetScale(scale);
    }
}

}  // namespace vantorq
