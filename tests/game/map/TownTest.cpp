#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/map/town/Scenery.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// The map a second after a popup that stayed open that long closed, drawn each frame as a window
/// draws it: the town alone, without what stands on it, and the poses that the next level's ripple
/// and pin and the gift balloons took frame by frame in that second.
struct AfterAPopup {
  engine::Bitmap town;
  std::vector<float> markers;
  int markersSeen = 0;
};

AfterAPopup MapAfterAPopup(float seconds) {
  OnMap game{Regular(12)};
  const auto play = [&](float span, const std::function<void()>& eachFrame = {}) {
    for (int frame = 0; frame < span * 60; ++frame) {
      game.Frame();
      game.app.Draw().Drawn();
      if (eachFrame) eachFrame();
    }
  };
  play(1);
  game.Tap("btnDailyTask");
  play(seconds);
  game.Tap("btnClose");

  AfterAPopup after;
  std::vector<Node*> markers;
  for (const auto& image : engine::Scenes::FindAll<engine::Image>()) {
    const auto& sprite = image->GetSprite();
    if (sprite && (sprite->name == "map/halo" || sprite->name == "map/pin" ||
                   sprite->name == "map/gift-balloon")) {
      markers.push_back(&image->GetNode());
    }
  }
  after.markersSeen = static_cast<int>(markers.size());
  play(1, [&] {
    for (const Node* marker : markers) {
      after.markers.insert(after.markers.end(),
                           {marker->position.x, marker->position.y, marker->rotation,
                            marker->scale.x, marker->scale.y, marker->opacity});
    }
  });

  Node& town = engine::Scenes::FindFirst<Scenery>()->GetNode();
  for (Node* child : town.Children()) child->SetActive(false);
  engine::DrawList alone;
  alone.Record(&town);
  after.town = Rasterise(alone);
  return after;
}

class Town : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    shortly = MapAfterAPopup(1);
    long_ = MapAfterAPopup(20);
  }
  static inline AfterAPopup shortly, long_;
};

// Held still in the picture under the popup while they sailed on, the clouds and boats leapt
// hundreds of pixels when it closed.
TEST_F(Town, ItsCloudsAndBoatsWaitUnderAPopupUntilItCloses) {
  EXPECT_TRUE(shortly.town.rgba == long_.town.rgba);
}

// They bobbed on by the game's clock and leapt up to 32 pixels when it closed.
TEST_F(Town, TheNextLevelsMarkerAndTheGiftBalloonsWaitToo) {
  EXPECT_GE(shortly.markersSeen, 3) << "the ripple, the pin and a balloon";
  EXPECT_TRUE(shortly.markers == long_.markers) << "they moved on under the popup";
}

}  // namespace
}  // namespace game
