#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

class MenuButton;
class NaviSlide;

/// The buttons around the map's edge. Each shows once its screen exists and its level is reached.
class ButtonMap final : public Component {
 public:
  static inline Ref<ButtonMap> Instance;

  /// False while it has made way for a popup.
  bool Showing() const;
  /// Shows the buttons that the player should have now, with their countdowns.
  void SetActiveButtons();

  void CheckShowNoticeDailyTask();
  void SetNumAchievement(bool show);
  /// The shop's "free gift" mark.
  void SetActiveBubleFree(bool show);

  void ClickBtnResort();
  /// The resort, or the chooser of resorts once there are two.
  void ClickResortOrChooser();
  void ClickbtnMission();
  void BackMap();
  void clickBtnSocial();
  /// The name of a new account, which a player replaces before meeting others.
  static bool HasGuestName();
  void ClickExChange();
  /// Claims the day of the daily bonus panel that is open, for a button outside the panel.
  void ClickClaimDaylyBonus();

  // What tutorials point at. Rewards without a counter fly to `btnMenu`.
  Bound<MenuButton> btnMenu{this, "btnMenu"};
  Bound<MenuButton> btnShop{this, "btnShop"};
  Bound<MenuButton> btnResort{this, "btnResort"};
  Bound<MenuButton> btnSocial{this, "btnSocial"};
  Bound<MenuButton> btnMission{this, "btnMission"};
  Bound<MenuButton> btnBackMap{this, "btnBackMap"};
  Bound<MenuButton> btnExChange{this, "btnExChange"};
  bool ShowLeaderBoard = false;  ///< The live event's button leads to its leaderboard.

 private:
  void OnCreated() override;
  void OnStarted() override;
  void ConnectButtons();
  void ConnectNotices();
  void OpenTray(bool open);
  std::vector<Ref<MenuButton>> TrayEntries() const;
  Ref<MenuButton> LoneTrayEntry() const;
  void FitMenuToTray();
  void ShowMenuNotice();
  void ShowSeasonPass();
  void ShowExchange();
  void CountDownGifts();
  void ClickBtnMail();
  void ShowSample();

  Bound<NaviSlide> slide{this, "slide"};
  Bound<Node> tray{this, "tray"};
  Bound<MenuButton> btnSetting{this, "btnSetting"};
  Bound<MenuButton> btnAchievement{this, "btnAchievement"};
  Bound<MenuButton> btnBackpack{this, "btnBackpack"};
  Bound<MenuButton> btnMail{this, "btnMail"};
  Bound<MenuButton> btnConnectFB{this, "btnConnectFB"};
  Bound<MenuButton> btnFPE{this, "btnFPE"};
  Bound<MenuButton> btnStarterKit{this, "btnStarterKit"};
  Bound<MenuButton> btnHelperPack{this, "btnHelperPack"};
  Bound<MenuButton> btnSSP{this, "btnSSP"};
  Bound<MenuButton> btnDailyTask{this, "btnDailyTask"};
  Bound<MenuButton> btnSpin{this, "btnSpin"};
  Bound<MenuButton> btnCupcake{this, "btnCupcake"};
  Handler onSample{this, "ShowSample", &ButtonMap::ShowSample};
  Handler onClaimDailyBonus{this, "ClickClaimDaylyBonus", &ButtonMap::ClickClaimDaylyBonus};
  bool isLeaving = false;
};

}  // namespace game
