#pragma once

#include "engine/ui/ScrollView.h"
#include "game/core/Engine.h"

namespace game {

/// A scroll view with handles that keep their size however long the content is. Each runs along
/// its parent, which is its track.
class FixScrollbar final : public ScrollView {
 private:
  void LateUpdate() override;

  MaybeBound<Node> verticalHandle{this, "verticalHandle"};
  MaybeBound<Node> horizontalHandle{this, "horizontalHandle"};
};

}  // namespace game
