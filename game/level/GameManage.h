#pragma once

#include <optional>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/customers/Dining.h"
#include "game/stations/FrontOfHouse.h"

namespace game {

class BarClick;
class CustomerObject;
class CustomerSpawner;
class DishServing;
class LevelClock;
class LevelEnding;
class StorageBase;

/// How the last finished try went, as the season pass sees it.
enum class SeasonPassTryResult {
  None,
  ResultWinFirst,
  ResultWinSecond,
  ResultLoseFirst,
  ResultLoseSecond,
  ResultLoseDefault
};

/// One run of a level, as the rest of the game sees it. It plays the start sequence itself and
/// leaves the rest to its parts in run/: the spawner, the clock, the serving and the ending.
class GameManage final : public Component, public Dining, public FrontOfHouse {
 public:
  /// Absent outside the level scene.
  static inline Ref<GameManage> Instance;

  // The start: the cover fades, the goal banner lands, the restaurant opens.
  void StartGameplay();
  void LoadGame();
  void CountTime();

  void InitEffectBoost1();
  /// Shows after `time` seconds.
  void InitEffectBoost3(float time);

  // Customers.
  /// A tutorial's customer, put straight at a seat, from 0.
  void CreateCustomerTus2(int seat);
  void SetCusnumTopbar();

  /// Gives the dish to the least patient customer who wants it, and then empties `itemStorage` and
  /// runs `callback`. It flies from the plate, or else from `posItem`. False if nobody wants it.
  bool ServeCustomer(int IDFood, Vec2 posItem, const Action& callback = {},
                     StorageBase* itemStorage = nullptr);
  /// The whole order, out of thin air: no flight, no combo and no dish achievements.
  void ServeWholeOrder(CustomerObject& customer);
  bool ServeDish(int dish, Vec2 from, StorageBase* plate) override {
    return ServeCustomer(dish, from, {}, plate);
  }
  void KitchenOpened() override;

  // The end.
  /// Goes on after a continue offer or the second chance. Set what is left of the level first.
  void UsingBoost(bool isCreateCus);
  void StopCountTimes();
  void InitNeedBuyTimer();
  /// A loss reported under the pause screen waits until play resumes.
  void InitGameLose(int typelost);
  /// The player restarts or quits: the clock stops, and no result that was on its way arrives.
  void Abandon();
  /// Restarted or quit: the run is paid for, and closing the game now costs nothing more.
  bool IsAbandoned() const { return isAbandoned; }
  /// For testers: 1 wins and 2 loses.
  void TestButton(int ID);

  // The season pass. run/SeasonPassTry.h has the rules.
  /// The points that winning this try would earn, if it is the first or the second.
  static std::optional<int> CheckLevelPoint();
  static inline auto& UserinteractWinlose = RunValue(SeasonPassTryResult::None);
  /// A first try is running.
  static inline bool& InteractFirstPlay = RunValue(false);

  /// The scene's four seats, from left to right.
  std::vector<Ref<BarClick>> lstBar;
  const std::vector<Ref<BarClick>>& Seats() const override { return lstBar; }
  void GuestCameIn() override { SetCusnumTopbar(); }
  void GuestLeaving() override { --CountCusInit; }

  int CountCusInit = 0;  ///< Customers who have come and are not yet leaving.
  int CusNum_Level = 0;  ///< Customers still to come, in a level that is limited by them.
  bool _endGame = false;

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  Routine IEStartGamePlay();
  Routine WaitLoadGame();
  void ApplyChosenBoosts();
  Routine runEffectBoost12();

  Bound<CustomerSpawner> spawner{this, "spawner"};
  Bound<LevelClock> clock{this, "clock"};
  Bound<DishServing> serving{this, "serving"};
  Bound<LevelEnding> ending{this, "ending"};
  bool isAbandoned = false;
};

}  // namespace game
