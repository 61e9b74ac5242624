/*
 * Builds a scene in fixed stages: compose the trees, make the links, wake, call `onAwake`, then
 * start. Trees may be activated while composing because `building_` holds waking back, and links
 * run late so that they can find nodes composed after them.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace vantorq {

void SceneBuilder::Build(const std::function<void(SceneBuilder&)>& compose, const std::function<void()>& onAwake) {
    Scene& scene = Scene::Current();
    SceneBuilder builder;

    scene.building_ = true;
    Guarded(nullptr, [&] { compose(builder); });
    // A connection may call Later again; the swap keeps that from growing the list being walked,
    // and the loop picks up the additions.
    while (!builder.connections_.empty()) {
        for (const auto& connect : std::exchange(builder.connections_, {})) Guarded(nullptr, connect);
    }
    scene.building_ = false;

    CallInOrder(builder.wakeOrder_, &Component::Refresh);
    if (onAwake) Guarded(nullptr, onAwake);
    CallInOrder(builder.startOrder_, &Component::StartOnce);
}

Node& SceneBuilder::AddRoot(std::string name) {
    return Add(Node::Create(std::move(name)));
}

Node& SceneBuilder::Add(Node& tree) {
    tree.SetActive(true);
    return tree;
}

void SceneBuilder::Link(Ref<Node>& field, std::string nodeName) {
    // `field` is captured by reference, so the object holding it must outlive the linking stage.
    Later([&field, nodeName] { field = Require(nodeName); });
}

Ref<Node> SceneBuilder::Require(std::string_view nodeName) {
    Node* match = Scene::FindNode(nodeName, Search::IncludeInactive);
    if (!match) Log::Error("the scene has no node \"{}\"", nodeName);
    return match;
}

void SceneBuilder::ReportMissing(const std::type_info& kind) {
    Log::Error("the scene has no {}", TypeName(kind));
}

// Both calls do nothing the second time, so the last pass need not skip those that went first.
void SceneBuilder::CallInOrder(const std::vector<KindTest>& first, void (Component::*call)()) {
    const std::vector<Component*> components = Scene::FindAll<Component>();
    // If `first` tests for X then Y and the tree holds Y, Z, X, the order is X, Y, Z.
    for (const KindTest isKind : first) {
        for (Component* component : components) {
            if (isKind(*component)) (component->*call)();
        }
    }
    for (Component* component : components) (component->*call)();
}

}  // namespace vantorq
