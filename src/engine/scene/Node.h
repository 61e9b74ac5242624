#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace vantorq {

class Component;

/// Whether a search looks into nodes that are switched off. It always looks at the node it starts from.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene tree that carries components. The scene owns every node.
class Node final : public Object {
public:
    /// A new, inactive root: what a template starts from. Nothing in its tree wakes until it is activated.
    static Node& Create(std::string name);
    /// A new active child on this node's layer.
    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// Takes in a template's finished tree, keeping its local pose, and activates it.
    Node& Attach(Node& tree);
    ~Node() override;

    /// Destroys this node and all below it when the frame ends; children moved away before then survive.
    void Destroy();
    void DestroyNow();
    /// Keeps this root and its routines through scene loads.
    void MakePersistent() { persistent_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string_view Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    /// The text is not copied: pass a constant.
    void SetTag(std::string_view tag) { tag_ = tag; }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);
    void SetLayerOfTree(Layer layer);

    void SetActive(bool active);
    /// This node's own switch, whatever its ancestors' are.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    // The tree. Searches are depth-first, in sibling order.
    Node* Parent() const { return parent_; }
    Node& Root();
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// The first node of that name below this one, active or not.
    Node* Find(std::string_view name) const;
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;
    /// Keeps the world pose. Null makes this node a root.
    void SetParent(Node* parent);
    void SetParentKeepingLocalPose(Node* parent);
    void SetSiblingIndex(int index);

    // Components. `T` may be a base class or an interface.
    /// On an active node the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The pose within the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 Scale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    // The pose in the world. Scale is carried down axis by axis, so nothing is ever sheared.
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return World().scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Physics steps do not line up with frames, so what they move is drawn a little behind its true pose.
    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
    };
    /// The world-space shift and turn by which this node and its tree are drawn off their true pose.
    void SetDrawLag(Pose lag);
    /// Where the node is seen: for the renderer and for cameras that follow it.
    Pose DrawPose() const;
    Mat4 DrawMatrix() const;

private:
    friend class Component;
    friend class Scene;

    struct WorldPose : Pose {
        Vec3 scale{1};
    };

    explicit Node(std::string name);

    const WorldPose& World() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void MarkRegrouped();
    void TellWatchers(void (Component::*call)());

    std::vector<Node*>& Siblings() const;
    bool Relink(Node* parent);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void DestroyTree();

    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    /// Visits the components of this tree until `visit` answers true.
    bool VisitTree(Search search, const std::function<bool(Component&)>& visit) const;

    std::string name_;
    std::string_view tag_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_ = kNoRotation;
    Vec3 scale_{1};
    mutable WorldPose world_;
    std::unique_ptr<Pose> drawLag_;

    Layer layer_ = Layer::Default;
    mutable bool worldStale_ = true;
    bool active_ = false;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool watched_ = false;
    bool dying_ = false;
};

/// A function that builds an inactive tree, sets its fields and hands it back.
using Template = std::function<Node&()>;

/// Builds a template and activates it: it wakes at once and starts next frame. Under a parent it keeps its local pose.
Node& Instantiate(const Template& make, Node* parent = nullptr);
/// The same at a world pose.
Node& Instantiate(const Template& make, Vec3 position, Quat rotation, Node* parent = nullptr);

template <class T>
T* Node::Get() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Node::GetInChildren(Search search) const {
    T* match = nullptr;
    VisitTree(search, [&](auto& component) { return (match = dynamic_cast<T*>(&component)) != nullptr; });
    return match;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(Search search) const {
    std::vector<T*> matches;
    VisitTree(search, [&](auto& component) {
        if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        return false;
    });
    return matches;
}

}  // namespace vantorq
