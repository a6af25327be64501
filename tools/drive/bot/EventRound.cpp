#include "tools/drive/bot/EventRound.h"

#include "engine/scene/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/Common.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Tables.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/events/SpinWheelRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PaidPeriod.h"
#include "game/data/tables/ConnectDB.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/SelectOptionController.h"
#include "game/events/DailyBonusController.h"
#include "game/events/DailyTaskController.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/boosts/LevelBoosts.h"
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
constexpr int kGemsKept = 20;  ///< A keen player swaps tasks for gems only above these.

/// The tasks that a day of three stages or so, with a spin bought with gems and a decoration
/// built, comes to; and that of two boosts in one level, if two are unlocked. The others are
/// swapped for these where the group has one.
constexpr int kTasksTheDayBrings[] = {7, 20, 11, 13, 14, 8, 19, 21, 26, 18, 29, 30};
constexpr int kTwoBoostsTask = 1, kDoubleCoinsTask = 3;
/// The boosts that a level's screen offers, which a keen player takes into the level.
constexpr int kLevelBoosts[] = {LevelBoosts::kNoBurn, LevelBoosts::kFastCook};
/// Each task's group holds four or five: a swap goes round them all in that many.
constexpr int kMostSwaps = 5;

bool IsBroughtByTheDay(int task) {
  // The player takes no double coins into a level, so its task is swapped for another.
  if (task == kDoubleCoinsTask) return false;
  if (task == kTwoBoostsTask) return std::ranges::count_if(kLevelBoosts, BoostRow::IsUnlocked) >= 2;
  return std::ranges::find(kTasksTheDayBrings, task) != std::end(kTasksTheDayBrings);
}

/// The length of the last period of infinite hearts, which a reward lengthens while it runs.
int HeartMinutes(DataCurrency& currency) {
  const auto period = PaidPeriod::Read(currency.InfiniteHearts.Get());
  return period ? static_cast<int>(period->length.TotalMinutes()) : 0;
}

}  // namespace

Purse Purse::Now() {
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  return {.coins = GameConstan::GetCoin(),
          .gems = GameConstan::GetGem(),
          .boosts = currency.TotalBoost(),
          .heartMinutes = HeartMinutes(currency)};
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
  if (habits.keen) SwapTasks();
  Wheel(habits);
  if (habits.keen) Build();
}

bool EventRound::WantsBoosts() {
  return std::ranges::any_of(GameSetting::LstDailyObj, [](const DailyTaskObj& task) {
    return task.idTask == kTwoBoostsTask && GameSetting::GetScoreDailyTask(task.idTask) < task.Goal;
  });
}

// The two together count for the task of using two different boosts in one level.
void EventRound::ChooseBoosts() {
  for (const int boost : kLevelBoosts) {
    if (!BoostRow::IsUnlocked(boost) || LevelBoosts::Owned(boost) < 1 || BoostRow::Chosen(boost)) {
      continue;
    }
    const std::string slot = fmt::format("btnBoost{}", boost);
    if (driver.IsShown(slot)) driver.Tap(slot).Wait(0.3f);
  }
}

void EventRound::Evening() {
  Tasks();
  Awards();
}

void EventRound::Wheel(const EventHabits& habits) {
  // A notice may stand over the side menu, and back from the resort the menu may be folded away.
  if (const auto spin = driver.Find("btnSpin"); spin && !spin->IsTappable()) ClearTheWay();
  if (const auto spin = driver.Find("btnSpin"); spin && !spin->IsTappable()) {
    driver.Tap("btnMenu").Wait(0.5f);
  }
  driver.Tap("btnSpin");
  if (!driver.WaitFor([&] { return driver.IsShown("SpinWheel"); }, 3)) return;
  Book("wheel", [&] {
    int paid = 0;
    for (int taps = 0; taps < kMostTaps; ++taps) {
      if (SpinWheelRules::HasFreeSpin()) {
        const bool forVideo =
            !engine::Prefs::HasKey(PlayerPrefKey::TIME_SPIN_ADS) &&
            engine::Prefs::GetInt(PlayerPrefKey::FREE_SPIN) >= GameSetting::maxFreeSpin;
        if (forVideo && !habits.watchVideos) break;
        if (forVideo) {
          driver.Tap("btnTurn");
          WatchVideo();
          continue;
        }
        if (!Spin()) return;
        continue;
      }
      if (paid >= habits.gemSpins || GameConstan::GetGem() < Common::SpinWheelGems) break;
      if (!Spin()) return;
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
        // What the last claim brought, such as a lesson on the chests, comes first.
        if (IsBeingTaught()) Settle();
        if (!driver.IsShown(claim) || !ScrollToReach(claim)) continue;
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

void EventRound::SwapTasks() {
  driver.Tap("btnDailyTask");
  if (!driver.WaitFor([&] { return driver.IsShown("DailyTaskController"); }, 3)) return;
  Settle();
  Book("swaps", [&] {
    const DailyTaskRefresh& price = ConnectDB::DailyTaskRefresh;
    for (int row = 0; row < std::ssize(GameSetting::LstDailyObj); ++row) {
      for (int tries = 0; tries < kMostSwaps; ++tries) {
        const DailyTaskObj& task = GameSetting::LstDailyObj[row];
        if (IsBroughtByTheDay(task.idTask) || DailyTaskDay::IsTaskClaimed(task.idTask)) break;
        const bool byVideo =
            engine::Prefs::GetInt(PlayerPrefKey::DAILYTASK_NUM_WATCHED_F5) < price.NumAds;
        if (!byVideo && GameConstan::GetGem() < price.Numprice + kGemsKept) return;
        const std::string refresh = fmt::format("task{}/btnRefesh", task.idTask);
        if (!driver.IsShown(refresh) || !ScrollToReach(refresh)) break;
        driver.Tap(refresh).Wait(0.5f);
        if (byVideo) WatchVideo();
        ++swaps;
      }
    }
  });
  Close("DailyTaskController", "DailyTask");
}

// The list holds three rows or so at a time: drag it gently until the button is in it.
bool EventRound::ScrollToReach(const std::string& button) {
  const Rect list = driver.Get("scrollDaily").rect;
  for (int drags = 0; drags < 12; ++drags) {
    const Shown shown = driver.Get(button);
    if (shown.IsTappable()) return true;
    const float away = shown.rect.Centre().y - list.Centre().y;
    const float step = std::clamp(away / 2, -list.Size().y / 3, list.Size().y / 3);
    const Vec2 by{0, step / 2};
    driver.Drag(list.Centre() + by, list.Centre() - by, 0.8f).Wait(1);
  }
  return false;
}

// A card's worth of building from the resort's missions, if a task asks for it and the cards are
// there; then back to the map.
void EventRound::Build() {
  const bool asks = std::ranges::any_of(GameSetting::LstDailyObj, [](const DailyTaskObj& task) {
    return (task.idTask == 29 || task.idTask == 30) &&
           GameSetting::GetScoreDailyTask(task.idTask) < task.Goal;
  });
  if (!asks || !driver.IsShown("btnResort")) return;
  driver.Tap("btnResort");
  if (!driver.WaitFor([&] { return driver.IsShown("DecorateController"); }, 10)) return;
  Settle();
  Book("builds", [&] {
    for (int taps = 0; taps < 2 && driver.IsShown("btnMission"); ++taps) {
      // The resort's lesson can start a moment after the resort opens, and leads the way itself.
      if (IsBeingTaught()) Settle();
      if (!driver.IsShown("btnMission")) break;
      driver.Tap("btnMission").Wait(1);
      const Ref<MissionController> list = MissionController::Instance;
      if (!list || list->lstItemmissionClone.empty()) break;
      const int cards = DataManager::GetInstance().GetDataCurrency().TotalCard;
      // Too few cards would only bring the offer of levels to win them.
      if (list->lstItemmissionClone.front()->numberCard > cards) {
        Close("MissionController", "Mission");
        break;
      }
      driver.Tap(Camera::WorldToScreen(
          list->lstItemmissionClone.front()->btnDoit->GetNode().WorldRect().Centre()));
      if (!driver.WaitFor([] { return static_cast<bool>(SelectOptionController::Instance); }, 3)) {
        if (driver.IsShown("btnClose")) driver.Tap("btnClose").Wait(1);
        break;
      }
      driver.Wait(1);
      driver.Tap(
          Camera::WorldToScreen(SelectOptionController::Instance->btnChoose->WorldRect().Centre()));
      driver.Wait(2.5f);
      if (DataManager::GetInstance().GetDataCurrency().TotalCard >= cards) break;
      ++builds;
    }
  });
  if (driver.IsShown("btnBackMap")) driver.Tap("btnBackMap");
  driver.WaitFor([&] { return driver.IsShown("MapScroll"); }, 15);
  // The map greets the player back with what it has to show.
  ClearTheWay();
  Close("DecorateController", "Decorate");
}

void EventRound::Awards() {
  // A screen that opened by itself, such as the pass at a new tier, has sent the menu away.
  if (const auto menu = driver.Find("btnMenu"); menu && menu->Unreached()) ClearTheWay();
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
