#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

namespace vantorq {

/// Owns every node and calls their components at the moments of a frame. One exists at a time, inside the Engine.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current() { return *current_; }

    static const std::vector<Node*>& Roots() { return Current().roots_; }
    /// The first node of that name, in tree order.
    static Node* FindNode(std::string_view name, Search search = Search::ActiveOnly);
    /// The first component of that kind, in tree order.
    template <class T>
    static T* Find(Search search = Search::ActiveOnly);
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly);

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class SceneBuilder;
    friend class SceneLoader;

    void StartPending();
    void FixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { Run(Component::kUpdate, &Component::Update); }
    void LateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void Quit();
    void SetInBackground(bool hidden);
    /// Carries out the deferred destructions and frees whatever died this frame.
    void CollectGarbage();
    /// Destroys all but the persistent roots.
    void Unload();
    void Clear();

    void Run(Component::Phase phase, void (Component::*call)());
    /// Queues a component that has come alive for its start or, after that, for its updates.
    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> dead) { graveyard_.push_back(std::move(dead)); }

    static inline Scene* current_ = nullptr;

    std::vector<Node*> roots_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phases_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    RoutineScheduler routines_;
    /// While a scene is being built, nothing wakes.
    bool building_ = false;
};

template <class T>
T* Scene::Find(Search search) {
    for (const Node* root : Roots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        if (T* match = root->GetInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(Search search) {
    std::vector<T*> matches;
    for (const Node* root : Roots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        for (T* match : root->GetAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
}

}  // namespace vantorq
