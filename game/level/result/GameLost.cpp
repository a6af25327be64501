/*
 * Turns the pre-level screen into the lose screen. Opening it takes the heart, fills the card and
 * the reason, fits both sides to the window and starts the chef and the sound; `OnStarted` then
 * sees to the upgrades. The player leaves by `Replay` or `BackMap`, which count the loss, except
 * that `Replay` without a heart only opens a warning. `LastLevelLose` outlives the scene, so that
 * two losses in a row can be told.
 */
#include "game/level/result/GameLost.h"

#include "engine/scene/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/save/DataManager.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/prelevel/StageCard.h"
#include "game/level/result/ResultAds.h"
#include "game/level/run/LevelRules.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(GameLost);

namespace {

using namespace GameSetting;

/// How many upgrades each restaurant has in all.
constexpr Numbered<int, 7> kUpgradeSteps{16, 28, 32, 32, 28, 34, 32};

// A restaurant that the table lacks is never fully upgraded. Where the table says 28, a saved 27
// is too few and 28 is enough.
bool IsFullyUpgraded() {
  return kUpgradeSteps.Has(IDRestaurant) &&
         Prefs::GetInt(fmt::format("UPGRADE_PROGRESS_RES{}", IDRestaurant)) >=
             kUpgradeSteps[IDRestaurant];
}

// Outside world 1 nobody is a beginner. Within it, both the level and an unlocked second
// restaurant are needed to stop being one.
bool IsBeginner() {
  const bool hasSecondRestaurant =
      !DataManager::GetInstance().GetDataRes(GameConstan::IDRes2).UnlockRes.Get().empty();
  return IDWorldMap == 1 &&
         (GameData::OnGetLevel(1) < LEVEL_AUTOSHOW_UPGRADE || !hasSecondRestaurant);
}

/// Hearts refill on the map, so one may have come due during the level.
void CheckHeart() {
  // Only a player with no hearts gets one here, and one at most.
  if (GameConstan::GetHeart() > 0) return;
  const std::optional<DateTime> start = GameConstan::HeartRefillStart();
  if (!start) return;
  const DateTime due = start->AddSeconds(GameConstan::timeCoutHeart);
  if (WallClock::UtcNow() < due) return;
  GameConstan::AddHeart(1);
  // The next wait starts when this heart was due, not now, so the time since then is not lost. If
  // a heart took 600 seconds, one started at 12:00 and checked at 12:14 would be stored as 12:10,
  // with four minutes already served.
  DataManager::GetInstance().GetDataCurrency().TimeHeart = ConvertTimeToString(due);
}

/// The gaps that the sides keep from the card and from the window's edge.
constexpr float kSideGap = 10;
constexpr float kChefGap = 6;
/// Wider, a short reason would sit on a plank of a note.
constexpr float kWidestNote = 300;
/// How far the chef reaches left and right of her feet over her whole sobbing loop, at scale 1.
constexpr float kChefLeft = 118;
constexpr float kChefRight = 141;
constexpr float kLargestChef = 0.8f;

void CountLoss() {
  // Qualified, since `GameLost` is also the class here. The saved count and the one in memory are
  // set together.
  Prefs::SetInt("GameLost", GameSetting::GameLost = Prefs::GetInt("GameLost") + 1);
}

}  // namespace

void GameLost::OnCreated() {
  Instance = this;
  EventDispatcher::AddListener(EventName::UpdateBoostGameLost, this, [this] { boosts->Refresh(); });
  // `SuggestUpgrade` turns the button off; this event can turn it on again.
  EventDispatcher::AddListener(EventName::TriggerUpgrade, this,
                               [this](bool enable) { btnUpgrade->interactable = enable; });
}

// Runs each time the screen is enabled. The reason must be set before the sides are fitted, as the
// note's height follows its text, and the sound must come after `ShowContent`, which stops all
// audio.
void GameLost::OnOpenScreen() {
  isCanShowAdsInter = true;
  Num_LevelsTmp = Num_Levels;
  TakeHeart();
  ++_showSP;
  card->ShowStage();
  txtWhy->SetTerm(LossTerm());
  FitTheSides();
  ShowContent();
  AudioManage::PlayLoseSound();
  ResultAds::CaculaterAdsInter();
  // Deferred, since the screen is still in the midst of opening.
  if (IsOpen(NamePopups::AchievementNotice)) After(0, [this] { Hide(); });
}

// Called every frame by `LateUpdate`, so it leaves early unless the canvas width or the reason's
// text has changed.
void GameLost::FitTheSides() {
  const float canvasWidth = Screen::CanvasSize().x;
  if (canvasWidth == fittedWidth && txtWhy->Text() == fittedText) return;
  fittedWidth = canvasWidth;
  fittedText = txtWhy->Text();
  const float cardWidth = lostSide->Parent()->Size().x;  // The sides stand on the card's panel.
  const float strip = (canvasWidth - cardWidth) / 2;
  FitTheChef(cardWidth / 2, strip);
  FitTheNote(cardWidth / 2, strip);
}

// On a canvas of 1200 with a card of 800, the strip is 200 and the scale 188 / 259, about 0.73.
// Her feet then stand at about -508, and her left reach ends 6 short of the edge at -600.
void GameLost::FitTheChef(float cardEdge, float strip) {
  const float scale = std::min(kLargestChef, (strip - 2 * kChefGap) / (kChefLeft + kChefRight));
  Node& chef = AnimMC->GetNode();
  chef.SetScale(scale);
  chef.SetLocalPosition({-(cardEdge + kChefGap + kChefRight * scale), chef.LocalPosition().y});
}

void GameLost::FitTheNote(float cardEdge, float strip) {
  // `std::clamp` needs the sign to be no wider than `kWidestNote`.
  const float width = std::clamp(strip - 2 * kSideGap, lostSign->Size().x, kWidestNote);
  const float margins = -txtWhy->GetNode().ExtraSize().y;  // The reason fills the note less these.
  lostNote->SetSize({width, lostNote->Size().y});          // The text wraps to the new width first.
  lostNote->SetSize({width, txtWhy->PreferredSize().y + margins});
  lostSide->SetLocalPosition({cardEdge + kSideGap + width / 2, lostSide->LocalPosition().y});
}

void GameLost::TakeHeart() {
  const bool isFree = CheckImmortalHeart();
  lostHeart->SetActive(!isFree);
  // `isGameLose` is set even when hearts are free. A screen opened again finds it set and takes no
  // second heart.
  if (!std::exchange(isGameLose, true) && !isFree) GameConstan::AddHeart(-1);
}

void GameLost::ShowContent() {
  StopAllAudio();
  if (ManageRestarant::Instance) ManageRestarant::Instance->StopCooking();
  LevelScreen::ShowContent();
  AnimMC->Play("popup lose");
  // Queued behind the first animation, which plays once.
  AnimMC->AddAnimation(0, "popup lose loop", true);
}

void GameLost::OnStarted() {
  isShowChane = isUsedChanceBoost = false;
  const bool canUpgrade = !IsFullyUpgraded();
  btnUpgrade->SetActive(canUpgrade);
  // A beginner keeps the button but is not sent to the upgrades.
  if (canUpgrade && !IsBeginner()) StartRoutine(SuggestUpgrade());
}

// Losing stage 2 of level 12 stores "122" and ends here. Losing it again next finds the same text
// and opens the upgrades; the text is then cleared, so the count of two starts over.
Routine GameLost::SuggestUpgrade() {
  const std::string loss =
      fmt::format("{}{}", Num_Levels, NextStageOf(IDWorldMap, Num_Levels).stage);
  if (std::exchange(LastLevelLose, loss) != loss) co_return;
  // Keeps a tap during the wait from opening the upgrades a second time.
  btnUpgrade->interactable = false;
  co_await Seconds(1);
  OnInitUpgrade();
  LastLevelLose.clear();
}

void GameLost::OnInitUpgrade() { UIController::OnShowUpgrade(); }

void GameLost::BuyBoost() { UIController::InitPopupShop(UIController::kShopBoosts, false); }

void GameLost::Replay() {
  // Comes first, so that a heart that fell due during the level can pay for the replay.
  CheckHeart();
  isShowChane = false;
  // The loss is not counted yet and the screen stays, so the player can still choose.
  if (GameConstan::GetHeart() < 1 && !CheckImmortalHeart()) {
    return UIGameplayManager::Instance->onShowWarningLose();
  }
  CountLoss();
  Hide();
  // The stage is selected before the load begins.
  SelectStage(NextStageOf(IDWorldMap, Num_Levels));
  LoadingNew::Instance->LoadingData(GameConstan::id_MainScene);
}

void GameLost::BackMap() {
  CountLoss();
  AudioManage::PlayButtonClose();
  isShowChane = isUsedChanceBoost = false;
  Num_LevelsTmp = Num_Levels;
  ResetGP();
  UIGameplayManager::Instance->CheckShowWelcomePack();
  // `OnOpenScreen` sets the flag anew at each loss.
  if (isCanShowAdsInter && GameConstan::HasInternet() && ResultAds::MayInterruptLoss()) {
    showAdsGameWin("Gamelose");
  }
  Hide();
}

}  // namespace game
