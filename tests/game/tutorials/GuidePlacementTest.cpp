// Where the guide stands among what she keeps off, on screens drawn at random and on one that
// leaves her no room.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/tutorials/overlay/GuidePlacement.h"

namespace game {
namespace {

const Rect kScreen = Rect::Around(Vec2{0}, {1268, 708});
/// Her figure, and her bubble beside it or alone.
const GuideShape kBeside{Rect::Around({-228, 0}, {180, 258}), {{-118, -36}, {312, 128}}};
const GuideShape kAlone{{{-118, -36}, {312, 128}}};
const GuideShape kShapes[] = {kBeside, kAlone};

std::vector<Rect> Parts(const GuideSpot& spot) {
  std::vector<Rect> drawn;
  for (const Rect& part : kShapes[spot.shape])
    drawn.push_back({spot.at + part.min * spot.scale, spot.at + part.max * spot.scale});
  return drawn;
}

// A spot said to hide nothing must hide nothing: the search rules out heights column by column,
// and a slip there would put her over a button while she believes herself clear.
TEST(GuidePlacement, WhereSheHidesNothingSheStandsOnNothingAndOnTheScreen) {
  RandomStream random{7};
  const auto anyRect = [&](float largest) {
    const Vec2 size{random.Range(10.0f, largest), random.Range(10.0f, largest)};
    return Rect::Around({random.Range(-640.0f, 640.0f), random.Range(-360.0f, 360.0f)}, size);
  };
  int clear = 0;
  for (int screenful = 0; screenful < 300; ++screenful) {
    GuideSurroundings around{.screen = kScreen};
    for (int i = random.Range(0, 3); i > 0; --i) around.focus.push_back(anyRect(200));
    for (int i = random.Range(0, 6); i > 0; --i)
      around.landmarks.push_back({anyRect(300), random.Value() < 0.3f});
    for (int i = random.Range(0, 40); i > 0; --i) around.controls.push_back(anyRect(120));
    const Vec2 wanted{random.Range(-500.0f, 500.0f), random.Range(-300.0f, 300.0f)};
    const GuideSpot spot = PlaceGuide(wanted, kShapes, 1, 0.7f, around);
    if (!spot.hidesNothing) continue;
    ++clear;
    std::vector<Rect> kept = around.focus;
    kept.insert(kept.end(), around.controls.begin(), around.controls.end());
    for (const Landmark::Area& landmark : around.landmarks) kept.push_back(landmark.rect);
    for (const Rect& part : Parts(spot)) {
      EXPECT_EQ(part.Intersection(kScreen), part) << "screen " << screenful;
      for (const Rect& rect : kept) EXPECT_FALSE(part.Overlaps(rect)) << "screen " << screenful;
    }
  }
  EXPECT_GT(clear, 100);  // Most screens leave her some room.
}

// Where every spot hides something, a control is given up before what she speaks of, and a title
// before a control.
TEST(GuidePlacement, WithNoRoomSheHidesATitleThenAControlBeforeWhatSheSpeaksOf) {
  const Rect left{kScreen.min, {0, kScreen.max.y}}, right{{0, kScreen.min.y}, kScreen.max};
  const struct {
    const char* name;
    GuideSurroundings around;
    Rect spared;
  } screens[] = {
      {"a control beside what she speaks of",
       {.screen = kScreen, .landmarks = {{left, false}}, .controls = {right}},
       left},
      {"a title beside a control",
       {.screen = kScreen, .landmarks = {{left, true}}, .controls = {right}},
       right},
  };
  for (const auto& [name, around, spared] : screens) {
    const GuideSpot spot = PlaceGuide({-300, 0}, kShapes, 1, 0.7f, around);
    EXPECT_FALSE(spot.hidesNothing) << name;
    for (const Rect& part : Parts(spot)) EXPECT_FALSE(part.Overlaps(spared)) << name;
  }
}

}  // namespace
}  // namespace game
