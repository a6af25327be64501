/*
 * Holds at most one waiting load and swaps the scene when it is let through. Load stores the
 * request; AdvanceLoad marks it ready and, once activation is allowed, takes it out and runs
 * Activate. That builds the new scene before unloading the old one, moves its nodes under World
 * and announces it through Loaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

namespace engine::Scenes {
namespace {

struct State {
  int index = -1;
  std::string name;
  std::shared_ptr<SceneLoad> waiting;
  Signal<int> loaded;
};

std::string NameOf(int index) {
  const auto list =
      ParseXml(Resources::Read("scenes/index.xml").value_or(""), "content/scenes/index.xml");
  for (const XmlElement& scene : list.children) {
    if (scene.Get<int>("index") == index) return scene.Get<std::string>("name");
  }
  list.Fail(fmt::format("there is no scene {}", index));
}

void Activate(int index) {
  // Built first, so that a broken scene leaves the old one standing.
  const std::string name = NameOf(index);
  Node& holder = BuildFile(fmt::format("scenes/{}.xml", name));
  // Without this the Unload below would take the new scene along with the old one.
  holder.KeepAcrossScenes();

  Lifecycle& lifecycle = Lifecycle::Get();
  lifecycle.Unload(false);
  Camera::SetPosition(Vec2{0});
  Camera::SetHalfHeight(kDefaultHalfHeight);
  State& state = PerRun<State>();
  state.index = index;
  state.name = name;

  while (holder.ChildCount() > 0) Lifecycle::Link(holder.Child(0), World());
  // Empty by now, as linking a child to World takes it out of the holder.
  holder.Destroy();
  lifecycle.Refresh(World());
  // Comes last, so that listeners find the index, name and refreshed tree of the new scene.
  state.loaded(index);
}

}  // namespace

std::shared_ptr<SceneLoad> Load(int index, bool allowActivation) {
  return PerRun<State>().waiting = std::make_shared<SceneLoad>(
             SceneLoad{.index = index, .allowActivation = allowActivation});
}

int ActiveIndex() { return PerRun<State>().index; }
bool IsLoading() { return PerRun<State>().waiting != nullptr; }
const std::string& ActiveName() { return PerRun<State>().name; }
Signal<int>& Loaded() { return PerRun<State>().loaded; }
Node& World() { return Lifecycle::Get().World(); }

Node* Find(std::string_view name) {
  Node* found = nullptr;
  World().Visit(
      [&](Node& node) {
        if (!found && node.name == name) found = &node;
      },
      false);
  return found;
}

void AdvanceLoad() {
  std::shared_ptr<SceneLoad>& waiting = PerRun<State>().waiting;
  if (!waiting) return;
  waiting->progress = SceneLoad::kReady;
  if (!waiting->allowActivation) return;
  // Emptied before activation, so that a Load called by a listener meanwhile is kept for the next
  // AdvanceLoad rather than wiped.
  const auto load = std::exchange(waiting, nullptr);
  Guard("Loading a scene", [&] { Activate(load->index); });
  load->progress = 1;
  load->done = true;
}

}  // namespace engine::Scenes
