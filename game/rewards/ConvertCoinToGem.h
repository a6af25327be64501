#pragma once

#include <optional>

#include "game/ui/popup/Opening.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
}

namespace game {

/// A screen whose purchase lacks coins, which the converter finishes for it.
class CoinShortfall {
 public:
  /// The gems that the purchase costs besides its coins.
  virtual int GemsBesides() const { return 0; }
  /// Off while the converter's own dim covers the screen, and on again once it goes.
  virtual void SetUIBlur(bool /*open*/) {}
  /// The coins that the player has, and gems for the rest, are due: the purchase goes on.
  virtual void PayConverted(int coins, int gems) = 0;

 protected:
  ~CoinShortfall() = default;
};

/// Lets the player finish a purchase by paying the missing coins in gems, or earn some by video.
class ConvertCoinToGem final : public PopupBase, public OpensWith<int, int> {
 public:
  // The kinds of purchase.
  static constexpr int kUpgrade = 1, kSpin = 3;

  /// Absent unless it is showing.
  static inline Ref<ConvertCoinToGem> Instance;
  /// The open screen that a purchase of that kind comes from, set with `{this, Lifetime()}`.
  static Ref<CoinShortfall>& Asker(int kind);

  NamePopups GetNamePopup() const override { return NamePopups::ConvertCoinToGem; }
  /// `totalCoin` is the whole coin price of a purchase of kind `id`.
  void OnConvert(int totalCoin, int id);
  void Opened(int totalCoin, int id) override { OnConvert(totalCoin, id); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Pay();
  void OnHide();
  void CheckShowConvertAds();
  void WatchAds();
  Routine RewardAds();

  Bound<Node> imgBlack{this, "imgBlack"};
  Bound<Label> txtCoin{this, "txtCoin"};
  Bound<Label> txtGem{this, "txtGem"};
  Bound<Label> txtCoinReward{this, "txtCoinReward"};
  Bound<Node> objGems{this, "objGems"};
  Bound<Node> btnUpgrade{this, "btnUpgrade"};
  Bound<Node> btnWatchAds{this, "btnWatchAds"};
  Handler onPay{this, "Pay", &ConvertCoinToGem::Pay};
  Handler onClose{this, "OnHide", &ConvertCoinToGem::OnHide};
  Handler onWatch{this, "WatchAds", &ConvertCoinToGem::WatchAds};

  int kind = 0;
  int currentCoin = 0;     ///< The part of the price that is paid in coins.
  std::optional<int> Gem;  ///< None where the restaurant has no exchange rate.
};

}  // namespace game
