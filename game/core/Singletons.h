#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/core/Engine.h"

// Three ways for a manager to have one instance that all can reach. A class derives from one of
// them with its own type, and calls the base first in any callback that both override.

namespace game {

/// Placed in scenes. The first survives scene loads if it is a root; later copies go.
template <class T>
class SingletonPersistent : public Component {
 public:
  /// Absent until a scene has created it.
  static Ref<T> Instance() { return instance; }
  static bool IsInstanced() { return static_cast<bool>(instance); }

 protected:
  void OnCreated() override {
    if (!instance) instance = static_cast<T*>(this);
    if (!IsTheInstance()) {
      GetNode().Destroy();
    } else if (!GetNode().Parent()) {
      GetNode().KeepAcrossScenes();
    }
  }

  /// False in a copy, which still gets its callbacks until the frame ends.
  bool IsTheInstance() const { return instance.Get() == this; }

 private:
  static inline Ref<T> instance;
};

/// Found or created on first use, and kept for the run. Main thread only.
template <class T>
class Singleton : public Component {
 public:
  /// Absent once the application is quitting.
  static Ref<T> Instance() {
    State& state = PerRun<State>();
    if (!state.quitType.empty()) {
      Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", state.quitType);
      return {};
    }
    if (!state.instance) state.instance = Scenes::FindFirst<T>();
    if (!state.instance) state.instance = Create();
    return state.instance;
  }

 protected:
  void OnApplicationQuit() override { PerRun<State>().quitType = TypeName(); }

 private:
  struct State {
    Ref<T> instance;
    std::string quitType;  ///< The type's name, from the moment of quitting.
  };

  static T& Create() {
    Node& node = Node::Create({});
    node.KeepAcrossScenes();
    T& created = node.Add<T>();
    node.name = std::string{created.TypeName()} + " (Singleton)";
    return created;
  }
};

/// Belongs to a scene. A second one removes itself, and a missing one is made up with a warning.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() {
    State& state = PerRun<State>();
    if (!state.instance) state.instance = Scenes::FindFirst<T>();
    if (!state.instance) state.instance = CreateTemporary();
    InitOnce();
    return state.instance;
  }

 protected:
  /// Runs once for each type and run, even if later scenes bring new instances.
  virtual void Init() {}

  void OnCreated() override {
    State& state = PerRun<State>();
    if (!state.instance) state.instance = static_cast<T*>(this);
    if (state.instance.Get() == this) return InitOnce();
    Log::Error("Another instance of {} is already exist! Destroying self...", TypeName());
    SetEnabled(false);
    Remove();
  }

  void OnApplicationQuit() override { PerRun<State>().instance = nullptr; }

 private:
  struct State {
    Ref<T> instance;
    bool isInitialized = false;
  };

  static void InitOnce() {
    State& state = PerRun<State>();
    if (!std::exchange(state.isInitialized, true)) {
      static_cast<MonoSingleton&>(*state.instance).Init();
    }
  }

  static T& CreateTemporary() {
    T& created = Node::Create({}).Add<T>();
    Log::Warning("No instance of {}, a temporary one is created.", created.TypeName());
    created.GetNode().name = "Temp Instance of " + std::string{created.TypeName()};
    return created;
  }
};

}  // namespace game
