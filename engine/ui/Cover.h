#pragma once

#include <array>
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// Its colour over the whole node, but for up to two holes with soft edges. It catches no taps.
class Cover final : public Graphic {
 public:
  Cover() { color = kBlack.WithAlpha(0.75f); }

  // `index` is 0 or 1. Places and lengths are in the node's own space.

  void SetCircle(int index, Vec2 centre, float radius);
  void SetBox(int index, const Rect& box, float cornerRadius);
  void ClearHoles();
  /// How much of the colour lies on that spot: 0 well inside a hole, 1 away from them.
  float Density(Vec2 local) const;

  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;
  bool FillsItsNode() const override { return true; }

 private:
  struct Hole {
    Rect box;
    float cornerRadius = 0;
    bool operator==(const Hole&) const = default;
  };

  Rect AroundHoles() const;

  std::array<std::optional<Hole>, 2> holes;
  float softness = 18;  ///< The width of the fade, which lies outside a hole.
  std::shared_ptr<Texture> mask;
  Rect maskArea;
};

}  // namespace engine
