#pragma once

#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

class InfoUpgrade;
class ItemUpgradeBase;
class ManageItemUpgrade;

/// The upgrade screen of the current restaurant. Open it with `UIController::OnShowUpgradeRes`.
class PopupUpgrade final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<PopupUpgrade> Instance;
  /// It was opened from the map's own icon, so closing it brings no level screen back.
  static inline bool& InitFromIconMap = RunValue(false);

  NamePopups GetNamePopup() const override { return NamePopups::Upgrade; }

  void ClickTabCook() { ShowTab(true); }
  void ClickTabCarrot() { ShowTab(false); }
  /// Hands control back to the screen that opened it.
  void OnClickCloseButton();
  /// A level of that item has been bought.
  void UpdateItem(int IDItem) { StartRoutine(PlayRecommend(IDItem)); }
  /// The marked card of the shown tab. It may be locked or full: ask `Offer().CanBuy()`.
  Ref<ItemUpgradeBase> RecommendedItem() const;

  Bound<InfoUpgrade> Info{this, "Info"};
  Bound<Button> tabCook{this, "tabCook"};
  Bound<Button> tabCarrot{this, "tabCarrot"};  ///< The food tab.
  Bound<Button> btnClose{this, "btnClose"};
  bool isTabCook = true;
  int index = 0;  ///< Of the marked card, in the shown tab's list.

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  void CheckshowTab();
  void ShowTab(bool isCook);
  void DressTab(Button& tab, bool isChosen);
  void CheckRecomend();
  Routine OfferTutorial();
  Routine PlayRecommend(int IDItem);
  void OnClickCloseInfo();
  void HidePopup();
  void ShowSample();

  Bound<ManageItemUpgrade> items{this, "BGItem"};
  Bound<AudioSource> AudioUpgrade{this, "AudioUpgrade"};
  Bound<Node> blocker{this, "blocker"};
  Handler onCook{this, "ClickTabCook", &PopupUpgrade::ClickTabCook};
  Handler onCarrot{this, "ClickTabCarrot", &PopupUpgrade::ClickTabCarrot};
  Handler onClose{this, "OnClickCloseButton", &PopupUpgrade::OnClickCloseButton};
  Handler onCloseInfo{this, "OnClickCloseInfo", &PopupUpgrade::OnClickCloseInfo};
  Handler onSample{this, "ShowSample", &PopupUpgrade::ShowSample};

  RoutineHandle tutorial;
};

}  // namespace game
