/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where they are in the world.
 * Changes to the tree go through Relink, and changes of activity through UpdateActivity, which
 * lets the components react. World poses are worked out from the parent's when they are needed; a
 * move only marks them stale down the tree. Destruction takes a node's components first, then its
 * children, then the node itself.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace vantorq {
namespace {

/// Divides axis by axis; an axis squashed to nothing takes `fallback`.
Vec3 Unscale(Vec3 v, Vec3 scale, Vec3 fallback = {}) {
    // With a scale of (2, 0, 4), the vector (6, 5, 8) becomes (3, fallback.y, 2).
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? fallback[axis] : v[axis] / scale[axis];
    return v;
}

}  // namespace

// A node belongs to the list it is in, its parent's or the scene's, until DestroyTree hands it over for burial.
Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name) {
    return *Scene::Current().roots_.emplace_back(new Node(std::move(name)));
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.localPosition_ = localPosition;
    // The flags are set directly, as a new node has no components or children to tell.
    child.active_ = true;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

Node& Node::Attach(Node& tree) {
    tree.SetParentKeepingLocalPose(this);
    // Comes after the move, so that a tree that was inactive wakes with its parent already in
    // place.
    tree.SetActive(true);
    return tree;
}

void Node::Destroy() {
    Scene::Current().doomedNodes_.emplace_back(this);
}

void Node::DestroyNow() {
    if (dying_) return;
    dying_ = true;
    // Switches off the whole tree first, so that its live components get OnDisable before the
    // first OnDestroy. As dying_ is already set, none of them can switch this node on again.
    SetActive(false);
    DestroyTree();
}

void Node::DestroyTree() {
    dying_ = true;
    // A copy, as each of them leaves the list.
    std::vector<Component*> components;
    for (const auto& component : components_) components.push_back(component.get());
    for (Component* component : components) component->DestroyNow();
    while (!children_.empty()) children_.back()->DestroyTree();

    if (!IsAlive()) return;  // An OnDestroy went on to destroy an ancestor, which has finished the job.
    // Siblings looks at parent_, so the node must leave its list before the pointer is cleared.
    std::erase(Siblings(), this);
    parent_ = nullptr;
    Invalidate();
    Scene::Current().Bury(std::unique_ptr<Object>(this));
}

void Node::SetLayer(Layer layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    TellWatchers(&Component::OnNodeRegrouped);
}

void Node::SetLayerOfTree(Layer layer) {
    SetLayer(layer);
    for (Node* child : children_) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
    if (active_ == active || (active && dying_)) return;
    active_ = active;
    UpdateActivity();
}

// The whole tree's flags change before any component hears of it, so that a waking parent finds its children active.
void Node::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // The walk ends where nothing changes. A child that is itself switched off stays inactive when
    // its parent wakes, and so does all below it.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines end even on a disabled component, which Refresh would not tell of the change.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : children_) child->SpreadActivity(affected);
}

Node& Node::Root() {
    return parent_ ? parent_->Root() : *this;
}

// Searches depth first: all below one child comes before the next child. The node itself is not
// compared, and inactive nodes count.
Node* Node::Find(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* match = child->Find(name)) return match;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*>& Node::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

bool Node::Relink(Node* parent) {
    // Refuses a parent from within the node's own tree, which would close a loop; IsWithin counts
    // the node itself too.
    if (parent == parent_ || dying_ || (parent && (parent->dying_ || parent->IsWithin(*this)))) return false;
    // The first call to Siblings gives the old list and the second the new one, because parent_
    // changes in between.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();
    MarkRegrouped();
    return true;
}

void Node::SetParent(Node* parent) {
    // A copy, taken before Relink makes the world pose stale.
    const WorldPose before = World();
    if (!Relink(parent)) return;
    SetPosition(before.position);
    SetRotation(before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes 3. Where the parent's scale is 0 no
    // value would do, so the local one is kept.
    SetScale(parent ? Unscale(before.scale, parent->WorldScale(), scale_) : before.scale);
    // Comes last, so that components that wake here find the node in its final pose.
    UpdateActivity();
}

void Node::SetParentKeepingLocalPose(Node* parent) {
    if (Relink(parent)) UpdateActivity();
}

void Node::SetSiblingIndex(int index) {
    if (dying_) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts among the other siblings, as the node has already been taken out. Of three
    // siblings, index 9 is limited to 2, which is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components_.emplace_back(std::move(component));
    // Must be set before Refresh, which asks the node whether it is active and may call Awake at
    // once.
    adopted.node_ = this;
    adopted.Refresh();
    return adopted;
}

std::unique_ptr<Component> Node::Release(Component& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> released = std::move(*place);
    components_.erase(place);
    return released;
}

// Stops and returns true as soon as `visit` does. The search option applies to the children; the
// node it starts from is visited even when inactive.
bool Node::VisitTree(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components_) {
        if (visit(*component)) return true;
    }
    for (const Node* child : children_) {
        if ((child->active_ || search == Search::IncludeInactive) && child->VisitTree(search, visit)) return true;
    }
    return false;
}

void Node::SetLocalPosition(Vec3 position) {
    // An unchanged position tells no watcher, and one that is not finite is dropped before it can
    // spread to the children.
    if (position == localPosition_ || !IsFinite(position)) return;
    localPosition_ = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_ || !std::isfinite(dot(rotation, rotation))) return;
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetScale(Vec3 scale) {
    if (scale == scale_ || !IsFinite(scale)) return;
    scale_ = scale;
    MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const WorldPose& world = World();
    // Scales, turns, then moves: without rotation, at x = 1 with scale 2, a local x of 3 lands on
    // 7. InverseTransformPoint undoes these steps in reverse order.
    return world.position + world.rotation * (world.scale * local);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const WorldPose& world = World();
    return Unscale(Inverse(world.rotation) * (point - world.position), world.scale);
}

void Node::UpdateWorld() const {
    worldStale_ = false;
    if (!parent_) {
        world_ = {{localPosition_, localRotation_}, scale_};
        return;
    }
    // Scales multiply axis by axis, apart from the rotation, so a turned child of an unevenly
    // scaled parent is not skewed.
    world_ = {{parent_->TransformPoint(localPosition_), parent_->Rotation() * localRotation_},
              parent_->WorldScale() * scale_};
}

// Below a stale node all is stale and has been told, so moving a tree that nobody reads costs nothing.
void Node::MarkMoved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Node* child : children_) child->MarkMoved();
    TellWatchers(&Component::OnNodeMoved);
}

void Node::MarkRegrouped() {
    for (Node* child : children_) child->MarkRegrouped();
    TellWatchers(&Component::OnNodeRegrouped);
}

void Node::TellWatchers(void (Component::*call)()) {
    if (!watched_) return;
    for (const auto& component : components_) {
        if (component->watchesNode_) (*component.*call)();
    }
}

void Node::SetDrawLag(Pose lag) {
    if (!drawLag_) drawLag_ = std::make_unique<Pose>();
    *drawLag_ = lag;
}

Node::Pose Node::DrawPose() const {
    // Finds the nearest node with a lag, from this one upward. Lags further up are not added.
    const Node* lagging = this;
    while (lagging && !lagging->drawLag_) lagging = lagging->parent_;
    if (!lagging) return World();

    const Pose& lag = *lagging->drawLag_;
    const Vec3 pivot = lagging->Position();
    // The tree swings about the lagging node as one rigid piece. With the pivot at (10, 0, 0), a
    // node at (12, 0, 0) and a lag of (1, 0, 0) with a quarter turn about z, the offset (2, 0, 0)
    // becomes (0, 2, 0), and the node is drawn at (11, 2, 0).
    return {pivot + lag.position + lag.rotation * (Position() - pivot), lag.rotation * Rotation()};
}

Mat4 Node::DrawMatrix() const {
    const Pose pose = DrawPose();
    return Compose(pose.position, pose.rotation, WorldScale());
}

Node& Instantiate(const Template& make, Node* parent) {
    Node& tree = make();
    tree.SetParentKeepingLocalPose(parent);
    tree.SetActive(true);
    return tree;
}

Node& Instantiate(const Template& make, Vec3 position, Quat rotation, Node* parent) {
    Node& tree = make();
    tree.SetParentKeepingLocalPose(parent);
    // Position and rotation are in world space, so they are set once the parent is known, and
    // before the tree is switched on.
    tree.SetPosition(position);
    tree.SetRotation(rotation);
    tree.SetActive(true);
    return tree;
}

}  // namespace vantorq
