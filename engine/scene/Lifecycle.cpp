/*
 * Drives components through their callbacks as nodes and components are switched, added and
 * destroyed. Changes to the tree come first; Refresh then compares each component's live flag with
 * what it should be and calls OnCreated, OnEnabled or OnDisabled. Going live also queues a
 * component for its start and its updates. Destruction is queued by Doom and carried out by
 * DestroyDoomed. Callbacks may change the tree or these lists at any moment, which is why the
 * loops use indices, copies and weak references.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/PerRun.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Graphic.h"

namespace engine {

Lifecycle& Lifecycle::Get() { return PerRun<Lifecycle>(); }

// The world has no parent to take its state from, and new nodes copy theirs from their parent.
Lifecycle::Lifecycle() : world{new Node} { world->activeInTree = true; }

// An exception ends only the callback that threw it. It is reported with the component's type and
// path, and the caller carries on.
void Lifecycle::Call(Component& component, void (Component::*callback)()) {
  try {
    (component.*callback)();
  } catch (const std::exception& error) {
    Problem("{} on {}: {}", component.TypeName(), component.node->Path(), error.what());
  }
}

void Lifecycle::Unlink(Node& node) {
  if (node.parent) std::erase(node.parent->children, &node);
}

void Lifecycle::Link(Node& node, Node& parent) {
  // Unlinking first means that a node linked again to the same parent moves to the end of its
  // siblings.
  Unlink(node);
  node.parent = &parent;
  parent.children.push_back(&node);
  node.Relayout();
}

Component& Lifecycle::Attach(Node& node, ComponentFactory factory) {
  // The node is set only once the factory returns, so a component's constructor cannot use
  // GetNode.
  Component& component = *node.components.emplace_back(factory());
  component.node = &node;
  component.factory = factory;
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) node.graphics.push_back(graphic);
  return component;
}

void Lifecycle::NotifyLoaded(Component& component) { Call(component, &Component::OnLoaded); }

void Lifecycle::MarkActive(Node& node, ComponentList& changed) {
  const bool active = node.activeSelf && (!node.parent || node.parent->activeInTree);
  // Nothing below a node can change when its own state does not, so the walk stops here.
  if (active == node.activeInTree && node.parent) return;
  node.activeInTree = active;
  for (const auto& component : node.components) changed.emplace_back(*component);
  for (Node* child : node.children) MarkActive(*child, changed);
}

void Lifecycle::Create(Component& component) {
  if (component.created || !component.node->activeInTree) return;
  component.created = true;
  Call(component, &Component::OnCreated);
}

void Lifecycle::Refresh(Node& node) {
  ComponentList changed;
  MarkActive(node, changed);
  if (changed.empty()) return;
  // Before the OnDisabled calls below, so those find the routines already stopped.
  if (!node.activeInTree) Routines::StopInactive();
  // All are created before any is enabled, so that an enabled one can rely on the others.
  for (const auto& component : changed) Create(*component);
  for (const auto& component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  Create(component);
  const bool live = component.enabled && component.node->activeInTree;
  if (live == component.live) return;
  // Set before the callback, so that an OnEnabled which disables its own component gets a matching
  // OnDisabled from the nested call.
  component.live = live;
  if (live && !component.started) unstarted.emplace_back(component);
  if (live && !std::exchange(component.scheduled, true)) updating.emplace_back(component);
  Call(component, live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::RunStarts() {
  for (size_t i = 0; i < unstarted.size(); ++i) {  // The list may grow.
    Component* component = unstarted[i].Get();
    // One that was switched off before its turn is not marked as started, and queues again when it
    // next goes live. One that is queued twice starts once.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    Call(*component, &Component::OnStarted);
  }
  unstarted.clear();
}

void Lifecycle::RunUpdates() {
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    // A component without an Update of its own reaches the base's once, which clears this flag.
    if (component && component->live && component->started && component->updates) {
      Call(*component, &Component::Update);
    }
  }
}

void Lifecycle::RunLateUpdates() {
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    if (component && component->live && component->started && component->lateUpdates) {
      Call(*component, &Component::LateUpdate);
    }
  }
  // What is hidden, or has turned out to have no update, costs nothing from here on.
  std::erase_if(updating, [](const Ref<Component>& component) {
    if (!component) return true;
    // Clearing the flag lets Refresh put the component back in the list when it goes live again.
    component->scheduled = component->live && (component->updates || component->lateUpdates);
    return !component->scheduled;
  });
}

Lifecycle::ComponentList Lifecycle::CreatedBelow(Node& node) {
  ComponentList created;
  node.Visit([&](Node& each) {
    for (const auto& component : each.components) {
      if (component->created) created.emplace_back(*component);
    }
  });
  return created;
}

void Lifecycle::Destroy(Node& node) {
  // Keeps a Destroy call from within the callbacks below from queueing the node again.
  node.doomed = true;
  // Runs every OnDisabled below the node before the first OnDestroyed, while the whole subtree
  // still exists.
  node.SetActive(false);
  for (const auto& component : CreatedBelow(node)) Call(*component, &Component::OnDestroyed);
  Unlink(node);
  delete &node;
}

void Lifecycle::Destroy(Component& component) {
  component.SetEnabled(false);
  if (component.created) Call(component, &Component::OnDestroyed);
  Node& node = *component.node;
  // Must come before the component is freed, as the list holds plain pointers. For anything but a
  // Graphic the cast gives null, which matches no entry.
  std::erase(node.graphics, dynamic_cast<Graphic*>(&component));
  std::erase_if(node.components, [&](const auto& owned) { return owned.get() == &component; });
}

void Lifecycle::DestroyDoomed() {
  // Callbacks may doom more, so it goes round until both lists are empty. A node that already went
  // with its parent is a null reference by its turn.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) Destroy(*component);
    }
    for (const auto& node : std::exchange(doomedNodes, {})) {
      if (node) Destroy(*node);
    }
  }
}

void Lifecycle::Unload(bool survivorsToo) {
  const auto goes = [&](const Node* root) { return survivorsToo || !root->survivesLoads; };
  // Everything is disabled while everything still exists.
  for (Node* root : std::vector<Node*>{world->children}) {
    if (goes(root)) root->SetActive(false);
  }
  for (Node* root : world->children) {
    if (goes(root)) Doom(*root);
  }
  DestroyDoomed();
}

void Lifecycle::NotifyPause(bool paused) {
  for (const auto& component : CreatedBelow(*world)) {
    // Checked at each one's turn, because an earlier callback may have deactivated the node. A
    // disabled component on an active node is told too.
    if (!component->node->activeInTree) continue;
    Guard(component->TypeName(), [&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::NotifyQuit() {
  for (const auto& component : CreatedBelow(*world)) {
    if (component->node->activeInTree) Call(*component, &Component::OnApplicationQuit);
  }
}

}  // namespace engine
