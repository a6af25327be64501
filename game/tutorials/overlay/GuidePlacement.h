#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/tutorials/overlay/Landmark.h"

namespace game {

/// What the guide must leave in view, in her overlay's space.
struct GuideSurroundings {
  Rect screen;
  /// What she points at, or asks to be tapped.
  std::vector<Rect> focus;
  std::vector<Landmark::Area> landmarks;
  /// The buttons and fields on the screen, dimmed or not.
  std::vector<Rect> controls;

  bool operator==(const GuideSurroundings&) const = default;
};

/// One way for her to stand: her figure and her bubble, or her bubble alone, around her middle at
/// her full size.
using GuideShape = std::vector<Rect>;

struct GuideSpot {
  Vec2 at{0};
  float scale = 1;
  int shape = 0;  ///< Which of the shapes offered.
  bool hidesNothing = false;
};

/// Where and how she stands nearest to `wanted`, wholly on the screen. Her shapes come in the order
/// of preference, and each is tried at her `full` scale first: she takes another shape before she
/// grows smaller, and grows smaller, down to `smallest`, only while she still hides something.
/// Where nothing leaves her room, she takes the spot that hides least of what she points at, then
/// of what she speaks of, then of the controls, then of the titles.
GuideSpot PlaceGuide(Vec2 wanted, std::span<const GuideShape> shapes, float full, float smallest,
                     const GuideSurroundings& around);

}  // namespace game
