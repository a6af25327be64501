/*
 * Asks one PictureHold, frame by frame, whether to keep waiting for missing pictures, first with a
 * small hole and then with a large one.
 */
#include "engine/render/PictureHold.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Nothing is uploaded without a window, so every picture counts as still loading.
TEST(PictureHold, WaitsForAScreenThatIsMostlyMissingButNeverLong) {
  App app;
  Node& canvas = InstantiateText(R"(<Canvas><Image size="20" solid="true"/></Canvas>)");
  PictureHold hold;
  EXPECT_FALSE(hold.Keeps(app.Draw(), 0.1f)) << "a small hole is not worth waiting for";

  InstantiateText(R"(<Image size="1560 720" solid="true"/>)", &canvas);
  // Each true answer adds 0.1, so about 14 in a row are expected; the limit of 10 ends the loop if
  // the hold never gives up.
  float held = 0;
  while (hold.Keeps(app.Draw(), 0.1f) && held < 10) held += 0.1f;
  EXPECT_THAT(held, testing::AllOf(testing::Ge(1.3f), testing::Le(1.5f)));
  EXPECT_FALSE(hold.Keeps(app.Draw(), 0.1f)) << "once it has given up, it shows what there is";
}

}  // namespace
}  // namespace engine
