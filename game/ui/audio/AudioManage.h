#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/Engine.h"
#include "game/core/Singletons.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// A clip of content/sound/Sounds. Calling it plays it once, over whatever else is playing.
struct Sound {
  void operator()() const;

  std::string_view clip;
};

/// The music and the sound effects of the whole run: `AudioManage::PlayButtonClick();`. Every
/// function is safe anywhere, and silent where the managers have not been loaded.
class AudioManage final : public SingletonPersistent<AudioManage> {
 public:
  // Buttons and popups.
  static constexpr Sound PlayButtonNormalClick{"snd_BtnNormal"};
  static constexpr Sound PlayButtonClick{"Pop-open"};
  static constexpr Sound PlayButtonClose{"snd_BtnClose"};
  static constexpr Sound PlayButtonUpgrade{"snd_UpgradeConfirm"};
  static constexpr Sound PlayLvBtnClick{"snd_LevelBtnClick"};
  static constexpr Sound PlayLvClose{"snd_LevelClose"};
  static constexpr Sound PlayShowBubble{"snd_OrderShow"};
  static constexpr Sound PlayShowError{"error_violet"};
  static constexpr Sound PlayIapSound{"show-iap"};
  static constexpr Sound PlayLoadingSound{"snd_LoadingIn"};

  // Rewards.
  static constexpr Sound PlayCongrat{"POP_Win_congratulations"};
  static constexpr Sound PlayUpgrade{"Magic"};
  static constexpr Sound PlayCollectCream{"Magic"};
  static constexpr Sound PlayOpenFood{"snd_ItemEffect"};
  static constexpr Sound PlayDecorate{"TaskReward"};
  static constexpr Sound PlayGetCoins{"Play_coin_sfx"};
  static constexpr Sound PlayClickCoin{"snd_CoinClick"};
  static constexpr Sound PlayRunCoin{"snd_CoinRun"};
  static constexpr Sound PlaySoundSpendCoin{"spendcoin"};
  static constexpr Sound PlayClickGem{"snd_DiamondAdd"};
  static constexpr Sound PlayRunGem{"snd_DiamondGain"};
  static constexpr Sound PlayCollectKey{"key_collect"};
  static constexpr Sound PlayFireSound{"FireworksSound"};
  static constexpr Sound PlayFireNew{"FireNew"};
  static constexpr Sound PlayCalpCut{"calpCut"};

  // The course of a level.
  static constexpr Sound PlayGoalSound{"FV_Target"};
  static constexpr Sound PlayGoalSoundOpen{"snd_PanelIn"};
  static constexpr Sound PlayGoalSoundFinish{"snd_PanelOut"};
  static constexpr Sound PlayLevelStartSound{"level_start"};
  static constexpr Sound PlayCameraSound{"snd_Camera"};
  static constexpr Sound PlayOrderFinishSound{"snd_OrderFinish"};
  static constexpr Sound PlayClickDish{"snd_get_dish"};
  static constexpr Sound PlayClickLike{"snd_get_like"};
  static constexpr Sound PlayUseBoostSound{"snd_AimGood"};
  static constexpr Sound PlayTimeClockSound{"snd_TimeClock"};
  static constexpr Sound PlayTimeUpSound{"time-up"};
  static constexpr Sound PalySoundOpen2nd{"Second-chance"};
  static constexpr Sound PlayGameWin{"Win-Game"};
  static constexpr Sound PlayLoseSound{"POP_LOSE_sfx"};

  // The kitchen.
  static constexpr Sound PlaySoundTrash{"Play_trash_sfx"};
  static constexpr Sound PlayMachineFinishSound{"fv_MachineEnd"};
  static constexpr Sound PlayFoodClick{"snd_fv_FoodClick"};
  static constexpr Sound PlayGetDrink{"snd_fv_GetDrink"};
  static constexpr Sound PlayAddCream{"snd_fv_AddCream"};
  static constexpr Sound PlayAddFruit{"snd_fv_AddFruit"};
  static constexpr Sound PlayGetPlate{"snd_fv_GetPlate"};
  static constexpr Sound PlayGetGlass{"snd_GetGlass"};
  static constexpr Sound PlayOvenBeginSound{"snd_fv_OvenBegin"};
  static constexpr Sound PlayOvenEndSound{"snd_fv_OvenEnd"};
  static constexpr Sound PlayOvenBurntSound{"snd_fv_OvenBurnt"};
  static constexpr Sound PlayDrinkEndSound{"snd_fv_DrinkEnd"};
  static constexpr Sound PlayDrinkEndSoundMachine{"fv_LemonadeGlass"};
  static constexpr Sound PlayFryingPanEndSound{"snd_fv_FryingPanEnd"};
  static constexpr Sound PlayFryingPanEndSoundRes2{"fv_waffle_complete"};
  static constexpr Sound PlayFryingPanBurntSound{"snd_fv_FryingPanBurnt"};
  static constexpr Sound PlayPotBurntSound{"fv_SeapotBurnt"};
  static constexpr Sound PlayPotEndSound{"fv_SeapotEnd"};
  static constexpr Sound PlayBeatEggSound{"snd_fv_BeatEgg"};

  static void PlayOneShot(AudioClipPtr clip);
  static void PlayDrinkBeginSound(AudioClipPtr clip) { PlayOneShot(std::move(clip)); }
  static void PlayFryingPanBeginSound(AudioClipPtr clip) { PlayOneShot(std::move(clip)); }
  /// Rises in pitch from 0 to 7; any other step is silent.
  static void PlayComboSound(int id);
  /// Starts or ends a loop.
  static void PlayFireworkSound(bool play);
  static void StopSound();

  static void PlayMusic(AudioClipPtr clip, bool loop = true, bool isPlay = true);
  /// Goes on where it is if it is already playing.
  static void PlayMusicMap();
  /// The first restaurant's tune. The others come with their bundles, through `PlayMusic`.
  static void PlayMusicRes1();
  /// For testers: loops an entry of `musictest`.
  static void PlaySoundTest(int index);
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  static void PauseMusic();
  static void UnPauseMusic();
  static void StopMusic();
  static void RestartMusic();
  /// Starts it, unless it is playing.
  static void ResumeMusic();

  /// The player's switches: stored, and heard at once.
  static void SettingMusic(bool isPlay);
  static void SettingSound(bool isPlay);

  void Describe(Attributes& attributes) override { attributes.Add("musictest", musictest); }

 private:
  void OnCreated() override;
  void LateUpdate() override;
  void InitSound();

  Bound<AudioSource> sound{this, "sound"};
  Bound<AudioSource> Music{this, "Music"};
  std::vector<AudioClipPtr> musictest;
  int64_t lastSoundFrame = -1;
  int64_t lastClickFrame = -1;
};

}  // namespace game
