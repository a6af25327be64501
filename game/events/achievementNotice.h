#pragma once

#include <string>

#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Announces, on the map, the achievement tiers reached since the last announcement. A tap opens
/// the awards; otherwise it goes after a few seconds.
class achievementNotice final : public PopupBase {
 public:
  static constexpr int kAfterCustomerAds = 3;
  /// The notice is on screen; offers that would cover it make way.
  static inline bool& Showing = RunValue(false);
  /// Despite its name: which popup made way for the notice.
  static inline int& count = RunValue(0);

  NamePopups GetNamePopup() const override { return NamePopups::AchievementNotice; }
  int GetPriority() const override { return 2; }
  void Hide() override;
  void ClickButton();

  /// Records every tier reached but not yet announced, and gives the text of the last of them:
  /// the highest new tier of the highest achievement that has one. Empty if nothing is new.
  static std::string ComposeAnnouncement();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  Bound<TextStyle> txtConten{this, "txtConten"};
  Handler onClick{this, "ClickButton", &achievementNotice::ClickButton};
  Handler onSample{this, "ShowSample", [this] { ShowSample(); }};
  void ShowSample();
};

}  // namespace game
