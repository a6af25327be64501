#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class RecyclingList;
}

namespace game {

class AchievementItem;

/// The awards: every achievement with its tier in progress, the claimable ones first.
class AchievementControl final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<AchievementControl> intance;

  NamePopups GetNamePopup() const override { return NamePopups::UIAchievement; }

  void ClosedPopup();
  void FixScrollView();
  /// Adds the claimable achievements to `numAchieisActive`, which is never reset.
  void CheckNumAchieCanClaim();
  /// Lists the achievements again in their new order, keeping the place in the list.
  void Resort();

  int numAchieisActive = 0;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Handler onClose{this, "ClosedPopup", &AchievementControl::ClosedPopup};
  bool closed = false;
};

/// Fills the list of awards as it scrolls.
class ScrollAchi final : public Component {
 public:
  static inline Ref<ScrollAchi> intance;

  Node* OnGetItemByIndex(int index);
  /// Null when that row is out of sight.
  AchievementItem* RowAt(int index) const;
  /// Sets the rows to the achievements as they stand, keeping the place in the list.
  void Refresh();

  int NumAchievement = 1;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine FillOnceListed();
  RecyclingList& scrollAchievement() const;
};

/// Dips an object of a popup and lets it grow back each time it shows: the first step runs in real
/// time, so that it plays under a paused game too.
class UIAchievement final : public Component {
 private:
  void OnEnabled() override;
  Routine Grow();
};

/// The button for the platform's own list of achievements. A desktop keeps them all in the game's
/// awards, so online it has nothing more to show.
class GGAchievement final : public Component {
 public:
  void Click();

 private:
  Handler onClick{this, "Click", &GGAchievement::Click};
};

}  // namespace game
