#include <fmt/format.h>

#include "engine/input/PointerTarget.h"
#include "engine/scene/Scenes.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Infokey.h"
#include "game/map/ManageLevel.h"
#include "game/map/MapSite.h"
#include "game/map/ObjectMap.h"
#include "tests/support/game/Game.h"
#include "tools/drive/StageSetup.h"

namespace game {
namespace {

/// What the map hands a player to tap: its levels, gates and sites.
std::vector<std::pair<std::string, Ref<Node>>> Landmarks() {
  std::vector<std::pair<std::string, Ref<Node>>> all;
  for (const Ref<DragSelectLevel>& level : ManageLevel::Instance->Drag_Level) {
    all.emplace_back(fmt::format("level {}", std::ssize(all) + 1), &level->GetNode());
  }
  Node& map = ObjectMap::Instance->GetNode();
  for (const Ref<Infokey>& gate : map.AllInChildren<Infokey>()) {
    all.emplace_back(fmt::format("gate before {}", gate->Level()), &gate->GetNode());
  }
  for (const Ref<MapSite>& site : map.AllInChildren<MapSite>()) {
    all.emplace_back(fmt::format("site {}", site->GetNode().Path()), site->GetNode().Child(0));
  }
  return all;
}

bool IsHub(const Node& node) {
  const std::string path = node.Path();
  return path.starts_with("Canvas/Hub/") || path.ends_with("/btnWorlds");
}

bool Responds(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->IsLive() && target->IsTappable();
  });
}

// The hub's columns stand over the map's edges. Wherever the map glides to a level, a gate or a
// site, including at its two ends where it can go no further, that one must lie whole on the screen
// and clear of every button.
TEST(MapView, EveryLevelGateAndSiteCanBeBroughtIntoViewClearOfTheHub) {
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080}}) {
    for (const int world : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}x{} in world {}", size.x, size.y, world));
      const StageId last{world, world == 1 ? 90 : 120, 3};
      Game game{Save{}.With([=] { tools::PrepareMapFor(last); }), {.size = size}};
      ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
      ManageLevel::Instance->isAutoShowLevel = false;
      game.Wait(3);

      std::vector<Rect> hub;
      for (const tools::Shown& shown : game.Tree()) {
        if (IsHub(*shown.node) && Responds(*shown.node)) hub.push_back(shown.rect);
      }
      ASSERT_GE(hub.size(), 5u);
      const Rect window{{0, 0}, size};
      for (const auto& [name, node] : Landmarks()) {
        ManageLevel::Instance->ScrollTo(*node, 0);
        game.Wait(0);
        const auto tree = game.Tree();
        const auto shown =
            std::ranges::find(tree, node.Get(), [](const auto& s) { return s.node.Get(); });
        ASSERT_NE(shown, tree.end()) << name;
        const Rect rect = shown->rect;
        EXPECT_EQ(rect.Intersection(window), rect) << name;
        for (const Rect& button : hub) {
          EXPECT_FALSE(rect.Overlaps(button))
              << name << " at " << rect.min.x << "," << rect.min.y << " under a button at "
              << button.min.x << "," << button.min.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
