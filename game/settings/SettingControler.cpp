/*
 * Drives the settings panel: enabling it decides which buttons are shown and loads the three
 * switches, and each handler then carries out one tap. The user id decides between the profile
 * card and the banner, and also whether the profile can be edited. Links out of the game first
 * pass a shared connection check. Opening hides the navigation through an event, and closing
 * brings it back.
 */
#include "game/settings/SettingControler.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Profiles.h"
#include "game/core/setting/Services.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/Account.h"
#include "game/online/EventManager.h"
#include "game/services/OneSignalManager.h"
#include "game/services/promo/FeedbackMail.h"
#include "game/services/promo/RateScript.h"
#include "game/settings/ProfileCard.h"
#include "game/startup/download/ListUrl.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"
#include "platform/Links.h"

namespace game {
namespace {

constexpr PrefValue<bool> kNotifications{"OpenNotifi", true};
constexpr PrefValue<std::string> kRated{"Rate"};
constexpr Opening kNoInternetForProfile{"Prefab/UINoInternetCreateTeam"};

/// For the buttons that lead out of the game. Offline, it tells the player so.
bool CanLeaveGame() {
  // Played before the check, so an offline tap is heard too; callers need not play it themselves.
  AudioManage::PlayButtonClick();
  if (GameConstan::HasInternet()) return true;
  ShowNoInternet();
  return false;
}

}  // namespace

REGISTER_COMPONENT(SettingControler);

void SettingControler::OnDisabled() {
  // Undoes the Add in OnEnabled, which would otherwise register the handler again each time the
  // panel opens.
  EventManager::Get().onBeforeLoginEvent.Remove(this, &SettingControler::HideLikeButton);
}

void SettingControler::HideLikeButton() { btnLike->SetActive(false); }

void SettingControler::OnEnabled() {
  // A live instance keeps the slot; another panel takes it only when it is empty or its holder is
  // going away.
  if (!Instance || Instance->GetNode().IsDoomed()) Instance = this;
  EventManager::Get().onBeforeLoginEvent.Add(this, &SettingControler::HideLikeButton);
  btnSound->SetOnQuietly(GameSetting::kSoundSwitch);
  btnMusic->SetOnQuietly(GameSetting::kMusicSwitch);
  btnNotifi->SetOnQuietly(kNotifications);
  btnRateUs->SetActive(RateScript::MayAsk());
  btnFeedback->SetActive(HasSupportAddress());
  btnHelp->SetActive(UIController::InitPopupHelp.Exists());

  const bool hasAccounts = UIController::InitChangeProfile.Exists();
  btnChangeProfile->SetActive(hasAccounts);
  // A user id is all the card needs: a new account shows as its guest name.
  const bool hasProfile = DataLoginUtils::SyncUserId() != 0;
  profile->SetActive(hasProfile);
  banner->SetActive(!hasProfile);
  // An account that the server knows can be taken to the social network.
  btnLike->SetActive(hasProfile && GameSetting::OpenLoginFb == 1 && !Account::IsFacebookLoggedIn());
  EventDispatcher::Dispatch(EventName::HideNavi);
}

void SettingControler::SettingSound() { AudioManage::SettingSound(btnSound->IsOn()); }

void SettingControler::SettingMusic() { AudioManage::SettingMusic(btnMusic->IsOn()); }

void SettingControler::SettingNotifi() {
  kNotifications = btnNotifi->IsOn();
  OneSignalManager::SetTag("User", btnNotifi->IsOn() ? "ON" : "OFF");
}

void SettingControler::ClosedPopup() {
  AudioManage::PlayButtonClose();
  Hide();
  EventDispatcher::Dispatch(EventName::ShowNavi);
}

void SettingControler::OnSelectLanguage() {
  // No ShowNavi is sent here: closing the language list leads back to the settings, whose own
  // ClosedPopup sends it.
  UIController::InitLanguage();
  Hide();
}

void SettingControler::OnClickHelp() { UIController::InitPopupHelp(); }

void SettingControler::RateUs() {
  if (!CanLeaveGame()) return;
  // Recorded on the tap itself, since nothing here learns whether a rating was given.
  kRated = "OK";
  platform::Links::Open(GameConstan::URL_UPDATE());
  btnRateUs->SetActive(false);
}

void SettingControler::SendEmail() {
  if (CanLeaveGame()) OpenFeedbackMail();
}

void SettingControler::open_policy() {
  if (CanLeaveGame())
    platform::Links::Open(Settings::Get("PrivacyPolicyUrl", ListUrl::PrivacyPolicy()));
}

void SettingControler::ClickbtnChangeprofile() {
  // The same test that shows the banner in OnEnabled: an id of 0 gets a tip at the button and goes
  // no further.
  if (DataLoginUtils::SyncUserId() == 0) {
    return TipText::CreateSocialError(*btnChangeProfile, "Social/UNEXPECTED_ERROR_MSG");
  }
  AudioManage::PlayButtonClick();
  if (!GameConstan::HasInternet()) {
    // This button has its own offline popup, so it cannot use CanLeaveGame, which would show the
    // general one.
    kNoInternetForProfile();
    return;
  }
  UIController::InitChangeProfile();
  ClosedPopup();
}

// Despite its name, this offers the login.
void SettingControler::LogoutFB() {
  // Without a map screen the tap does nothing.
  if (UIMapHandle::Instance) UIMapHandle::Instance->ShowPopupFB();
}

void SettingControler::CheckUserLikes() {
  Account::FacebookGet("/me/likes?fields=id", Weak([this](const Account::Reply& reply) {
                         // After a failure the button stays usable and nothing is stored, so a
                         // later call can try again.
                         if (!reply.success) return;
                         btnLike->interactable = false;
                         iconGemPlus->SetActive(false);
                         Prefs::SetInt(GameConstan::isLikeFB, 1);
                       }));
}

// Redraws the card alone; whether card or banner is shown is decided in OnEnabled.
void SettingControler::GetCurrentUserData() { profile->Reload(); }

}  // namespace game
