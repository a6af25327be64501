/*
 * Holds the level still while the player changes settings or picks boosts, then continues,
 * restarts or leaves. A tap on a boost only puts its number into `usingBoost`; `ContinusGame` is
 * where that set is spent, so the other ways out cost no boosts. Leaving takes two steps:
 * `ClickBackMap` closes this screen and shows a warning, and `BackWorldMap`, static so that it
 * needs no open pause screen, settles the run and the heart.
 */
#include "game/level/pause/PauseGameControll.h"

#include "engine/time/WallClock.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/TimeText.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/boosts/UIBoostInfo.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/level/hud/TopBar.h"
#include "game/level/run/SeasonPassTry.h"
#include "game/services/OneSignalManager.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

namespace {

using namespace GameSetting;
using namespace LevelBoosts;

// The object itself stays constant: assigning to it in `SettingNoti` writes the preference.
constexpr PrefValue<bool> kNotifications{"OpenNotifi", true};

/// Spends one and puts it to work. Fast cooking needs only its flag: each clock asks as it starts.
void UseBoost(int number) {
  BoostRow::Chosen(number) = true;
  SpendOne(number);
  CountUse(number);
  if (number == kNoBurn) {
    GameManage::Instance->InitEffectBoost1();
  } else if (number == kDoubleCoins) {
    GameManage::Instance->InitEffectBoost3(0.5f);
  } else if (number == kEasyCombo) {
    TopBar::instance->UseBoost11();
    EventDispatcher::Dispatch(EventName::UsingBoost11, true);
  }
}

void SpendHeart() {
  if (!CheckImmortalHeart()) GameConstan::AddHeart(-1);
  // The start is written only if none is stored, since overwriting it would begin a refill already
  // under way from the start again.
  StoredText& refillStart = DataManager::GetInstance().GetDataCurrency().TimeHeart;
  if (refillStart.empty()) refillStart = ConvertTimeToString(WallClock::UtcNow());
}

}  // namespace

REGISTER_COMPONENT(PauseGameControll);

void PauseGameControll::OnEnabled() {
  Instance = this;
  StopAllAudio();
  AudioManage::StopSound();
  OnPauseGame();
  // Comes after the sounds are stopped, or the click would be cut off with them.
  AudioManage::PlayButtonClick();
  btnSound->SetOnQuietly(kSoundSwitch);
  btnMusic->SetOnQuietly(kMusicSwitch);
  btnNoti->SetOnQuietly(kNotifications);
  boosts->Refresh();
}

void PauseGameControll::OnclickBoost(int number) {
  if (BoostRow::Chosen(number)) return;  // It is at work already.
  MyFirebaseTracking::UserBoost();
  if (!BoostRow::IsUnlocked(number)) return boosts->ShowInfoBoost(number);
  if (Owned(number) < 1) return ShowUiBoost(number);
  // `erase` returns how many it removed. The first tap removes 0 and so inserts the number; a
  // second removes 1 and leaves it out.
  if (!usingBoost.erase(number)) usingBoost.insert(number);
  boosts->Show(number, usingBoost.contains(number));
}

void PauseGameControll::ShowUiBoost(int number) {
  // `Hide` and not `Leave`, which would also reset `userInteractBoostGamepause`.
  Hide();
  isPauseGame = false;
  BoostGameplay::Instance->InitPopupInfoBoost(number);
}

void PauseGameControll::ContinusGame() {
  PlayAllAudio();
  isPauseGame = false;
  UnPauseGame();
  // Opening the pause stopped all sounds, so the ticking of the last seconds has to be started
  // again.
  if (TopBar::instance->under5s) AudioManage::PlayTimeClockSound();
  for (const int number : usingBoost) UseBoost(number);
  Leave();
}

/// The level stays paused until the cover has taken it away.
void PauseGameControll::ResetGame() {
  // `usingBoost` is not spent here. Only boosts already marked as chosen can carry over into the
  // new run.
  PlayAllAudio();
  Leave();
  GameManage::Instance->Abandon();
  // The new run spends one more of each, so one that has run out cannot come along.
  for (const int number : BoostRow::kBoosts) {
    if (Owned(number) < 1) BoostRow::Chosen(number) = false;
  }
  SelectStage(NextStageOf(IDWorldMap, Num_Levels));
  LoadingNew::Instance->LoadingData(GameConstan::id_MainScene);
}

void PauseGameControll::ClickBackMap() {
  // The heart is not spent yet: `BackWorldMap` runs only once the player says yes to the warning.
  Leave();
  UIGameplayManager::Instance->onShowWarningPause();
}

void PauseGameControll::Leave() {
  UIBoostInfo::userInteractBoostGamepause = PauseBoostRoute::NONE;
  Hide();
}

void PauseGameControll::BackWorldMap() {
  GameManage::Instance->Abandon();
  SeasonPassTry::RecordQuit();
  UnPauseGame();
  BoostRow::ClearChoices();
  ResetAddScoreBoost();
  SpendHeart();

  // Keeps the level just left, before `Num_Levels` moves to the one the player's progress has
  // reached.
  Num_LevelsTmp = Num_Levels;
  if (GameData::OnGetLevel() == 0)
    DataManager::GetInstance().GetDataWorld(IDWorldMap).UnlockState = 1;
  Num_Levels = GameData::OnGetLevel();
  UIGameplayManager::Instance->CheckBackMap();
}

// Whatever the switches say, the music and the stations stay silent during the pause.
void PauseGameControll::SettingSound() {
  AudioManage::SettingSound(btnSound->IsOn());
  StopAllAudio();
}

void PauseGameControll::SettingMusic() {
  AudioManage::SettingMusic(btnMusic->IsOn());
  StopAllAudio();
}

void PauseGameControll::SettingNoti() {
  kNotifications = btnNoti->IsOn();
  OneSignalManager::SetTag("User", btnNoti->IsOn() ? "ON" : "OFF");
}

}  // namespace game
