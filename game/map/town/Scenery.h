#pragma once

#include "engine/ui/Graphic.h"
#include "game/map/town/Town.h"

namespace game {

/// Draws the part of a town that is on screen, and nothing else. Its motions are functions of its
/// own clock, so what is out of view costs nothing to keep moving. The clock stands still under a
/// popup, where the town is held still as it was: run on, its clouds would have sailed hundreds of
/// pixels on by the time the popup closed, and leapt there.
class Scenery final : public Graphic {
 public:
  const Town& Load(std::string_view name);
  /// Takes a node below this one, to be active only while that span of the town is near the screen.
  void Cull(Node& node, float left, float right) { culled.push_back({&node, left, right}); }
  void UpdateCulling();

  void Draw(Painter& painter) override;

 private:
  struct Culled {
    Ref<Node> node;
    float left, right;
  };

  void LateUpdate() override;
  Rect View() const;
  void DrawHorizon(Painter& painter, const Rect& view) const;

  Town town;
  std::vector<Culled> culled;
  std::vector<const Town::Piece*> inView;  ///< Kept so that no frame allocates.
  float clock = 0;                         ///< Game seconds, but for those under a popup.
  float shownAt = 0;                       ///< The clock of the last frame drawn as it was.
};

}  // namespace game
