#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

namespace engine {

class DrawList;
class Texture;
struct Sprite;

/// `Opaque` replaces what lies below, which costs a renderer in software far less than mixing: it
/// is for pictures without a clear pixel, drawn at full opacity, where it looks the same as
/// `Alpha`.
enum class Blend { Alpha, Additive, Opaque };

/// What a graphic draws with. Positions are in the space of `transform`, at first its node's.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  explicit Painter(DrawList& list) : list{list} {}

  /// `uv.min` is drawn at the top left corner of `rect`.
  void Draw(Texture& texture, const Rect& rect, const Rect& uv, Color color);
  /// Stretched over `rect`.
  void Draw(const Sprite& sprite, const Rect& rect, Color color);
  /// At its own size, with its pivot at the origin of `placement`.
  void Draw(const Sprite& sprite, const Affine& placement, Color color);
  void Fill(const Rect& rect, Color color);
  /// Any four corners, in order round the edge. Repeat the last for a triangle.
  void Quad(Texture& texture, const std::array<Corner, 4>& corners);

  /// To window pixels. Set it to `Camera::ToScreen()` to draw in world space.
  Affine transform;
  float opacity = 1;
  Blend blend = Blend::Alpha;

 private:
  DrawList& list;
};

}  // namespace engine
