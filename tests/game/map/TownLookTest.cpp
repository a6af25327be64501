#include <regex>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "game/map/ManageLevel.h"
#include "tests/support/game/Game.h"
#include "tools/drive/StageSetup.h"

namespace game {
namespace {

/// The first world's map of a player far along, scrolled to where the hills, the clouds, the
/// dapples and the buildings are all in view.
Bitmap TheMap() {
  Game game{Save{}.With([] { tools::PrepareMapFor({1, 85}); })};
  EXPECT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == 1; }, 30));
  ManageLevel::Instance->isAutoShowLevel = false;
  game.Wait(3);
  ScrollView& scroll = game.Get("MapScroll").node->Require<ScrollView>();
  scroll.ScrollTo(scroll.Range() * 0.4f);
  game.Wait(1);
  return Rasterise(game.app.Draw());
}

TEST(TownLook, DrawnOverTheirStripsThePicturesAndTheHorizonLookAsDrawnWhole) {
  const Bitmap overStrips = TheMap();
  const std::string atlas = *Resources::Read("art/map/atlas.xml");
  ASSERT_THAT(atlas, testing::HasSubstr("strips="));
  const Resources::Mount withoutStrips{
      {{"art/map/atlas.xml", std::regex_replace(atlas, std::regex{R"( strips="[^"]*")"}, "")}}};
  const Bitmap whole = TheMap();

  // A crack between two strips shows what lies below, a seam mixed twice is far paler or darker,
  // and a strip drawn from the wrong part of the page is another picture: each differs by far more
  // than the rounding of the corners of quads along outlines.
  constexpr int kRounding = 40;
  int rounded = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) {
    const int by = std::abs(overStrips.rgba[i] - whole.rgba[i]);
    ASSERT_LE(by, kRounding) << "at pixel " << i / 4 % whole.width << ", " << i / 4 / whole.width;
    rounded += by > 2;
  }
  EXPECT_LT(rounded, whole.width * whole.height / 100);
  EXPECT_GT(rounded, 0) << "the map without strips was drawn over them all the same";
}

}  // namespace
}  // namespace game
