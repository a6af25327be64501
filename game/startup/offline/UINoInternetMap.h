#pragma once

#include "game/startup/offline/NoInternetNotice.h"

namespace game {

/// Says that the second world cannot be reached, and leaves for it when closed while online.
class UINoInternetMap final : public NoInternetNotice {
 public:
  static inline Ref<UINoInternetMap> Instance;

 private:
  void OnEnabled() override { Instance = this; }
  void OnClickCloseButton() override;
};

}  // namespace game
