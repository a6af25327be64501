#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Owns the tree and makes every call into components. For the engine's own use.
class Lifecycle {
 public:
  static Lifecycle& Get();
  Lifecycle();

  Node& World() { return *world; }

  /// These two change the tree without any callback; `Refresh` then catches up.
  static void Link(Node& node, Node& parent);
  static Component& Attach(Node& node, ComponentFactory factory);
  static ComponentFactory FactoryOf(const Component& component) { return component.factory; }
  static void NotifyLoaded(Component& component);

  /// Creates, enables or disables whatever below `node` has come into or gone out of action.
  void Refresh(Node& node);
  void Refresh(Component& component);

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();

  void Doom(Node& node) { doomedNodes.emplace_back(node); }
  void Doom(Component& component) { doomedComponents.emplace_back(component); }
  void DestroyDoomed();
  /// Destroys the roots at once. Between frames only.
  void Unload(bool survivorsToo);

  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  using ComponentList = std::vector<Ref<Component>>;

  static void Call(Component& component, void (Component::*callback)());
  static void Unlink(Node& node);
  static void MarkActive(Node& node, ComponentList& changed);
  static void Create(Component& component);
  static ComponentList CreatedBelow(Node& node);
  void Destroy(Node& node);
  void Destroy(Component& component);

  std::unique_ptr<Node> world;
  ComponentList unstarted;
  ComponentList updating;
  ComponentList doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
};

}  // namespace engine
