/*
 * Pays gems for a watched video and keeps two stored values about it: a start time and a count.
 * Showing and granting both read IAPAds_Gem, so the setting should stay the same while the popup
 * is open. Closing on the map also resets the level selection there.
 */
#include "game/services/videos/IAPAds.h"

#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/data/GrantReward.h"
#include "game/data/RewardType.h"
#include "game/data/Scores.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

using PlayerPrefKey::DAY_IAPADS;
using PlayerPrefKey::Num_IAPAds;

REGISTER_COMPONENT(IAPAds);

void IAPAds::OnCreated() {
  Instance = this;
  txtAmount->ChangeContent(GameSetting::IAPAds_Gem);
}

void IAPAds::showVideo() {
  Videos::Watch(*this, "IAPAds", [this] { ShowReward(); });
}

void IAPAds::ShowReward() {
  const Reward reward{REWARD_TYPE::Gems, GameSetting::IAPAds_Gem};
  Score(Scores::kVideoWatched);
  GrantReward(reward, {"IAPAds", "Reward_IAPAds", "Reward_IAPAds"});
  // The time is written only when the key is absent, so it marks the first video of a series while
  // the count below rises with each one. Overwriting it would push the start of the wait forward.
  if (!Prefs::HasKey(DAY_IAPADS)) Prefs::SetString(DAY_IAPADS, WallClock::Now().ToString());
  Prefs::SetInt(Num_IAPAds, Prefs::GetInt(Num_IAPAds) + 1);
  MyFirebaseTracking::CoundAds();
  UIController::InitBoxReward.With(RewardList{reward});
  Hide();
}

void IAPAds::ClickBtnCose() {
  AudioManage::PlayButtonClose();
  if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) {
    GameSetting::isPlayGame = false;
    // Points at the level before the current one: at level 15 this stores 14. It is set before the
    // refresh signal so that listeners find the new value.
    GameSetting::Num_LevelsTmp = GameData::OnGetLevel() - 1;
    Signals().levelMapRefresh();
  }
  Hide();
}

void IAPAds::Hide() {
  PopupBase::Hide();
  // Asked after the popup is hidden, so an achievement can follow it.
  if (const Ref<MapHub> hub = Signals().mapHub) hub->CheckShowAchievement();
}

}  // namespace game
