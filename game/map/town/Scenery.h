#pragma once

#include "engine/ui/Graphic.h"
#include "game/map/town/Town.h"

namespace game {

/// Draws the part of a town that is on screen, and nothing else. Its motions are functions of the
/// time, so what is out of view costs nothing to keep moving.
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

  void LateUpdate() override { UpdateCulling(); }
  Rect View() const;
  void DrawHorizon(Painter& painter, const Rect& view) const;

  Town town;
  std::vector<Culled> culled;
  std::vector<const Town::Piece*> inView;  ///< Kept so that no frame allocates.
};

}  // namespace game
