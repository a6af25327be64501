#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Lists the active nodes from back to front, for drawing and for finding what a finger is on.
class SceneWalk {
 public:
  struct Entry {
    Node* node;
    Affine toScreen;
    Rect clip;  ///< In window pixels.
    float opacity;
    bool takesInput;
    Layer layer;
    int order;
    int sequence;
  };

  enum class Filter { Drawn, All };

  /// Valid until the tree changes.
  const std::vector<Entry>& Run(Filter filter);
  static const std::vector<Graphic*>& GraphicsOf(const Node& node) { return node.graphics; }

 private:
  void Visit(Node& node, const Entry& above);

  std::vector<Entry> entries;
  Filter filter = Filter::All;
};

}  // namespace engine
