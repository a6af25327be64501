#pragma once

#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class Particles;
class ProgressBar;
class ScrollView;
class Skeleton;
}  // namespace engine

namespace game {

class LastGiftSSP;
class SeasonPassItem;
class TextStyle;

/// The season pass: a month of tiers along a track, each with a free reward and one for holders of
/// the premium pass, that the points of won levels reach one after another, and a last gift beyond
/// them. It is made once for the map and only hidden when it closes, so it opens again at once.
class SeasonPassControl final : public PopupBase {
 public:
  /// The screen, once it has been made on this map.
  static inline Ref<SeasonPassControl> Instance;
  /// How wide a tier stands on the track.
  static constexpr float kTierWidth = 174;

  NamePopups GetNamePopup() const override { return NamePopups::SeasonPassControl; }
  int GetPriority() const override { return 4; }
  /// Refused while the purchase plays along the track.
  void Hide() override;

  /// The bar toward the next tier, its figures and its tier.
  void UpdateProgress();
  /// Shows or hides the effect that flies to the next tier, and the buy button.
  void ActiveEfIconLevelAndBtnActive(bool effect, bool buyButton);
  /// After the pass was bought: every premium lock springs open, one after another.
  void StartAnimPurchaseSSP();
  /// Brings the frontier tier into view.
  void ScrollItem();
  /// The badge with the next featured premium reward.
  void CaculaterItemSpecialReward();

  void Clickbtn1();  ///< How it works.
  void Clickbtn2();  ///< Buy the pass.
  void Clickbtn3();  ///< Where points come from.
  void Clickbtn10();
  void Clickbtn11();
  void ScrollItemSpecial();
  void HideWarning();
  /// Where a bubble about `anchor` stands, over the track rather than in it, which would cut it.
  Node& BubbleAt(const Node& anchor);

  const std::vector<Ref<SeasonPassItem>>& Tiers() const { return lstClone; }
  Ref<LastGiftSSP> LastGift() const { return CloneLastGift; }
  bool PlayingPurchaseSSP = false;
  bool ProgressUnlock = false;
  bool DoneAnimLock = false;

  // What the tutorial points at: a free reward, a locked one, and the help button.
  Bound<Node> freeSSP{this, "freeSSP"}, lockSSP{this, "lockSSP"};
  Bound<Node> btnQuestsionB1{this, "btnQuestsionB1"};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void CreateTiers();
  void SetActiveFlagX3();
  void CountDownTime();
  void CountTime();
  void SetActiveMap(bool active);
  void ScrollToTier(float tier, float seconds);
  /// Gold along the track up to the lock.
  void UpdateTrack(float seconds);
  void ShowPanel(Node& panel);
  Routine AnimEffectUnlockLevel();
  Routine AnimunLock();
  Routine AnimLock();
  Routine PlayPurchase();
  Routine AwaitPurchaseShown();
  Ref<SeasonPassItem> Cell(int id) const;

  Bound<ScrollView> ViewPort{this, "ViewPort"};
  Bound<Node> Content{this, "Content"};
  Bound<Node> trackFill{this, "trackFill"};
  Bound<ProgressBar> imgFillProgress{this, "imgFillProgress"};
  Bound<TextStyle> txtProgress{this, "txtProgress"}, txtLevel{this, "txtLevel"};
  Bound<TextStyle> txtCountdown{this, "txtCountdown"};
  Bound<Node> FlagX3{this, "FlagX3"};
  Bound<Node> TutSeasonpoint{this, "TutSeasonpoint"}, IAPSeasonPass{this, "IAPSeasonPass"};
  Bound<Node> HowDoesItWork{this, "HowDoesItWork"};
  Bound<Node> btn2{this, "btn2"}, imgActive{this, "imgActive"};
  Bound<Particles> effecticonlevel{this, "effecticonlevel"};
  Bound<Node> EffectFlyLevel{this, "EffectFlyLevel"};
  Bound<Node> Unlockpp{this, "Unlockpp"}, groupLightUnlock{this, "groupLightUnlock"};
  Bound<Skeleton> AnimUnlock{this, "AnimUnlock"};
  Bound<TextStyle> txtLevelSpcialReward{this, "txtLevelSpcialReward"};
  Bound<Image> imgRewardSpecial{this, "imgRewardSpecial"};
  Bound<Node> btnSpecialReward{this, "btnSpecialReward"};

  Handler on1{this, "Clickbtn1", &SeasonPassControl::Clickbtn1};
  Handler on2{this, "Clickbtn2", &SeasonPassControl::Clickbtn2};
  Handler on3{this, "Clickbtn3", &SeasonPassControl::Clickbtn3};
  Handler on10{this, "Clickbtn10", &SeasonPassControl::Clickbtn10};
  Handler on11{this, "Clickbtn11", &SeasonPassControl::Clickbtn11};
  Handler onSpecial{this, "ScrollItemSpecial", &SeasonPassControl::ScrollItemSpecial};
  Handler onHideWarning{this, "HideWarning", &SeasonPassControl::HideWarning};
  Handler onCloseHelp{this, "CloseHelp", [this] {
                        AudioManage::PlayButtonClose();
                        HowDoesItWork->SetActive(false);
                      }};

  std::vector<Ref<SeasonPassItem>> lstClone;
  Ref<LastGiftSSP> CloneLastGift;
  Ref<SeasonPassItem> CurrentItemSpecial;
  Ref<Node> mapPicture;
  Vec2 PosStartEffectFly{0};
  bool purchaseAwaited = false;
  int shownSpecial = -1;  ///< The tier whose premium reward the badge pictures.
};

/// The panel that tells where season points come from.
class TutSeasonpoint final : public Component {
 private:
  void Hide();

  Handler onHide{this, "Hide", &TutSeasonpoint::Hide};
};

}  // namespace game
