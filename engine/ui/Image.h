#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite over its node's rectangle: nine-sliced if the sprite has borders, else as large as fits
/// without distortion. A node that has no size takes the sprite's, and keeps doing so.
class Image : public Graphic {
 public:
  /// The direction in which a partly filled image grows. The radial ones start at the top.
  enum class FillMode { Right, Left, Up, Down, Clockwise, Anticlockwise };

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr sprite);
  /// By name, as in "ui/coin". A missing one is a problem and shows nothing.
  void SetSprite(std::string_view name);
  void SetNativeSize();

  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;
  void Inspect(Inspection& inspection) const override;
  bool FillsItsNode() const override { return solid && fill >= 1; }

  float fill = 1;
  FillMode fillMode = FillMode::Right;
  bool stretch = false;      ///< Covers the rectangle whatever its shape.
  bool solid = false;        ///< Plain colour, without a sprite.
  bool additive = false;     ///< Adds light.
  bool spritePivot = false;  ///< Puts the origin of the picture's SVG on the node's position.

 protected:
  void OnLoaded() override;

 private:
  Rect Area() const;
  Rect Shown(const Rect& area) const;
  void DrawSliced(Painter& painter, const Rect& area) const;
  void DrawRadial(Painter& painter, const Rect& area) const;

  SpritePtr sprite;
  bool nativeSize = false;
};

}  // namespace engine
