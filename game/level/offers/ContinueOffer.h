#pragma once

#include "game/data/GrantReward.h"
#include "game/data/tables/SettingRows.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
}

namespace game {

class TextStyle;

/// Offers to save a level that is about to be lost: with a boost that the player owns, with gems,
/// or with a video. The level is already standing still when it opens.
class ContinueOffer : public PopupBase {
 public:
  /// The offer that is waiting for an answer, of whichever kind.
  static inline Ref<ContinueOffer> Instance;

  /// Spends one of the owned boosts and goes on.
  void OnClickUseBoostItem();
  /// Loses the level, without asking again.
  void GiveUp();
  void Hide() override;

  Bound<Button> btnOK{this, "btnOK"};  ///< Uses an owned boost.

 protected:
  /// What tells one offer from another.
  struct Terms {
    REWARD_TYPE boost;
    bool& isWaiting;
    int& usesInLevel;
    VideoPlace videos;
    std::string_view videoCounter;  ///< The preference that counts today's videos.
    std::string_view adPlace;
    RewardReason purchase;
    bool suggestsFullPrice;  ///< To a player short of gems, rather than what is missing.
    bool logsAppEvent;
  };

  explicit ContinueOffer(Terms terms) : terms{std::move(terms)} {}

  /// Gives what was offered and sets the level going.
  virtual void Resume() = 0;
  virtual int LoseType() const { return 1; }
  int Owned() const;
  void OnEnabled() override;

 private:
  int Number() const { return static_cast<int>(terms.boost); }
  bool HasFreeVideo() const;
  void onClickBuy1Button();
  void WatchAds();
  void OnUseBoost();
  void Quit();

  Bound<Node> btnBuy1{this, "btnBuy1"};
  Bound<Node> btnWatch{this, "btnWatch"};
  Bound<TextStyle> txtPrice1{this, "txtPrice1"};
  Bound<Node> objQuantity{this, "objQuantity"};
  Bound<TextStyle> txtQuanity{this, "objQuantity"};
  Handler onUse{this, "OnClickUseBoostItem", &ContinueOffer::OnClickUseBoostItem};
  Handler onBuy{this, "onClickBuy1Button", &ContinueOffer::onClickBuy1Button};
  Handler onWatch{this, "WatchAds", &ContinueOffer::WatchAds};
  Handler onQuit{this, "Quit", &ContinueOffer::Quit};

  const Terms terms;
};

/// Three more customers, for a level that ran out of them short of its goal.
class NeedBuyCus final : public ContinueOffer {
 public:
  NeedBuyCus();

 private:
  void Resume() override;
};

/// Thirty more seconds, for a timed one.
class NeedBuyTimes final : public ContinueOffer {
 public:
  NeedBuyTimes();

 private:
  void Resume() override;
};

}  // namespace game
