#pragma once

#include "game/core/Engine.h"

namespace game {

/// The restaurants on the level map.
class ObjectMap final : public Component {
 public:
  static inline Ref<ObjectMap> Instance;

  /// Refreshes the hand that points to the next world.
  void SetActiveAnimhandNewWord();
  void ResetClickNextWorld();

  MaybeBound<Node> animHandNewWord{this, "animHandNewWord"};
  /// Of restaurants 5 to 7.
  BoundList<Node> lstDownloadBtn{this, "lstDownloadBtn"};
};

}  // namespace game
