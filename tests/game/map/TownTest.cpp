#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Scenes.h"
#include "game/map/town/Scenery.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// The town alone, without what stands on it, a second after a popup that stayed open that long
/// closed. The map is drawn each frame, as a window draws it.
engine::Bitmap TownAfterAPopup(float seconds) {
  OnMap game{Regular(12)};
  const auto play = [&](float span) {
    for (int frame = 0; frame < span * 60; ++frame) {
      game.Frame();
      game.app.Draw().Drawn();
    }
  };
  play(1);
  game.Tap("btnDailyTask");
  play(seconds);
  game.Tap("btnClose");
  play(1);
  Node& town = engine::Scenes::FindFirst<Scenery>()->GetNode();
  for (Node* child : town.Children()) child->SetActive(false);
  engine::DrawList alone;
  alone.Record(&town);
  return Rasterise(alone);
}

// Held still in the picture under the popup while they sailed on, the clouds and boats leapt
// hundreds of pixels when it closed.
TEST(Town, ItsCloudsAndBoatsWaitUnderAPopupUntilItCloses) {
  const engine::Bitmap shortly = TownAfterAPopup(1);
  const engine::Bitmap long_ = TownAfterAPopup(20);
  EXPECT_TRUE(shortly.rgba == long_.rgba);
}

}  // namespace
}  // namespace game
