#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Graphic;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

using ComponentCast = void* (*)(Component*);

template <class T>
void* CastComponent(Component* component) {
  return dynamic_cast<T*>(component);
}

/// Back to front. Within a layer the order decides, and within an order the tree.
enum class Layer {
  Backdrop,
  Street,
  Default,
  Customers,
  Counter,
  Bubbles,
  UI,
  Popups,
  Effects,
  Tutorial,
  Cover
};

/// A named rectangle in the scene's tree, which carries components. Y is up.
class Node final : public Object {
 public:
  /// An empty, active node. Without a parent it becomes a root of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  /// Takes effect at the end of the frame, or of the frame in which the delay runs out.
  void Destroy(float afterSeconds = 0);
  void DestroyChildren();
  bool IsDoomed() const { return doomed; }
  /// Makes this a root that survives scene loads.
  void KeepAcrossScenes();

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  /// This node and all above it are active.
  bool IsActive() const { return activeInTree; }

  // The tree.

  /// Null for a root.
  Node* Parent() const;
  void SetParent(Node* parent, bool keepWorldPlace = false);
  /// Do not add, move or reorder children while walking this list.
  const std::vector<Node*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when out of range.
  Node& Child(int index) const { return *children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(INT32_MAX); }
  /// The first descendant of that name, active or not. "a/b" is a b somewhere below an a.
  Node* Find(std::string_view path) const;
  bool IsInside(const Node& ancestor) const;
  std::string Path() const;
  /// This node and all below it, parents first.
  void Visit(const std::function<void(Node&)>& visitor, bool includeInactive = true);

  // Components.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* Get() const {
    return static_cast<T*>(Search(Scope::Self, &CastComponent<T>));
  }
  /// Like `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    return *Ref<T>{Get<T>()};
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this node or below, active or not.
  template <class T>
  T* GetInChildren() const {
    return static_cast<T*>(Search(Scope::Below, &CastComponent<T>));
  }
  /// On this node or above.
  template <class T>
  T* GetInParents() const {
    return static_cast<T*>(Search(Scope::Above, &CastComponent<T>));
  }
  template <class T>
  std::vector<Ref<T>> AllInChildren(bool includeInactive = true) {
    std::vector<Ref<T>> all;
    Visit(
        [&](Node& node) {
          if (T* found = node.Get<T>()) all.emplace_back(found);
        },
        includeInactive);
    return all;
  }

  // Placement. `position` is measured from the anchor; local and world positions are the pivot's.

  Vec2 LocalPosition() const { return anchorPoint + position; }
  void SetLocalPosition(Vec2 local) { position = local - anchorPoint; }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  void SetScale(float uniform) { scale = Vec2{uniform}; }
  Affine ToParent() const { return Affine::Of(LocalPosition(), rotation, scale); }
  Affine ToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse() * world; }

  Vec2 Size() const { return size; }
  void SetSize(Vec2 size);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 pivot);
  /// Fractions of the parent's rectangle. Where they differ, the node stretches with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  Rect Anchors() const { return anchors; }
  /// What the size is beyond the span of the anchors: the size itself, unless it stretches.
  Vec2 ExtraSize() const { return extraSize; }
  void SetExtraSize(Vec2 extra);
  Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  Vec2 position{0};
  Vec2 scale{1};
  float rotation = 0;  ///< Degrees, anticlockwise.

  // Each of these holds for the whole subtree.

  float opacity = 1;
  std::optional<Layer> layer;  ///< Setting a layer also starts the order again from 0.
  std::optional<int> order;
  bool clip = false;  ///< Nothing outside this rectangle is drawn or tapped.
  /// Drawn and tapped whole whatever clips the nodes above, as a tip that pops out of a row of a
  /// scrolling list must be.
  bool escapesClip = false;
  bool takesInput = true;  ///< When false, taps go through to whatever is behind.

  std::string name;

 private:
  friend class Lifecycle;
  friend class SceneWalk;
  enum class Scope { Self, Below, Above };

  Node() = default;
  void* Search(Scope scope, ComponentCast cast) const;
  void Relayout();

  bool activeSelf = true;
  bool activeInTree = false;
  bool doomed = false;
  bool survivesLoads = false;
  Vec2 anchorPoint{0};
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Vec2 extraSize{0};
  Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
  Node* parent = nullptr;
  std::vector<Node*> children;  ///< Owned.
  std::vector<Graphic*> graphics;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
