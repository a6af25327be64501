/*
 * Runs one level by ordering its start and passing later calls to the spawner, clock, serving and
 * ending. Enabling publishes this object to the customers' and kitchen's side and resets the
 * shared run flags. StartGameplay then shows the goal banner, LoadGame opens the food and applies
 * the boosts, and KitchenOpened sets the customers and the clock going. UsingBoost takes up a
 * stopped run again without resetting its counters.
 */
#include "game/level/GameManage.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/boosts/LevelBoosts.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/level/hud/TopBar.h"
#include "game/level/run/CustomerSpawner.h"
#include "game/level/run/DishServing.h"
#include "game/level/run/LevelClock.h"
#include "game/level/run/LevelEnding.h"
#include "game/level/run/LevelRules.h"
#include "game/level/run/SeasonPassTry.h"
#include "game/stations/StorageBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/EffectName.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;

void ShowBoostEffect(std::string_view effect) {
  Instantiate(effect, Scenes::Find("Canvas")).SetLocalPosition({0, -300});
}

}  // namespace

REGISTER_COMPONENT(GameManage);

void GameManage::OnEnabled() {
  Instance = this;
  Dining::Current() = {this, Lifetime()};
  FrontOfHouse::Current() = {this, Lifetime()};
  EventDispatcher::AddListener(EventName::UseBoost12Gamepause, this, &GameManage::runEffectBoost12);
  Signals().gameplayDue.Add(this, [this] { StartGameplay(); });
  // A level limited by customers starts with the full number still to come; a timed level leaves
  // the count alone.
  if (!IsTimedLevel()) CusNum_Level = CUS_NUM;
  LstCustomerCreate.clear();
  // These flags live outside this object, so values from the previous run would otherwise carry
  // over.
  isPlayGame = isPauseGame = isStartGame = isOnPause = false;
  if (useBoost12) StartRoutine(runEffectBoost12());
  SeasonPassTry::CheckFirlPlayLevel();
}

void GameManage::OnStarted() {
  lstBar = Scenes::FindAll<BarClick>();
  // Seats are found in no promised order, so they are sorted by world x: seats at 200, -300 and 50
  // become -300, 50 and 200, and index 0 is the leftmost.
  std::ranges::stable_sort(lstBar, {},
                           [](auto& seat) { return seat->GetNode().WorldPosition().x; });
}

void GameManage::OnDisabled() {
  EventDispatcher::RemoveListeners(this);
  Signals().gameplayDue.Remove(this);
  // Each pointer is cleared only if it is still this object's. Another manager may have been
  // enabled before this one is disabled, and its registration must survive.
  if (Instance == this) Instance = nullptr;
  if (Dining::Current() == this) Dining::Current() = nullptr;
  if (FrontOfHouse::Current() == this) FrontOfHouse::Current() = nullptr;
}

void GameManage::StartGameplay() {
  // Without a restaurant there is nothing to play, so the player goes back to the map.
  if (!ManageRestarant::Instance) return UIGameplayManager::Instance->CheckBackMap();
  StopAllAudio();
  StartRoutine(IEStartGamePlay());
}

Routine GameManage::IEStartGamePlay() {
  const Ref<TopBar> bar = TopBar::instance;
  for (const auto* icon : {&bar->iconCoins, &bar->IconTypeLevel, &bar->iconFinish}) {
    (*icon)->SetActive(false);  // The banner flies them in.
  }
  UIController::INITGoal();
  co_await Seconds(2.2f);
  // Undoes the StopAllAudio of StartGameplay, and so has to come before the start sound. Until
  // then the banner's 2.2 seconds pass without the level's audio.
  PlayAllAudio();
  AudioManage::PlayLevelStartSound();
  bar->showTimeCusLevel();
}

void GameManage::LoadGame() { StartRoutine(WaitLoadGame()); }

Routine GameManage::WaitLoadGame() {
  co_await Seconds(0.3f);
  ManageRestarant::Instance->OpenFood();
  if (IDRestaurant > GameConstan::IDRes1) BoostGameplay::Instance->CheckUnlockBoost();
  ApplyChosenBoosts();
}

/// The top bar sees to the easy combo.
void GameManage::ApplyChosenBoosts() {
  using namespace LevelBoosts;
  if (isNofire) InitEffectBoost1();
  if (isDoubleCoin) InitEffectBoost3(0);
  // The effects above follow the active flags, but uses are counted by what was chosen in the row.
  // A boost that is active without being chosen there shows its effect and is not counted.
  for (const int number : {kNoBurn, kFastCook, kDoubleCoins}) {
    if (BoostRow::Chosen(number)) CountUse(number);
  }
}

void GameManage::InitEffectBoost1() { ShowBoostEffect(GameController::objEffectUseBoost1); }

void GameManage::InitEffectBoost3(float time) {
  After(time, [] { ShowBoostEffect(GameController::objEffectUseBoost3); });
}

// Started either by OnEnabled, when the boost is already on, or by the UseBoost12Gamepause event.
// Both effects appear at the same place.
Routine GameManage::runEffectBoost12() {
  co_await Seconds(2);
  for (const char* notes : {EffectName::EffectLiveMusic1, EffectName::EffectLiveMusic2}) {
    EffectController::Instance()->RunEffectRectTransForm({0, 400}, notes);
  }
}

void GameManage::CountTime() {
  // The resets come before the spawner and the clock start, so that they cannot wipe anything the
  // new run has counted.
  ResetDataGameplay();
  ResetCountUsingBoost();
  spawner->Start();
  clock->Start();
}

void GameManage::KitchenOpened() {
  CountTime();
  UIGameplayManager::Instance->ShowLockClick(false);
}

void GameManage::CreateCustomerTus2(int seat) { spawner->CreateCustomerTus2(seat); }

// Also called through GuestCameIn, so the bar follows each arrival. A timed level has no count to
// show.
void GameManage::SetCusnumTopbar() {
  if (IsTimedLevel()) return;
  if (CusNum_Level == 0) TopBar::instance->ShowCloseCus(true);
  TopBar::instance->txtCUS_NUM->ChangeContent(CusNum_Level);
}

bool GameManage::ServeCustomer(int IDFood, Vec2 posItem, const Action& callback,
                               StorageBase* itemStorage) {
  // Read before ServerDone empties the plate.
  const Vec2 from = itemStorage ? itemStorage->GetNode().WorldPosition() : posItem;
  // If nobody wants the dish, this returns before the plate is touched, so the dish stays on it
  // and the callback does not run.
  if (!serving->Serve(IDFood, from)) return false;
  if (itemStorage) itemStorage->ServerDone();
  if (callback) callback();
  return true;
}

void GameManage::ServeWholeOrder(CustomerObject& customer) { serving->ServeWholeOrder(customer); }

void GameManage::UsingBoost(bool isCreateCus) {
  // Lowered before the parts run again. Unlike CountTime, this resets no data, so the run goes on
  // with its counters.
  _endGame = false;
  spawner->Resume(isCreateCus);
  clock->Start();
}

void GameManage::StopCountTimes() { clock->Stop(); }

void GameManage::InitNeedBuyTimer() { ending->InitNeedBuyTimer(); }

void GameManage::InitGameLose(int typelost) { ending->InitGameLose(typelost); }

void GameManage::Abandon() {
  // Nothing lowers this flag again, so it holds for the rest of this object's life.
  isAbandoned = true;
  clock->Stop();
  ending->Discard();
}

void GameManage::TestButton(int ID) {
  constexpr int kWin = 1, kLose = 2;
  if (ID == kLose) InitGameLose(1);
  if (ID != kWin) return;
  // The goal's counter is filled before the win is reported, so that the two agree. A level
  // without a stage goal skips this.
  if (const LevelGoal* goal = StageGoal()) goal->counter = GOAL;
  ending->Win();
}

std::optional<int> GameManage::CheckLevelPoint() {
  using namespace SeasonPassTry;
  const Kind kind = GetTyleLevelSSP();
  if (kind == Kind::Later || !IsSeasonRunning()) return std::nullopt;
  // Only a first try that passes CheckResultX3 earns the X3 points. A first try that fails it, and
  // a second try, get the ordinary points for their kind.
  return kind == Kind::First && CheckResultX3() ? GetPointX3SSP() : GetPointNonX3SSP(kind);
}

}  // namespace game
