#include "tools/drive/bot/EventRound.h"

#include "engine/storage/Prefs.h"
#include "game/core/Common.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/events/DailyBonusController.h"
#include "game/events/DailyTaskController.h"
#include "game/events/DailyTaskDay.h"
#include "game/events/SpinWheel.h"
#include "game/map/ManageLevel.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/BoxReward2020.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

using namespace game;

constexpr float kLookSeconds = 1.5f;
constexpr float kTurnSeconds = 7.5f;
constexpr float kVideoSeconds = 6;
constexpr int kMostTaps = 40;  ///< Within one screen, before the round gives it up.

}  // namespace

Purse Purse::Now() {
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  return {.coins = GameConstan::GetCoin(),
          .gems = GameConstan::GetGem(),
          .boosts = currency.TotalBoost(),
          .heartMinutes = engine::Prefs::GetInt(PlayerPrefKey::TIME_INFINITY_HEART)};
}

Purse Purse::operator-(const Purse& other) const {
  return {coins - other.coins, gems - other.gems, boosts - other.boosts,
          heartMinutes - other.heartMinutes};
}

Purse& Purse::operator+=(const Purse& other) {
  coins += other.coins;
  gems += other.gems;
  boosts += other.boosts;
  heartMinutes += other.heartMinutes;
  return *this;
}

template <class Step>
void EventRound::Book(const std::string& event, Step step) {
  const Purse before = Purse::Now();
  step();
  Settle();
  earned[event] += Purse::Now() - before;
}

void EventRound::Settle() {
  for (int taps = 0; IsBeingTaught() && taps < kMostTaps; ++taps) FollowTutorials(driver, 1);
  driver.Wait(kLookSeconds);
}

void EventRound::ClearTheWay() {
  if (ManageLevel::Instance) ManageLevel::Instance->isAutoShowLevel = false;
  for (int taps = 0; taps < 4; ++taps) {
    driver.Wait(kLookSeconds);
    if (IsBeingTaught()) {
      Settle();
    } else if (driver.IsShown("LevelScreen") || driver.IsShown("SeasonPassControl")) {
      // The pass opens for a new tier: the player claims it later.
      driver.Tap(driver.IsShown("btnCloseHelp") ? "btnCloseHelp" : "btnClose");
    } else if (driver.IsShown("achievementNotice")) {
      driver.Wait(3);  // It goes by itself.
    } else {
      return;
    }
  }
}

void EventRound::Calendar() {
  // The map opens it once its own ceremonies are over, which can take a while after a gate.
  const float wait = DailyBonusController::CheckTimeLogin() == 0 &&
                             engine::Prefs::HasKey(PlayerPrefKey::TIME_LOGIN)
                         ? 0
                         : 40;
  if (!driver.WaitFor([&] { return driver.IsShown("DailyBonusController"); }, wait)) return;
  Book("calendar", [&] {
    driver.Wait(1);
    if (driver.IsShown("btnClaim")) driver.Tap("btnClaim").Wait(2.5f);
    TakeBox();
    Close("DailyBonusController", "DailyBonus");
  });
}

// The gifts before the wheel: their period starts at the video, so they come round again only at
// the same time of day or later.
void EventRound::Morning(const EventHabits& habits) {
  Gifts(habits);
  Tasks();  // Today's tasks are drawn before anything counts for them.
  Wheel(habits);
}

void EventRound::Evening() {
  Tasks();
  Awards();
}

void EventRound::Wheel(const EventHabits& habits) {
  driver.Tap("btnSpin");
  if (!driver.WaitFor([&] { return driver.IsShown("SpinWheel"); }, 3)) return;
  Book("wheel", [&] {
    int paid = 0;
    for (int taps = 0; taps < kMostTaps; ++taps) {
      if (SpinWheel::HasFreeSpin()) {
        const bool forVideo =
            !engine::Prefs::HasKey(PlayerPrefKey::TIME_SPIN_ADS) &&
            engine::Prefs::GetInt(PlayerPrefKey::FREE_SPIN) >= GameSetting::maxFreeSpin;
        if (forVideo && !habits.watchVideos) break;
        if (forVideo) {
          driver.Tap("btnTurn");
          WatchVideo();
          continue;
        }
        if (!Spin()) break;
        continue;
      }
      if (paid >= habits.gemSpins || GameConstan::GetGem() < Common::SpinWheelGems) break;
      if (!Spin()) break;
      ++paid;
      ++gemSpins;
    }
  });
  Close("SpinWheel", "SpinWheel");
}

bool EventRound::Spin() {
  if (!driver.IsShown("btnTurn")) return false;
  driver.Tap("btnTurn").Wait(kTurnSeconds);
  if (!driver.IsShown("btnClam")) return false;
  driver.Tap("btnClam").Wait(1.5f);
  ++wheelSpins;
  return true;
}

void EventRound::WatchVideo() {
  if (!driver.WaitFor([&] { return driver.IsShown("AdClip"); }, 3)) return;
  driver.Wait(kVideoSeconds);
  if (driver.IsShown("btnCloseAd")) driver.Tap("btnCloseAd").Wait(0.5f);
  ++videos;
}

void EventRound::TakeBox() {
  if (!driver.WaitFor([] { return BoxReward2020::Instance.Get() != nullptr; }, 2)) return;
  driver.WaitFor([&] { return driver.IsShown("btnBox"); }, 5);
  for (int taps = 0; taps < 20 && BoxReward2020::Instance; ++taps)
    driver.Tap(Vec2{640, 400}).Wait(1);
  driver.Wait(1);
}

void EventRound::Gifts(const EventHabits& habits) {
  if (!habits.watchVideos) return;
  driver.Tap("btnBarBoost");
  if (!driver.WaitFor([&] { return driver.IsShown("ShopController"); }, 3)) return;
  Settle();
  Book("gifts", [&] {
    for (const char* card : {"DailyGift", "WeeklyGift"}) {
      if (!driver.IsShown(fmt::format("{}/objTextFree", card))) continue;
      driver.Tap(fmt::format("{}/btnBuy", card));
      WatchVideo();
      TakeBox();
      ++gifts;
    }
  });
  Close("ShopController", "Shop");
}

void EventRound::Tasks() {
  driver.Tap("btnDailyTask");
  if (!driver.WaitFor([&] { return driver.IsShown("DailyTaskController"); }, 3)) return;
  Settle();
  Book("tasks", [&] {
    for (int taps = 0; taps < kMostTaps; ++taps) {
      bool tapped = false;
      for (const auto& task : GameSetting::LstDailyObj) {
        const std::string claim = fmt::format("task{}/btnClaim", task.idTask);
        const bool done = GameSetting::GetScoreDailyTask(task.idTask) >= task.Goal;
        if (!done || DailyTaskDay::IsTaskClaimed(task.idTask)) continue;
        if (!driver.IsShown(claim)) continue;
        driver.Tap(claim).Wait(1.5f);
        TakeBox();
        ++tasks;
        tapped = true;
        break;
      }
      if (!tapped) break;
    }
  });
  Book("chests", [&] {
    for (int chest = 0; chest < std::ssize(DailyTaskController::kChestAt); ++chest) {
      if (DailyTaskDay::Claimed() < DailyTaskController::kChestAt[chest] ||
          DailyTaskDay::IsChestClaimed(chest)) {
        continue;
      }
      driver.Tap(fmt::format("chest{}", chest)).Wait(1.5f);
      TakeBox();
      ++chests;
      ++chestsAt[chest];
    }
  });
  Close("DailyTaskController", "DailyTask");
}

void EventRound::Awards() {
  if (!driver.IsShown("btnAchievement")) driver.Tap("btnMenu").Wait(0.5f);
  if (!driver.IsShown("btnAchievement")) return;
  driver.Tap("btnAchievement");
  if (!driver.WaitFor([&] { return driver.IsShown("AchievementControl"); }, 3)) return;
  driver.Wait(1);
  Book("awards", [&] {
    for (int taps = 0; taps < kMostTaps; ++taps) {
      bool tapped = false;
      for (int id = 1; id <= 36 && !tapped; ++id) {
        const std::string button = fmt::format("achievement{}/btnClaim", id);
        const auto shown = driver.Find(button);
        if (!shown || !shown->IsTappable()) continue;
        driver.Tap(button).Wait(2);
        TakeBox();
        ++awards;
        tapped = true;
      }
      if (!tapped) break;
    }
  });
  Close("AchievementControl", "UIAchievements");
}

void EventRound::Close(std::string_view popup, std::string_view page) {
  for (int taps = 0; taps < 3 && driver.IsShown(popup); ++taps) {
    std::string button = fmt::format("{}/btnClose", page);
    if (!driver.IsShown(button)) button = "btnClose";
    if (driver.IsShown(button)) {
      driver.Tap(button).Wait(1);
    } else {
      driver.Wait(1);
    }
  }
  // Leaving the shop may bring an offer to watch a video for a present: no, thank you.
  for (int taps = 0;
       taps < 3 && !UIMapHandle::LstpopupInited().empty() && driver.IsShown("btnClose"); ++taps) {
    driver.Tap("btnClose").Wait(1);
  }
  Settle();
}

}  // namespace tools
