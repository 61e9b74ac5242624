/*
 * Draws one of the switched-on children and destroys all the others, switched-off ones included;
 * if none is switched on, none is kept.
 */
#include "track/obstacles/ObstacleParent.h"

#include "engine/core/Random.h"

namespace vantorq {

void KeepOneRandomChild(Node& parent) {
    std::vector<Node*> choices = parent.Children();
    std::erase_if(choices, [](const Node* child) { return !child->IsActive(); });
    const Node* kept = choices.size() > 1 ? Random::Pick(choices) : choices.empty() ? nullptr : choices.front();
    // Walks a copy of the list, so that destroying children cannot disturb the loop.
    for (Node* child : std::vector(parent.Children())) {
        if (child == kept) continue;
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace vantorq
