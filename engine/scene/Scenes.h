#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace engine {

/// A scene on its way in. It takes over between two frames.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  int index = 0;
  float progress = 0;  ///< Stays at `kReady` until activation is allowed; 1 when done.
  bool allowActivation = true;
  bool done = false;
};

/// Scenes by build index, as listed in content/scenes/index.xml.
namespace Scenes {

/// A later load replaces one that is still waiting.
std::shared_ptr<SceneLoad> Load(int index, bool allowActivation = true);
/// -1 before the first scene.
int ActiveIndex();
/// Whether a load waits to replace the active scene, which takes everything on it along.
bool IsLoading();
const std::string& ActiveName();
/// After the new scene's components are created and enabled, and before they start.
Signal<int>& Loaded();

/// The unseen node above all roots.
Node& World();
/// The first active node of that name.
Node* Find(std::string_view name);

/// Every component of the type on an active node.
template <class T>
std::vector<Ref<T>> FindAll() {
  return World().AllInChildren<T>(false);
}

template <class T>
T* FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front().Get();
}

/// Moves a waiting load on. `App` calls it at the start of each frame.
void AdvanceLoad();

}  // namespace Scenes
}  // namespace engine
