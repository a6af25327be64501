#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

class ProfileCard;

/// The settings: who the player is, three switches, and the ways to language, help and feedback.
class SettingControler final : public PopupBase {
 public:
  static inline Ref<SettingControler> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::Setting; }
  int GetPriority() const override { return 3; }

  /// Asks the game server for the player's profile again.
  void GetCurrentUserData();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Once the player has logged in to the social network, liking the game is no longer offered.
  void HideLikeButton();

  void SettingSound();
  void SettingMusic();
  void SettingNotifi();
  void ClosedPopup();
  void OnSelectLanguage();
  void OnClickHelp();
  void RateUs();
  void SendEmail();
  void open_policy();
  void ClickbtnChangeprofile();
  void LogoutFB();
  void CheckUserLikes();

  Bound<ProfileCard> profile{this, "profile"};
  Bound<Node> banner{this, "banner"};  ///< In place of the profile, until the server knows them.
  Bound<Toggle> btnSound{this, "btnSound"};
  Bound<Toggle> btnMusic{this, "btnMusic"};
  Bound<Toggle> btnNotifi{this, "btnNotifi"};
  Bound<Node> btnHelp{this, "btnHelp"};
  Bound<Node> btnFeedback{this, "btnFeedback"};
  Bound<Node> btnRateUs{this, "btnRateUs"};
  Bound<Node> btnChangeProfile{this, "btnChangeProfile"};
  Bound<Button> btnLike{this, "btnLike"};
  Bound<Node> iconGemPlus{this, "iconGemPlus"};

  Handler onSound{this, "SettingSound", &SettingControler::SettingSound};
  Handler onMusic{this, "SettingMusic", &SettingControler::SettingMusic};
  Handler onNotifi{this, "SettingNotifi", &SettingControler::SettingNotifi};
  Handler onClose{this, "ClosedPopup", &SettingControler::ClosedPopup};
  Handler onLanguage{this, "OnSelectLanguage", &SettingControler::OnSelectLanguage};
  Handler onHelp{this, "OnClickHelp", &SettingControler::OnClickHelp};
  Handler onRate{this, "RateUs", &SettingControler::RateUs};
  Handler onEmail{this, "SendEmail", &SettingControler::SendEmail};
  Handler onPolicy{this, "open_policy", &SettingControler::open_policy};
  Handler onProfile{this, "ClickbtnChangeprofile", &SettingControler::ClickbtnChangeprofile};
  Handler onFacebook{this, "LogoutFB", &SettingControler::LogoutFB};
  Handler onLikes{this, "CheckUserLikes", &SettingControler::CheckUserLikes};
};

}  // namespace game
