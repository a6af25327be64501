#pragma once

#include "engine/base/PerRun.h"
#include "game/core/Engine.h"

namespace game {

/// The map that a loading cover leaves. The map's hub implements it and sets itself with
/// `{this, Lifetime()}`, so that the covers need not know it; it is empty in any other scene.
class CoveredMap {
 public:
  static Ref<CoveredMap>& Current() { return PerRun<Ref<CoveredMap>>(); }

  /// Makes that world the current one, before its map is loaded.
  virtual void LoadingMap(int IDMap) = 0;

 protected:
  ~CoveredMap() = default;
};

}  // namespace game
