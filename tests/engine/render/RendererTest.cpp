#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Window.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

/// Sprites on six pages of 2 to 42 MiB, more than is touched ahead at once.
constexpr const char* kManyPages = R"(
  <Canvas>
    <Image at="-500 0" sprite="ui/coin"/>
    <Image at="-300 0" sprite="map/gift-box"/>
    <Image at="-100 0" sprite="hub/stand"/>
    <Image at="100 0" sprite="level/banner"/>
    <Image at="300 0" sprite="Donut/shop/counter"/>
    <Image at="500 0" sprite="Donut/coaster"/>
  </Canvas>)";

// SDL's own renderer, in a window that no display shows, keeps textures in memory of this process
// as a driver that draws in software does, so pages wait for their memory to be touched.
TEST(Renderer, EveryPageThatAFrameWantsIsMadeSoonThoughOnlySomeAreTouchedAheadAtOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  App app;
  Window window{app, "Test", "ui/coin"};
  InstantiateText(kManyPages);
  int frames = 0;
  for (; frames < 600 && Renderer::MissingShare(app.Draw()) > 0; ++frames) {
    window.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds{2});  // For decoding and touching.
  }
  EXPECT_EQ(Renderer::MissingShare(app.Draw()), 0) << "after " << frames << " frames";
  EXPECT_GT(frames, 1) << "Only the first picture waits for its pages.";
  for (const DrawList::Batch& batch : app.Draw().Batches()) {
    EXPECT_TRUE(Renderer::SdlTexture(*batch.texture));
  }
}

}  // namespace
}  // namespace engine
