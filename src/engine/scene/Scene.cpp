/*
 * Drives components through a frame and tears the tree down. Enlist puts a component on the start
 * queue or, once started, on the list of each phase it takes part in; Run walks such a list and
 * drops what is no longer live. Deferred destructions wait in the doomed lists for CollectGarbage,
 * which Unload also calls at its end.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Guarded.h"

namespace vantorq {
namespace {

Node* FindAmong(const std::vector<Node*>& nodes, std::string_view name, Search search) {
    for (Node* node : nodes) {
        // Skips the whole subtree, so an active node under an inactive one is not found.
        if (!node->IsActive() && search == Search::ActiveOnly) continue;
        if (node->Name() == name) return node;
        if (Node* match = FindAmong(node->Children(), name, search)) return match;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() {
    current_ = this;
}

Scene::~Scene() {
    // Runs while `current_` is still set, for code that reaches the scene through Current().
    Clear();
    current_ = nullptr;
}

Node* Scene::FindNode(std::string_view name, Search search) {
    return FindAmong(Roots(), name, search);
}

void Scene::Enlist(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The shift binds first: phase 1 tests the bit of value 2. A component already listed is
        // passed over, so it is not called twice in one pass.
        if ((component.listedPhases_ | component.ignoredPhases_) & 1 << phase) continue;
        component.listedPhases_ |= 1 << phase;
        phases_[phase].emplace_back(component);
    }
}

void Scene::StartPending() {
    // Components enlisted by a start land in the fresh list and wait for the next call.
    for (Component* component : std::exchange(unstarted_, {})) {
        if (component) component->StartOnce();
    }
}

// Components join at the back while this runs, and those with nothing more to do are dropped on the way.
void Scene::Run(Component::Phase phase, void (Component::*call)()) {
    std::vector<Ref<Component>>& list = phases_[phase];
    size_t kept = 0;
    // Indexing and rereading the size let calls append to the list. Survivors slide forward, so A,
    // dead B, C becomes A, C.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->live_) Guarded(component, [&] { (component->*call)(); });
        if (component->live_ && !(component->ignoredPhases_ & 1 << phase)) {
            list[kept++] = list[i];
        } else {
            component->listedPhases_ &= ~(1 << phase);
        }
    }
    list.resize(kept);
}

void Scene::Quit() {
    for (Component* component : FindAll<Component>(Search::IncludeInactive)) {
        if (component->IsAlive() && component->awake_) Guarded(component, [&] { component->OnQuit(); });
    }
}

void Scene::SetInBackground(bool hidden) {
    for (Component* component : FindAll<Component>()) {
        if (component->IsAlive()) Guarded(component, [&] { component->OnBackground(hidden); });
    }
}

void Scene::CollectGarbage() {
    // Destroying may doom more, so this repeats until both lists stay empty.
    while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (component) component->DestroyNow();
        }
        for (Node* node : std::exchange(doomedNodes_, {})) {
            if (node) node->DestroyNow();
        }
    }
    routines_.Sweep();
    graveyard_.clear();
}

// Everything is switched off before anything is destroyed, so an OnDisable still finds its neighbours.
void Scene::Unload() {
    const auto isMortal = [](const Node* root) { return !root->persistent_; };
    for (Node* root : std::vector(roots_)) {
        if (isMortal(root)) root->SetActive(false);
    }
    // Searches from the front each time, since DestroyNow changes `roots_` and can invalidate the
    // iterator; the loop ends only because a destroyed root leaves that list.
    for (auto root = roots_.begin(); (root = std::ranges::find_if(roots_, isMortal)) != roots_.end();) {
        (*root)->DestroyNow();
    }
    CollectGarbage();
}

void Scene::Clear() {
    for (Node* root : roots_) root->persistent_ = false;
    Unload();
}

}  // namespace vantorq
