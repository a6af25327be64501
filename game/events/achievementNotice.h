#pragma once

#include <string>

#include "game/core/setting/Screens.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Announces, on the map, the achievement tiers reached since the last announcement. A tap opens
/// the awards; otherwise it goes after a few seconds.
class achievementNotice final : public PopupBase {
 public:
  // Kept with what the screens leave for one another, so that the popups that make way for the
  // notice need not include it.
  static inline bool& Showing = GameSetting::achievementNoticeShows;
  /// Despite its name: which popup made way for the notice.
  static inline int& count = GameSetting::madeWayForAchievementNotice;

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
