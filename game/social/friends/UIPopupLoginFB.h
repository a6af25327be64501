#pragma once

#include "game/ui/popup/UIPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Offers gems and minutes of infinite hearts for connecting to the social network, starts that
/// login, and pays the first one that brings the player's profile while it is open.
class UIPopupLoginFB final : public UIPopup {
 public:
  static inline Ref<UIPopupLoginFB> Instance;
  /// Seconds from the reward to the popup's closing, while its icons fly.
  static constexpr float kRewardSeconds = 2.5f;

  /// Pays the reward, if the popup is open and no reward was recorded.
  static void RewardFB();

  void ShowPopup(Action callBack = {}) override;
  void HidePopup() override;
  void LoginFB();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  /// The network's sign-in brought the profile: the reward is due before the server's login.
  void OnNetworkLogin() { RewardFB(); }
  void Clam();
  Routine ResetIC(float time);
  void ShowRewards(bool shown);

  Bound<Label> txtGem{this, "txtGem"};
  Bound<Label> txtHeart{this, "txtHeart"};
  Bound<Node> iconGem{this, "iconGem"};
  Bound<Node> iconHeath{this, "iconHeath"};
  Handler onLogin{this, "LoginFB", &UIPopupLoginFB::LoginFB};
  Handler onClose{this, "Close", &UIPopupLoginFB::HidePopup};
};

/// A panel of the map that tells what the first login brings.
class PanelFB final : public Component {
 private:
  void OnCreated() override;
  void OnEnabled() override;
  /// The bubble sticks out past the side menu's slide, so it goes with the menu rather than being
  /// left half on the screen beside a popup.
  void Show();

  Bound<Node> content{this, "content"};
  Bound<Label> txtGem{this, "txtGem"};
  Bound<Label> txtHeart{this, "txtHeart"};
  bool menuShown = true;
};

}  // namespace game
