#pragma once

#include "engine/tween/Tween.h"
#include "game/core/CoreSignals.h"
#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace game {

class TextStyle;

/// The pulse of the day that is waiting to be claimed.
class TodayAnimation final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;

  TweenHandle tween;
};

/// A bubble that slides in, nods and slides out again, over and over.
class AnimationDailyBonus final : public Component {
 public:
  void hideBubble();

 private:
  void OnEnabled() override { StartRoutine(Loop()); }
  Routine Loop();
};

/// The older seven-day bonus: one panel of the days' coins and gems, paid once or doubled for a
/// video, beside a sale pack of the store. Its template fixes its day, and it pays that day's
/// amount once a local day, by whichever of its claims the player takes first.
class DailyBonus final : public Component, public BonusPanel {
 public:
  /// The enabled panel.
  static inline Ref<DailyBonus> Instance;

  /// The sale label's percentage of two store prices: a ÷ b × 100 rounded up to a multiple of 5.
  /// None where b has no price, which would make no sense.
  static std::optional<int> SaleLabel(float a, float b);
  /// Whether the panel has paid a day today.
  static bool PaidToday();
  /// Whether a new player is shown the days' amounts yet.
  static bool ShowsAmounts();
  /// What it shows for its day, and pays; none when it shows no amount.
  std::optional<Reward> DayReward() const;
  bool CanClaim() const;

  void RefreshData();
  void ShowDaily();
  void Claim();
  void ShowReward();
  void showVideoX2();
  void Close();
  void CloseX2();

  void Describe(Attributes& attributes) override { attributes.Add("day", CurDay); }

  int CurDay = 1;
  bool collect = false;  ///< A claim from the side menu is under way.
  bool IsCollecting() const override { return collect; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;

  void SetDataSale();
  void SetText();
  void ShowSample();
  void ShowClaims();
  void ShowAmount(int per);
  void MarkClaimed();
  void StartClaim(int per);
  Routine Hiden();
  void ShowRewardX2();
  void Collect(int per);
  int Coin() const;
  int Gem() const;

  BoundList<engine::Image> LstIcon{this, "LstIcon"};
  BoundList<Node> LstToday{this, "LstToday"};
  BoundList<Node> lstReward{this, "lstReward"};
  BoundList<Node> LstBtn{this, "LstBtn"};
  BoundList<Node> ListBg{this, "ListBg"};
  BoundList<TextStyle> LstTxtReward{this, "LstTxtReward"};
  BoundList<TextStyle> listoday{this, "listoday"};
  Bound<Node> btnOK{this, "btnOK"};
  Bound<Node> _btnClaimX2{this, "_btnClaimX2"};
  Bound<Node> DailyGroup{this, "DailyGroup"};
  Bound<Node> groupCoin{this, "groupCoin"}, groupGem{this, "groupGem"};
  Bound<Node> groupReward{this, "groupReward"};
  Bound<TextStyle> coinNum{this, "coinNum"}, gemNum{this, "gemNum"};
  Bound<TextStyle> txtPrice{this, "txtPrice"}, txtPriceSale{this, "txtPriceSale"};
  Bound<TextStyle> txtSale{this, "txtSale"};
  Bound<Node> btnBuy{this, "btnBuy"};
  Bound<Node> imgSale{this, "imgSale"}, imgNoSale{this, "imgNoSale"};
  Bound<engine::ScrollView> _scroll{this, "_scroll"};
  Handler onClaim{this, "ClaimDay", &DailyBonus::Claim};
  Handler onShowReward{this, "ShowReward", &DailyBonus::ShowReward};
  Handler onVideo{this, "ShowVideoX2", &DailyBonus::showVideoX2};
  Handler onClose{this, "Collect", &DailyBonus::Close};
  Handler onCloseX2{this, "CollectX2", &DailyBonus::CloseX2};
  Handler onSample{this, "ShowSample", &DailyBonus::ShowSample};

  bool isClaiming = false;  ///< A claim has paid; the rest is its show.
  bool isDoubled = false;   ///< A video has doubled the amount, which is waiting to be taken.
};

}  // namespace game
