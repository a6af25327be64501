#pragma once

#include "game/startup/offline/NoInternetNotice.h"

namespace game {

/// Says that a download needs the network, and retries it when closed.
class UINoInternetHandle final : public NoInternetNotice {
 public:
  static constexpr std::string_view kTemplate = "Prefab/UINoInternetDownload";
  static inline Ref<UINoInternetHandle> Instance;

  /// After a moment, or `seconds` if longer: retries if online, else opens this popup. Does
  /// neither if it is open already.
  static Routine RetryOrAsk(Action retry, float seconds = 0);

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnClickCloseButton() override;
};

}  // namespace game
