#pragma once

#include "game/core/CoreSignals.h"
#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
}

namespace game {

class BoostRow;
class StageCard;

/// Presents the selected stage on the map, and starts it. The map keeps one inactive copy of
/// "Prefabs/LevelScreen": call `SelectStage`, then `UIController::InitLevelScreen`.
class LevelScreen : public PopupBase, public LevelScreenOpen {
 public:
  /// Absent unless it is open on the map.
  static inline Ref<LevelScreen> instance;
  /// Whether it stepped aside for the login popup, which brings it back as it closes.
  static inline bool& isAwayAtLogin = RunValue(false);

  NamePopups GetNamePopup() const override { return NamePopups::LevelScreen; }
  int GetPriority() const override { return 10; }
  void Show() override;
  /// It is kept for the next opening.
  void Hide() override;
  /// Shows the boosts as they are owned now, with none chosen.
  void ShowContent() override;
  /// The Play button.
  virtual void ClickButton();
  virtual void clickButtonClose();
  /// Hides it, and lets the map mark its current level again.
  void Closed();
  /// A tap on the slot of boost 1, 3, 6 or 11.
  void UsingBosster(int number);

  // What tutorials point at.
  Bound<Button> btnPlay{this, "btnPlay"};
  Bound<Button> btnUpgrade{this, "btnUpgrade"};
  Bound<BoostRow> boosts{this, "boosts"};

 protected:
  virtual void OnOpenScreen();
  virtual void OnInitUpgrade();
  /// The tapped boost is one of which the player has none.
  virtual void BuyBoost();
  void OnCreated() override;

  Bound<StageCard> card{this, "card"};

 private:
  void OnEnabled() override { OnOpenScreen(); }
  void OnDisabled() override;
  void playgamelv();
  void ClickFindKey();
  void OnclickBtnTutBonusLevel();
  /// Offers the social network's login, once until its popup closes again.
  void ConnectFB();

  MaybeBound<Node> btnFindKey{this, "btnFindKey"};
  MaybeBound<Node> itTime{this, "itTime"};  ///< Says that the stage calls for upgrades.
  MaybeBound<Node> btnConnectFB{this, "btnConnectFB"};
  Handler onPlay{this, "ClickButton", &LevelScreen::ClickButton};
  Handler onClose{this, "clickButtonClose", &LevelScreen::clickButtonClose};
  Handler onUpgrade{this, "OnInitUpgrade", &LevelScreen::OnInitUpgrade};
  Handler onBoost{this, "OnclickBoost", &LevelScreen::UsingBosster};
  Handler onFindKey{this, "ClickFindKey", &LevelScreen::ClickFindKey};
  Handler onBonusHelp{this, "OnclickBtnTutBonusLevel", &LevelScreen::OnclickBtnTutBonusLevel};
  Handler onConnect{this, "ConnectFB", &LevelScreen::ConnectFB};

  bool onClickPlay = false;
};

}  // namespace game
