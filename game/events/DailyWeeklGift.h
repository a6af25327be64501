#pragma once

#include "engine/time/DateTime.h"
#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace engine {
class Button;
}

namespace game {

class TextStyle;

enum class TypeGift { Daily, Weekly };

/// A gift card of the shop: free for a video once a period, which starts with that video, and
/// for gems as often as the player likes in between. Each opening draws one of its table's rows.
class DailyWeeklGift final : public Component {
 public:
  /// What the card's countdown reads with this much of the period left.
  static std::string CountdownText(TypeGift type, engine::TimeSpan left);

  void Describe(Attributes& attributes) override;

  TypeGift type = TypeGift::Daily;
  bool weekly = false;  ///< How the template sets `type`.

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void OnSetUIWatchAdsToFree();
  void OnSetUIPrice();
  void ShowInfo();
  void CountTime();
  void WatchAds();
  void BuyGift();
  void RewardAds();
  void AfterReveal();

  const char* Key() const;
  int Price() const;
  int PeriodMinutes() const;

  Bound<engine::Button> btnBuy{this, "btnBuy"};
  Bound<engine::Button> infoBtn{this, "infoBtn"};
  Bound<TextStyle> Content{this, "Content"};
  Bound<TextStyle> txtPrice{this, "txtPrice"};
  Bound<Node> objTextFree{this, "objTextFree"};
  Bound<Node> objPrice{this, "objPrice"};
  RewardList RewardsAds;
  bool free = true;
};

}  // namespace game
