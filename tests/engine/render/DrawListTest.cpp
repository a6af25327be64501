#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(DrawList, SharesDrawCallsOnlyWhereThatCannotChangeThePicture) {
  App app;
  Node& canvas = InstantiateText(R"(
    <Canvas>
      <Each n="-2..2">
        <Image at="{n * 200} 0" sprite="ui/coin"/>
        <Image at="{n * 200} 0" size="40" solid="true"/>
      </Each>
      <Image at="9000 0" sprite="ui/coin" additive="true"/>
    </Canvas>)");
  EXPECT_EQ(app.Draw().Batches().size(), 2u);
  InstantiateText(R"(<Image sprite="ui/coin"/>)", &canvas);
  EXPECT_EQ(app.Draw().Batches().size(), 3u);
}

TEST(DrawList, OpacityClippingAndFillsReachThePixels) {
  App app;
  InstantiateText(R"(
    <Canvas>
      <Node opacity="0.5" size="200" clip="true"><Image size="400" solid="true" color="#f00"/></Node>
      <Image at="300 0" size="100" solid="true" fill="0.5" fillMode="Up"/>
      <Image at="-300 0" size="100" sprite="ui/coin" fill="0.25" fillMode="Clockwise"/>
    </Canvas>)");
  const Bitmap picture = Rasterise(app.Draw());
  const auto red = [&](int x, int y) { return int{*picture.At(640 + x, 360 - y)}; };
  for (int step = -90; step < 90; ++step) ASSERT_EQ(red(step, -step), 128) << "a seam shows";
  EXPECT_EQ(red(150, 0), 0);
  EXPECT_EQ(red(300, -20), 255);
  EXPECT_EQ(red(300, 20), 0);
  EXPECT_GT(red(-285, 15), 0);
  EXPECT_EQ(red(-315, 15) + red(-285, -15), 0);
}

TEST(DrawList, WhatABackdropHidesIsLeftOutAndWhatLetsNothingThroughIsNotMixed) {
  App app;
  Node& canvas = InstantiateText(R"(
    <Canvas>
      <Image at="-300 0" sprite="ui/coin"/>
      <Image id="backdrop" anchor="fill" solid="true" color="#345"/>
      <Image id="panel" size="300 200" solid="true" color="#fe8"/>
      <Image at="300 0" sprite="ui/coin"/>
    </Canvas>)");
  const auto blends = [&] {
    std::vector<std::pair<Blend, size_t>> found;
    for (const auto& batch : app.Draw().Batches())
      found.emplace_back(batch.blend, batch.quads.size());
    return found;
  };
  using Pairs = std::vector<std::pair<Blend, size_t>>;
  // A coin is drawn over its strips, if it has any.
  const size_t coin = std::max<size_t>(Resources::LoadSprite("ui/coin")->strips.size(), 1);
  // The first coin lies under the backdrop, which with the panel is one run of solid colour.
  EXPECT_EQ(blends(), (Pairs{{Blend::Opaque, 2}, {Blend::Alpha, coin}}));
  // Its page is still wanted, for when the backdrop goes.
  EXPECT_THAT(app.Draw().HiddenTextures(),
              testing::ElementsAre(Resources::LoadSprite("ui/coin")->texture.get()));

  // Seen through, the backdrop hides nothing and is mixed; the panel alone is too small a run to
  // be drawn on its own between them, and goes with them. (A renderer that draws into pictures
  // would draw all under the backdrop into one, apart.)
  Snapshots::Allowed() = false;
  canvas.Find("backdrop")->Require<Image>().color.a = 0.5f;
  EXPECT_EQ(blends(), (Pairs{{Blend::Alpha, coin}, {Blend::Alpha, 2}, {Blend::Alpha, coin}}));
  canvas.Find("panel")->SetSize({1200, 600});
  EXPECT_EQ(
      blends(),
      (Pairs{{Blend::Alpha, coin}, {Blend::Alpha, 1}, {Blend::Opaque, 1}, {Blend::Alpha, coin}}));
}

TEST(DrawList, APictureDrawnOverItsStripsLooksAsDrawnWholeAndMixesFewerPixels) {
  App app;
  Node& canvas = InstantiateText(R"(
    <Canvas>
      <Image id="upright" at="-300 0" sprite="map/dapple"/>
      <Image id="turned" at="300 0" sprite="map/dapple"/>
    </Canvas>)");
  Node& turned = *canvas.Find("turned");
  turned.rotation = 30, turned.scale = {-1.5f, 2};  // Mirrored too.
  const SpritePtr dapple = Resources::LoadSprite("map/dapple");
  ASSERT_FALSE(dapple->strips.empty());
  auto whole = std::make_shared<Sprite>(*dapple);
  whole->strips.clear();

  const auto draw = [&](const SpritePtr& sprite) {
    for (const char* id : {"upright", "turned"})
      canvas.Find(id)->Require<Image>().SetSprite(sprite);
    const DrawList& list = app.Draw();
    double pixels = 0;
    for (const Batch& batch : list.Batches()) {
      for (const Quad& quad : batch.quads) {
        double twice = 0;
        for (size_t i = 0; i < quad.size(); ++i) {
          const Vec2 a = quad[i].position, b = quad[(i + 1) % quad.size()].position;
          twice += double{a.x} * b.y - double{b.x} * a.y;
        }
        pixels += std::abs(twice) / 2;
      }
    }
    return std::pair{Rasterise(list), pixels};
  };
  const auto [strips, fewer] = draw(dapple);
  const auto [drawnWhole, all] = draw(whole);
  EXPECT_LT(fewer, 0.85 * all);
  // Only along the edges between quads, where the rasteriser rounds corners, can a level differ.
  int differ = 0;
  for (size_t i = 0; i < strips.rgba.size(); ++i) {
    const int by = std::abs(strips.rgba[i] - drawnWhole.rgba[i]);
    ASSERT_LE(by, 16) << "a crack or a seam mixed twice at pixel " << i / 4;
    differ += by > 2;
  }
  EXPECT_LT(differ, 100);
}

// Each strip is another quad to send: a picture drawn small saves too few pixels to pay for them.
TEST(DrawList, OnlyAPictureDrawnLargeEnoughIsDrawnOverItsStrips) {
  App app;
  Node& canvas = InstantiateText(R"(<Canvas><Image id="coin" sprite="ui/coin"/></Canvas>)");
  const size_t strips = Resources::LoadSprite("ui/coin")->strips.size();
  ASSERT_GT(strips, 1u);
  const struct {
    float side;
    size_t quads;
  } kCases[] = {{12, 1}, {300, strips}};
  for (const auto& [side, quads] : kCases) {
    canvas.Find("coin")->SetSize({side, side});
    size_t drawn = 0;
    for (const Batch& batch : app.Draw().Batches()) drawn += batch.quads.size();
    EXPECT_EQ(drawn, quads) << side;
  }
}

}  // namespace
}  // namespace engine
