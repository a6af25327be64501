#pragma once

#include "game/core/Engine.h"

namespace game {

/// The cover behind which a scene loads.
class LoadingController final : public Component {
 public:
  static inline Ref<LoadingController> Instance;

  /// Whether it is free to start a load.
  bool CheckLoading() const;
  void Download(int idScene);
};

}  // namespace game
