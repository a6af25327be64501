/*
 * Holds the three popups about app versions, each of which can lead on into the game.
 * CheckNewVersion sends the player to the update page or lets them pass, while WhatNew and
 * ThanksUpdate give a reward and record the current version as seen.
 */
#include "game/startup/start/VersionPopups.h"

#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Rewards.h"
#include "game/startup/start/DataController.h"
#include "game/startup/start/StartKeys.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(CheckNewVersion);
REGISTER_COMPONENT(WhatNew);
REGISTER_COMPONENT(ThanksUpdate);

namespace {

using platform::Device::AppVersion;

constexpr int kGiftMinutes = 30;

void StartGame() {
  if (DataController::Instance) DataController::Instance->StartGame();
}

}  // namespace

void CheckNewVersion::ShowInfo(std::string_view force) {
  // Only the exact text "YES" hides the button; any other value leaves the update optional.
  btnLater->SetActive(force != "YES");
  SetActive(true);
}

void CheckNewVersion::OnClick() {
  if (GameConstan::HasInternet()) {
    platform::Links::Open(GameConstan::URL_UPDATE());
  } else {
    Instantiate("Prefabs/UI/UINoInternetWarning", UIController::PopupParent());
  }
}

void CheckNewVersion::ClickLater() {
  AudioManage::StopMusic();
  SetActive(false);
  StartGame();
}

void WhatNew::OnCreated() { txtContent->SetTerm("What new/Content_" + AppVersion()); }

void WhatNew::ClickbtnYes() {
  AudioManage::PlayButtonNormalClick();
  // The flag is set by the first click, so a second one during closing adds no more hearts.
  if (std::exchange(isclick, true)) return;
  GameConstan::AddInfinityHeart(kGiftMinutes);
  kThanksVersion = AppVersion();
  Hide();
}

// Starting the game is part of closing, so ClickbtnYes needs no call of its own. Closing by
// another way starts the game too, but gives no hearts and leaves the version unrecorded.
void WhatNew::Hide() {
  StartGame();
  PopupBase::Hide();
}

void ThanksUpdate::OnStarted() {
  // Level 12 with a ratio of 2 gives 24 gems. The amount is fixed here, so the claim pays what was
  // shown.
  _gemReward = GameData::OnGetLevel() * GameSetting::ratioGemUpdate;
  numberReward->ChangeContent(GameSetting::coinThanks);
  txtGemReward->ChangeContent(_gemReward);
}

void ThanksUpdate::RewardThanks() {
  GameConstan::AddCoin("ThankUpdate", "Reward", "Reward_Thank", GameSetting::coinThanks);
  GameConstan::AddGem("ThankUpdate", "Reward", "Reward_Thank", _gemReward);
  kThanksVersion = AppVersion();
  Hide();
  StartGame();
}

}  // namespace game
