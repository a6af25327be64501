#pragma once

#include "game/ui/popup/UIPopup.h"

namespace engine {
class Button;
}

namespace game {

class TextStyle;

/// A panel that plays a video, or counts down to the day's end once the map's videos are used up.
/// It pays nothing itself.
class WatchAd final : public UIPopup {
 public:
  static inline Ref<WatchAd> intance;

  void ResetWatch();
  void ShowVideoAd() { ShowPopup(); }
  void HideVideoAd();

 private:
  void OnEnabled() override;
  Routine CountTimeWatch();
  void WatchVideo();

  Bound<Button> btnWatch{this, "btnWatch"};
  Bound<TextStyle> TimeWatchAds{this, "btnWatch"};
  Handler onWatch{this, "WatchVideo", &WatchAd::WatchVideo};
  Handler onClosed{this, "Closed", &WatchAd::HideVideoAd};
  RoutineHandle _countTimeWatch;
};

}  // namespace game
