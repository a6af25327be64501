#pragma once

#include <memory>
#include <vector>
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A still picture of something that is about to go, fading where it stood. It lets a window close
/// at once for the game, and gently for the eye.
class Afterimage final : public Graphic {
 public:
  /// Pictures `part` of `whole`, on a node that takes the place of `whole` in the tree and has the
  /// pivot of `part`. That node destroys itself when it has faded.
  static Node& Leave(const Node& part, const Node& whole, float realSeconds);
  /// The same picture, held until its node is destroyed: it stands in for something that is put
  /// to sleep while it lies under a screen, and costs nothing to update meanwhile.
  static Node& Stand(const Node& part, const Node& whole);

  void Draw(Painter& painter) override;

 private:
  struct Piece {
    Texture* texture;
    std::weak_ptr<const void> textureLife;
    Blend blend;
    std::vector<std::array<Painter::Corner, 4>> quads;
  };

  void Capture(const Node& part);

  std::vector<Piece> pieces;
};

}  // namespace engine
