/*
 * Keeps the tree of nodes with their place, size and active state. Roots hang below a hidden world
 * node, which Parent reports as null, so code that needs a real parent for layout or links uses
 * the field instead. Sizes are worked out from the parent and pushed down by Relayout, while world
 * places are computed afresh on each request. Whatever may trigger callbacks is handed to
 * Lifecycle.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Lifecycle.h"
#include "engine/time/Scheduler.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& node = *new Node;
  node.name = std::move(name);
  Lifecycle::Link(node, parent ? *parent : Lifecycle::Get().World());
  // Copied directly, as a new node has no components to notify.
  node.activeInTree = node.parent->activeInTree;
  return node;
}

// Leaves the parent's list alone, so the node must be unlinked before it is deleted.
Node::~Node() {
  for (Node* child : children) delete child;
}

void Node::Destroy(float afterSeconds) {
  // The timer is tied to the node's lifetime, so `this` is still there when it fires.
  if (afterSeconds > 0)
    return Timers::Start(Lifetime(), {}, afterSeconds, 0, [this] { Destroy(); });
  if (!std::exchange(doomed, true)) Lifecycle::Get().Doom(*this);
}

void Node::DestroyChildren() {
  for (Node* child : children) child->Destroy();
}

void Node::KeepAcrossScenes() {
  // Unloading looks at the flag on roots only, so the node has to become one.
  if (Parent()) SetParent(nullptr, true);
  survivesLoads = true;
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) Lifecycle::Get().Refresh(*this);
}

Node* Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(Node* newParent, bool keepWorldPlace) {
  if (!newParent) newParent = &Lifecycle::Get().World();
  if (newParent->IsInside(*this)) throw std::logic_error{"a node cannot be moved below itself"};
  // Taken before the move, while ToWorld still goes through the old parent.
  const Affine place = newParent->ToWorld().Inverse() * ToWorld();
  Lifecycle::Link(*this, *newParent);
  if (keepWorldPlace) {
    // Lengths lose the sign, so a mirrored place gets it back on x: with x axis (-2, 0) and y axis
    // (0, 3) the determinant is -6, which gives scale (-2, 3) and no rotation. Skew is not kept.
    const float mirror = place.Determinant() < 0 ? -1 : 1;
    SetLocalPosition(place.origin);
    scale = {glm::length(place.x) * mirror, glm::length(place.y)};
    // An x axis of no length has no direction, so the old rotation stays.
    if (scale.x != 0) rotation = Degrees(std::atan2(place.x.y * mirror, place.x.x * mirror));
  }
  Lifecycle::Get().Refresh(*this);
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts among the other siblings, as this one is already out: of three, index 9 is
  // clamped to 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

// Matches direct children before looking deeper. Each further part of the path may lie at any
// depth: "btnBuy/label" also finds a label inside a panel of btnBuy.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  for (Node* child : children) {
    if (Node* found = child->Find(path)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::Visit(const std::function<void(Node&)>& visitor, bool includeInactive) {
  if (!includeInactive && !activeInTree) return;
  visitor(*this);
  // By index, as the visitor may add children.
  for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(visitor, includeInactive);
}

Component& Node::Add(ComponentFactory factory) {
  Component& component = Lifecycle::Attach(*this, factory);
  // OnLoaded comes before Refresh, which may call OnCreated and OnEnabled at once.
  Lifecycle::NotifyLoaded(component);
  Lifecycle::Get().Refresh(component);
  return component;
}

void* Node::Search(Scope scope, ComponentCast cast) const {
  for (const auto& component : components) {
    if (void* found = cast(component.get())) return found;
  }
  if (scope == Scope::Above && parent) return parent->Search(scope, cast);
  if (scope == Scope::Below) {
    for (const Node* child : children) {
      if (void* found = child->Search(scope, cast)) return found;
    }
  }
  return nullptr;
}

Affine Node::ToWorld() const { return Parent() ? parent->ToWorld() * ToParent() : ToParent(); }

void Node::SetWorldPosition(Vec2 world) { SetLocalPosition(parent->WorldToLocal(world)); }

// Solves Relayout's sum for the extra size: 700 wanted, with anchors across the full width of an
// 800 parent, stores -100. Should the parent grow to 1000, the node becomes 900.
void Node::SetSize(Vec2 wanted) { SetExtraSize(wanted - anchors.Size() * parent->size); }

void Node::SetExtraSize(Vec2 extra) {
  if (std::exchange(extraSize, extra) != extra) Relayout();
}

void Node::SetPivot(Vec2 wanted) {
  if (std::exchange(pivot, wanted) != wanted) Relayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchors = {min, max};
  Relayout();
}

// Reads the parent's finished size, so parents go before children. It must not be called on the
// world, which has no parent.
void Node::Relayout() {
  size = anchors.Size() * parent->size + extraSize;
  anchorPoint = parent->LocalRect().At(anchors.At(pivot));
  for (Node* child : children) child->Relayout();
}

}  // namespace engine
