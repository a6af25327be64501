#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// One day of the login calendar.
class ItemDailyBonus final : public Component {
 public:
  void SetUINormal();
  void SetUIToday();
  void SetUIClaimed();
  /// The day's one reward; the seventh shows all of its own in the template.
  Reward DayReward() const;

  void Describe(Attributes& attributes) override { attributes.Add("day", id); }

  int id = 1;  ///< Its day, 1 to 7.
  Bound<Image> imgReward{this, "imgReward"};
  Bound<Node> flyer{this, "flyer"};  ///< What flies to the counter when the day is claimed.

 private:
  void OnCreated() override;
  void SetTypeReward(bool runAnim);
  Routine AnimIcon(Ref<Node> icon);
  Routine AnimTextReward();

  Bound<Image> imgBg{this, "imgBg"};
  Bound<Node> imgCheck{this, "imgCheck"};
  Bound<TextStyle> txtDay{this, "txtDay"};
  MaybeBound<TextStyle> txtReward{this, "txtReward"};
  BoundList<TextStyle> prize{this, "prize"};  ///< The seventh day's coins, gems and minutes.
  Bound<Node> objToday{this, "objToday"};
  Bound<Node> imgLight{this, "imgLight"};
  TweenHandle pulse;
  bool completeIcon = false;
};

/// The login calendar: one reward a calendar day, a day further for each day in a row, back to the
/// first after the seventh or after a day missed. The map opens it on the first visit of a day.
class DailyBonusController final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<DailyBonusController> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::DailyBonus; }
  int GetPriority() const override { return 2; }

  /// Calendar days since the last claim; 0 without one.
  static int CheckTimeLogin();
  /// The day that the calendar offers when it next opens.
  static int DayToOffer();

  void OnclickBtnClaim();
  void OnclickBtnClose();
  void Close();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  Routine IEHIDE(float seconds);

  BoundList<ItemDailyBonus> itemDailyBonus{this, "itemDailyBonus"};
  Bound<Node> btnClaim{this, "btnClaim"};
  Handler onClaim{this, "Claim", &DailyBonusController::OnclickBtnClaim};
  Handler onClose{this, "CloseCalendar", &DailyBonusController::OnclickBtnClose};
  int idToday = 1;
  bool closing = false;
};

}  // namespace game
