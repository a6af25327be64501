#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class HeartSlot;

/// The balances, shown over popups that spend or give them. Show requests nest: each popup makes
/// one through `UIController::InitMiniTopbar`, and ends it with `onHide`.
class MiniTopbar final : public PopupBase {
 public:
  static inline Ref<MiniTopbar> Instance;

  /// There is no slot for boosts, so `showBoost` changes nothing.
  void onShow(bool showCoin, bool showGem, bool showBoost, bool showHeart);
  /// For a popup that took the bar away over a screen that had it: its slots come back together,
  /// as they were a moment before, not one after another as for a screen that opens.
  void GiveBack(bool showCoin, bool showGem, bool showBoost, bool showHeart);
  /// If that was the last request, `ShowTopbarMap` brings the map's own bars back.
  void onHide(bool ShowTopbarMap);
  void Hide() override { onHide(true); }
  /// A level keeps its own top bar in view, so a popup that leaves room under that bar has the
  /// balances shown there instead of over it, until the bar is next hidden. Elsewhere it does
  /// nothing.
  void SitUnderLevelBar();
  NamePopups GetNamePopup() const override { return NamePopups::MiniTopbar; }

  /// Counts each label from what it shows to its balance.
  void UpdateTopbar() { ResetTopbar(true); }
  void ResetTopbar(bool playAnim);
  /// For showing the balances as they were before a reward that is about to land.
  void SetCurrentCoinGemBoost(int numCoin, int numGem, int numBoost, int numHeart);
  void updateHeart();

  // Where reward flights end.
  Bound<Node> objCoin{this, "objCoin"};
  Bound<Node> objGem{this, "objGem"};
  Bound<Node> objHeart{this, "objHeart"};
  Bound<Image> imgCoin{this, "imgCoin"};
  Bound<Image> imgGem{this, "imgGem"};
  Bound<Image> imgHeart{this, "imgHeart"};
  Bound<Node> imgBoost{this, "imgBoost"};

  bool show = false;  ///< It is in view.
  bool showingCoin = false;
  bool showingGem = false;
  bool showingHeart = false;

 private:
  struct Request {
    bool coin;
    bool gem;
    bool heart;
  };

  void OnCreated() override;
  void OnDisabled() override;
  void ShowFor(Request request, bool together);
  void ShowSlots(Request request);
  void ShowBalance(Label& label, int balance, bool count);
  Routine AnimWhenShowShop();
  Routine PopTogether();

  Bound<Label> txtCoin{this, "txtCoin"};
  Bound<Label> txtGem{this, "txtGem"};
  Bound<HeartSlot> hearts{this, "hearts"};
  Handler onSample{this, "ShowSample", [this] { onShow(true, true, false, true); }};
  std::vector<Request> requests;
  RoutineHandle popUp;
  TweenHandle slide;
};

}  // namespace game
