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
  const float t = now + piece.at.x * 0.37f + piece.at.y * 0.11f;
  const auto wave = [t](float period) { return std::sin(2 * kPi * t / period); };
  const auto heading = [t](float period) { return std::cos(2 * kPi * t / period); };
  using enum Town::Motion;
  switch (piece.motion) {
    case Sway:
      return {.y = {0.025f * wave(3.6f), 1}};
    case Bob:
      return Affine::Of({0, 3 * wave(2.8f)}, 2 * wave(3.7f), Vec2{1});
    case Sail:
      return Affine::Of({50 * wave(26), 2 * wave(2.8f)}, 2 * wave(3.7f),
                        {std::clamp(heading(26) * 12, -1.0f, 1.0f), 1});
    case Spin:
      return Affine::Of(Vec2{0}, -40 * t, Vec2{1});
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

void DrawPiece(Painter& painter, const Town::Piece& piece, float now) {
  Texture& texture = piece.sprite ? *piece.sprite->texture : Texture::White();
  if (piece.motion == Town::Motion::Still) return painter.Quad(texture, piece.corners);
  const Affine pose = PoseOf(piece, now);
  auto corners = piece.corners;
  for (Painter::Corner& corner : corners) {
    corner.position = piece.at + pose * (corner.position - piece.at);
  }
  painter.Quad(texture, corners);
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
  const auto first = std::ranges::lower_bound(town.pieces, view.min.x - town.reach, {}, x);
  const auto last = std::ranges::upper_bound(town.pieces, view.max.x + town.reach, {}, x);
  inView.clear();
  for (auto piece = first; piece != last; ++piece) inView.push_back(&*piece);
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
    const float shift = view.min.x * (1 - band.parallax) + band.drift * shownAt;
    float left = shift + std::floor((view.min.x - shift) / period) * period;
    // Only the rows that are not clear: the hills and the clouds have a sky over them.
    const Rect shown = band.sprite->shown;
    const Rect uv = Town::TileUv(*band.sprite);
    const Rect rows{uv.At({0, shown.min.y}), uv.At({1, shown.max.y})};
    const float top = band.y + Lerp(bounds.max.y, bounds.min.y, shown.min.y);
    const float bottom = band.y + Lerp(bounds.max.y, bounds.min.y, shown.max.y);
    for (; left < view.max.x; left += period) {
      painter.Draw(*band.sprite->texture, {{left, bottom}, {left + period, top}}, rows, kWhite);
    }
  }
}

}  // namespace game
