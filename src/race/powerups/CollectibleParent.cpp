#include "race/powerups/CollectibleParent.h"

#include "engine/core/Random.h"

namespace vantorq {

void CollectibleParent::Awake() {
    std::vector<Node*> choices = node().Children();
    std::erase_if(choices, [](const Node* child) { return !child->IsActive(); });
    const Node* kept = choices.empty() ? nullptr : Random::Pick(choices);

    for (Node* child : node().Children()) {
        if (child == kept) continue;
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace vantorq
