/*
 * Handles the three answers to the rating question and then lets the level exit carry on to the
 * map. Rating and writing store the key "Rate", which MayAsk looks for, while declining stores
 * nothing lasting there. The contact button shows only when a support address is set.
 */
#include "game/services/promo/RateScript.h"

#include "engine/storage/Prefs.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Ads.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/promo/FeedbackMail.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(RateScript);

namespace {

void MarkAnswered() {
  AudioManage::PlayButtonClick();
  Prefs::SetString("Rate", "OK");
}

}  // namespace

bool RateScript::MayAsk() { return !Prefs::HasKey("Rate") && !GameConstan::URL_UPDATE().empty(); }

void RateScript::OnEnabled() { btnContactus->SetActive(HasSupportAddress()); }

void RateScript::Rate() {
  // Offline the popup stays open and nothing is marked, so the player can still rate later.
  if (!GameConstan::HasInternet()) {
    UIController::InitUINoInternetEvent();
    return;
  }
  MyFirebaseTracking::TrackRate45();
  platform::Links::Open(GameConstan::URL_UPDATE());
  MarkAnswered();
  HideComplete();
}

void RateScript::SendEmail() {
  MyFirebaseTracking::TrackRate13();
  MarkAnswered();
  HideComplete();
  if (GameConstan::HasInternet()) OpenFeedbackMail();
}

void RateScript::NoThanks() {
  AudioManage::PlayButtonClose();
  GameSetting::_showRate = 0;
  HideComplete();
}

void RateScript::HideComplete() {
  SetActive(false);
  // Closing by any of the buttons must pass here, since this is what resumes the way back to the
  // map.
  if (const Ref<LevelExit> level = Signals().levelExit) level->CheckBackMap();
}

}  // namespace game
