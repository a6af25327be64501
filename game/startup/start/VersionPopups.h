#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Announces a newer version of the game.
class CheckNewVersion final : public Component {
 public:
  /// "YES" leaves no way past the popup.
  void ShowInfo(std::string_view force);

 private:
  void OnClick();
  void ClickLater();

  Bound<Node> btnLater{this, "btnLater"};
  Handler onClick{this, "OnClick", &CheckNewVersion::OnClick};
  Handler onLater{this, "ClickLater", &CheckNewVersion::ClickLater};
};

/// Tells, once, what an update has brought, and gives half an hour of infinite hearts.
class WhatNew final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::WhatNew; }
  void Hide() override;

 private:
  void OnCreated() override;
  void ClickbtnYes();

  Bound<TextStyle> txtContent{this, "txtContent"};
  Handler onYes{this, "ClickbtnYes", &WhatNew::ClickbtnYes};
  bool isclick = false;
};

/// Thanks the player for updating, with coins and with gems for each level reached.
class ThanksUpdate final : public PopupBase {
 private:
  void OnStarted() override;
  void RewardThanks();

  Bound<TextStyle> numberReward{this, "numberReward"};
  Bound<TextStyle> txtGemReward{this, "txtGemReward"};
  Handler onClaim{this, "RewardThanks", &ThanksUpdate::RewardThanks};
  int _gemReward = 0;
};

}  // namespace game
