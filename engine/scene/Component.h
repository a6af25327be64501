#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

class Member;

/// What a node shows, for the tools that look at a running game.
struct Inspection {
  std::string text;
  std::string sprite;
  std::string animation;
};

/// A piece of behaviour on a node. docs/architecture.md has the order of the callbacks.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }
  void SetActive(bool active) { node->SetActive(active); }
  /// The class name, without its namespace.
  std::string_view TypeName() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled; }
  /// Enabled, and on an active node.
  bool IsLive() const { return live; }
  /// Removes this component, but not its node, at the end of the frame.
  void Remove();

  /// Runs to the routine's first wait. Does nothing on an inactive node, and deactivating the node
  /// stops the routine.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Timers count game time, never run inside the call, and go on while the node is inactive.
  void After(float seconds, Action action) { StartTimer({}, seconds, 0, std::move(action)); }
  /// A period of 0 runs it once.
  void StartTimer(std::string_view name, float delay, float period, Action action);
  bool IsTimerRunning(std::string_view name) const;
  void CancelTimer(std::string_view name);
  void CancelTimers();

  /// Tweens whose callbacks belong to this component. Without a target, its own node.
  TweenBuilder Tween(TweenTarget target) { return {target, Lifetime()}; }
  TweenBuilder Tween() { return Tween(this); }

  /// Wraps a callback that is handed to someone who may outlive this component.
  template <class Function>
  auto Weak(Function function) const {
    return [life = Lifetime(), function](auto&&... args) mutable {
      if (life) function(std::forward<decltype(args)>(args)...);
    };
  }

  /// Lists the fields that templates can set and that a copy keeps. Call the base's too.
  virtual void Describe(Attributes&) {}
  virtual void Inspect(Inspection&) const {}
  /// The bindings, handlers and commands that this component declares, as a linked list.
  Member* FirstMember() const { return firstMember; }

 protected:
  /// Attributes and bindings are in place, active or not. For sizing a node and little else.
  virtual void OnLoaded() {}
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class Member;

  // Private, so that no override calls them: reaching one tells the engine to stop calling it.
  virtual void Update() { updates = false; }
  virtual void LateUpdate() { lateUpdates = false; }

  Node* node = nullptr;
  ComponentFactory factory = nullptr;
  Member* firstMember = nullptr;
  bool enabled = true;
  bool live = false;
  bool created = false;
  bool started = false;
  bool scheduled = false;
  bool updates = true;
  bool lateUpdates = true;
};

/// Null when no such component is registered.
ComponentFactory FindComponentType(std::string_view name);
void AddComponentType(std::string_view name, ComponentFactory factory);

/// Set by registering `T`.
template <class T>
inline ComponentCast componentCast = nullptr;

template <class T>
bool RegisterComponentType(std::string_view name) {
  componentCast<T> = &CastComponent<T>;
  if constexpr (std::is_default_constructible_v<T>) AddComponentType(name, &MakeComponent<T>);
  return true;
}

}  // namespace engine

/// Lets templates name a component and `Bound` point at it, so a base class that is bound needs it
/// too. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Type)                         \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::engine::RegisterComponentType<Type>(#Type)
