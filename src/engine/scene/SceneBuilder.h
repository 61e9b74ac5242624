#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Scene.h"

namespace vantorq {

/// Handed to the function that composes a scene. Nothing wakes until that function has returned and the links are made,
/// so it may activate its trees in any order.
class SceneBuilder {
public:
    /// Builds a scene on top of whatever exists: composes it, links it, then wakes and starts it.
    static void Build(const std::function<void(SceneBuilder&)>& compose, const std::function<void()>& onAwake = {});

    /// A new active root.
    Node& AddRoot(std::string name);
    /// Activates a template's finished tree as a root.
    Node& Add(Node& tree);

    /// Once all is composed, points `field` at the scene's first component of its kind, active or not.
    template <class T>
    void Link(Ref<T>& field) {
        Later([&field] { field = Require<T>(); });
    }
    /// The same for the node of that name, or for the component on that node.
    void Link(Ref<Node>& field, std::string nodeName);
    template <class T>
    void Link(Ref<T>& field, std::string nodeName) {
        Later([&field, nodeName] { field = Require(nodeName)->template Get<T>(); });
    }
    /// Runs `connect` once all is composed and before anything wakes.
    void Later(std::function<void()> connect) { connections_.push_back(std::move(connect)); }

    /// Finds a piece that the scene must have, active or not. A missing one is an error in the log that names it.
    template <class T>
    static Ref<T> Require() {
        T* match = Scene::Find<T>(Search::IncludeInactive);
        if (!match) ReportMissing(typeid(T));
        return match;
    }
    static Ref<Node> Require(std::string_view nodeName);

    /// Components of these kinds wake first, in this order; the rest follow in tree order.
    template <class... Kinds>
    void WakeFirst() {
        (wakeOrder_.push_back(&IsKind<Kinds>), ...);
    }
    /// The same for starting.
    template <class... Kinds>
    void StartFirst() {
        (startOrder_.push_back(&IsKind<Kinds>), ...);
    }

private:
    using KindTest = bool (*)(const Component&);

    template <class Kind>
    static bool IsKind(const Component& component) {
        return dynamic_cast<const Kind*>(&component) != nullptr;
    }
    static void ReportMissing(const std::type_info& kind);
    static void CallInOrder(const std::vector<KindTest>& first, void (Component::*call)());

    std::vector<std::function<void()>> connections_;
    std::vector<KindTest> wakeOrder_;
    std::vector<KindTest> startOrder_;
};

}  // namespace vantorq
