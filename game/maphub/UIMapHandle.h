#pragma once

#include "game/core/Engine.h"

namespace game {

/// The hub of the map scene.
class UIMapHandle final : public Component {
 public:
  static inline Ref<UIMapHandle> Instance;

  void ShowPopupFB();
  /// Makes that world the current one, before its map is loaded.
  void LoadingMap(int idWorld);
  void OnInitUINoInternet(bool isFPE);
  /// Opens an achievement notice that is waiting.
  void CheckShowAchievement();
};

}  // namespace game
