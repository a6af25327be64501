/*
 * Draws a town each frame from its own clock. LateUpdate moves the clock on and switches the
 * culled nodes, and Draw then picks the pieces near the view by their x, puts them back in drawing
 * order and paints them in two passes, with the horizon between. Poses are worked out from the
 * time alone, so no piece carries state from frame to frame.
 */
#include "game/map/town/Scenery.h"

#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

namespace game {

REGISTER_COMPONENT(Scenery);

namespace {

/// Gates and buildings overhang their district, and a fling moves on before the next check.
constexpr float kCullMargin = 320;

/// How a piece has moved about its `at`. Its place gives it a phase of its own.
Affine PoseOf(const Town::Piece& piece, float now) {
  // Pieces 10 units apart in x are 3.7 seconds apart in their motion, so a row of them does not
  // move as one.
  const float t = now + piece.at.x * 0.37f + piece.at.y * 0.11f;
  const auto wave = [t](float period) { return std::sin(2 * kPi * t / period); };
  const auto heading = [t](float period) { return std::cos(2 * kPi * t / period); };
  using enum Town::Motion;
  switch (piece.motion) {
    case Sway:
      // Leans the piece by its height above `at`: the foot stays put, and a point 200 units up
      // moves at most 5 sideways.
      return {.y = {0.025f * wave(3.6f), 1}};
    case Bob:
      return Affine::Of({0, 3 * wave(2.8f)}, 2 * wave(3.7f), Vec2{1});
    case Sail:
      // The x scale has the sign of the direction of travel, so the picture turns round at either
      // end. Times 12 and clamped, it is at full width except for about 0.7 seconds around each
      // turn.
      return Affine::Of({50 * wave(26), 2 * wave(2.8f)}, 2 * wave(3.7f),
                        {std::clamp(heading(26) * 12, -1.0f, 1.0f), 1});
    case Spin:
      return Affine::Of(Vec2{0}, -40 * t, Vec2{1});
    // The y scale beats between 0.3 and 1 every 0.55 seconds, while the tilt follows the direction
    // of travel.
    case Fly:
      return Affine::Of({200 * wave(19), 26 * wave(7.3f)}, -10 * heading(19),
                        {1, 0.65f + 0.35f * wave(0.55f)});
    case Glint:
      return Affine::Of({6 * wave(5), 0}, 0, {0.7f + 0.3f * wave(3.1f), 1});
    case Still:
      break;
  }
  return {};
}

/// A picture over its strips, which lie within the quad of its shown part.
void DrawStrips(Painter& painter, const Sprite& sprite,
                const std::array<Painter::Corner, 4>& corners) {
  // Corners run top left, top right, bottom right, bottom left. Three of them fix the quad, since
  // a pose keeps it a parallelogram, and so the strips follow any motion.
  const Vec2 origin = corners[0].position;
  const Vec2 across = corners[1].position - origin, down = corners[3].position - origin;
  for (const Sprite::Strip& strip : sprite.strips) {
    painter.Quad(*sprite.texture, strip.Corners([&](Vec2 part) {
      const Vec2 within = (part - sprite.shown.min) / sprite.shown.Size();
      return Painter::Corner{origin + across * within.x + down * within.y, sprite.uv.At(part),
                             corners[0].color};
    }));
  }
}

void DrawQuad(Painter& painter, const Town::Piece& piece,
              const std::array<Painter::Corner, 4>& corners) {
  // The test of `isWhole` comes first because plain colour has no sprite to look into. Pictures
  // made by Shapes::Picture have both.
  if (piece.isWhole && !piece.sprite->strips.empty())
    return DrawStrips(painter, *piece.sprite, corners);
  painter.Quad(piece.sprite ? *piece.sprite->texture : Texture::White(), corners);
}

void DrawPiece(Painter& painter, const Town::Piece& piece, float now) {
  // Spares pieces at rest the copy of their corners and the sines.
  if (piece.motion == Town::Motion::Still) return DrawQuad(painter, piece, piece.corners);
  const Affine pose = PoseOf(piece, now);
  auto corners = piece.corners;
  for (Painter::Corner& corner : corners) {
    // Posed relative to `at`, so that turning and scaling happen about the spot where it stands.
    corner.position = piece.at + pose * (corner.position - piece.at);
  }
  DrawQuad(painter, piece, corners);
}

/// One period of a band, its left end at `at.x`. Only what is not clear: the hills and the clouds
/// have a sky over them, and gaps between.
void DrawTile(Painter& painter, const Town::Band& band, Vec2 at, float period) {
  const Sprite& tile = *band.sprite;
  const Rect bounds = tile.Bounds();
  // As a share of the tile's width: 8 units of a tile 528 wide are about 0.015, which leaves a
  // period of 512.
  const float bleed = Town::kTileBleed / tile.size.x;
  const auto corner = [&](Vec2 part) {
    // The ends exactly where the neighbours' are, so that no column is drawn twice or missed.
    const float x = part.x <= bleed       ? at.x
                    : part.x >= 1 - bleed ? at.x + period
                                          : at.x + (part.x - bleed) / (1 - 2 * bleed) * period;
    // Parts count y from the top of the picture and the town counts it upwards, hence max before
    // min.
    const Vec2 position{x, at.y + Lerp(bounds.max.y, bounds.min.y, part.y)};
    return Painter::Corner{position, tile.uv.At(part), kWhite};
  };
  const Rect shown = tile.shown;
  if (tile.strips.empty()) {
    const Sprite::Strip rows{.left = bleed,
                             .right = 1 - bleed,
                             .topLeft = shown.min.y,
                             .topRight = shown.min.y,
                             .bottomLeft = shown.max.y,
                             .bottomRight = shown.max.y};
    return painter.Quad(*tile.texture, rows.Corners(corner));
  }
  for (const Sprite::Strip& strip : tile.strips) {
    // The ends of the tile overlap its neighbours'.
    Sprite::Strip within = strip;
    within.left = std::max(strip.left, bleed), within.right = std::min(strip.right, 1 - bleed);
    // A strip wholly within the bleed has nothing left to draw. What passes has some width, so
    // edgeAt does not divide by zero.
    if (within.left >= within.right) continue;
    // Reads the slanted edges off the untouched `strip`, so that a cut end keeps the height that
    // the edge has there.
    const auto edgeAt = [&](float from, float to, float x) {
      return Lerp(from, to, (x - strip.left) / (strip.right - strip.left));
    };
    within.topLeft = edgeAt(strip.topLeft, strip.topRight, within.left);
    within.topRight = edgeAt(strip.topLeft, strip.topRight, within.right);
    within.bottomLeft = edgeAt(strip.bottomLeft, strip.bottomRight, within.left);
    within.bottomRight = edgeAt(strip.bottomLeft, strip.bottomRight, within.right);
    painter.Quad(*tile.texture, within.Corners(corner));
  }
}

}  // namespace

const Town& Scenery::Load(std::string_view name) {
  town = BuildTown(name);
  return town;
}

void Scenery::LateUpdate() {
  // Under a popup the town stays as the picture under it has it, and goes on from there after.
  clock = UnderAPopup() ? shownAt : clock + Time::Delta();
  UpdateCulling();
}

Rect Scenery::View() const { return GetNode().ToWorld().Inverse().Bounds(Camera::View()); }

void Scenery::UpdateCulling() {
  const Rect view = View();
  for (const Culled& each : culled) {
    each.node->SetActive(each.right + kCullMargin > view.min.x &&
                         each.left - kCullMargin < view.max.x);
  }
}

void Scenery::Draw(Painter& painter) {
  if (!UnderAPopup()) shownAt = clock;
  const Rect view = View();
  const auto x = [](const Town::Piece& piece) { return piece.at.x; };
  // The pieces are sorted by `at.x`, which allows a binary search. A piece may show with its `at`
  // out of view, so the span is widened by `reach`: a view from 1000 to 1700 with a reach of 260
  // takes those from 740 to 1960.
  const auto first = std::ranges::lower_bound(town.pieces, view.min.x - town.reach, {}, x);
  const auto last = std::ranges::upper_bound(town.pieces, view.max.x + town.reach, {}, x);
  inView.clear();
  for (auto piece = first; piece != last; ++piece) inView.push_back(&*piece);
  // Being sorted by x has lost the back to front order, which `order` restores. It rises with the
  // stratum, as the search below needs.
  std::ranges::sort(inView, {}, &Town::Piece::order);

  const auto standing =
      std::ranges::lower_bound(inView, Town::Stratum::Standing, {}, &Town::Piece::stratum);
  for (auto piece = inView.begin(); piece != standing; ++piece)
    DrawPiece(painter, **piece, shownAt);
  DrawHorizon(painter, view);
  for (auto piece = standing; piece != inView.end(); ++piece) DrawPiece(painter, **piece, shownAt);
}

void Scenery::DrawHorizon(Painter& painter, const Rect& view) const {
  for (const Town::Band& band : town.horizon) {
    const Rect bounds = band.sprite->Bounds();
    const float period = bounds.Size().x - 2 * Town::kTileBleed;
    // With a parallax of 1 the band is fixed to the town. With 0.25 it goes along with the view
    // for three quarters of the way: at a view starting at 1000, the shift is 750 before any
    // drift.
    const float shift = view.min.x * (1 - band.parallax) + band.drift * shownAt;
    // The last tile start at or before the view's left edge, so that no gap shows there. The loop
    // ends only with a period above zero.
    float left = shift + std::floor((view.min.x - shift) / period) * period;
    for (; left < view.max.x; left += period) DrawTile(painter, band, {left, band.y}, period);
  }
}

}  // namespace game
