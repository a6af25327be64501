#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Painter.h"
#include "game/core/Engine.h"

namespace game {

/// The restaurant or landmark that a district is built around.
struct SitePlan {
  int restaurant = 0;  ///< 0 for a landmark.
  std::string name;    ///< A term.
  std::string picture;
  std::string turning;  ///< Sails or a wheel, if it has any, and where they turn.
  Vec2 hub{0};
  Vec2 at{0};
};

/// A world's scenery, laid out from its file in content/towns. X counts from the town's left end
/// and y from the middle of the screen.
struct Town {
  enum class Motion { Still, Sway, Bob, Sail, Spin, Fly, Glint };
  /// Back to front. The horizon is drawn over the ground and behind all that stands on it.
  enum class Stratum { Ground, Surface, Litter, Road, Standing, Air };

  /// One quad. `at` is where it stands, and what it moves about.
  struct Piece {
    SpritePtr sprite;  ///< None for plain colour.
    std::array<Painter::Corner, 4> corners;
    Vec2 at{0};
    Stratum stratum = Stratum::Ground;
    Motion motion = Motion::Still;
    int order = 0;
    /// A picture over its shown part, whose corners these are, and drawn over its strips if it has
    /// any, rather than a stretch of a tile or plain colour.
    bool isWhole = false;
  };

  /// A picture that repeats along the horizon.
  struct Band {
    SpritePtr sprite;
    float y = 0;
    float parallax = 1;  ///< How much of the scrolling it follows.
    float drift = 0;     ///< Units a second.
  };

  /// Ten levels, behind a gate.
  struct District {
    float left = 0;
    float right = 0;
    Vec2 gate{0};
    std::vector<Vec2> levels;
    SitePlan site;
  };

  /// Tiles are drawn this much longer than their period at either end, so that no seam shows.
  static constexpr float kTileBleed = 8;
  /// The part of a tile's picture that repeats.
  static Rect TileUv(const Sprite& tile);

  std::vector<Piece> pieces;  ///< From left to right.
  float reach = 0;            ///< No piece shows further than this from its `at`.
  std::vector<Band> horizon;
  std::vector<District> districts;
  Vec2 roadEnd{0};
  float width = 0;
};

/// Reads "towns/NAME.xml". The same file always gives the same town. Throws `ContentError`.
Town BuildTown(std::string_view name);

}  // namespace game
