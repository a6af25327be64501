#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// The world chooser.
class WorldMap final : public PopupBase {
 public:
  static inline Ref<WorldMap> Instance;

  void SetLockDownLoad(bool locked);
  /// Makes the next world's button offer the download.
  void SetTextDownload();
};

}  // namespace game
