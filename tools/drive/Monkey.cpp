#include "tools/drive/Monkey.h"

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/setting/LevelState.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/ui/popup/PopupBase.h"
#include "tools/drive/Driver.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

/// When this much abuse has not changed what can be tapped, there is no way out.
constexpr float kStuckSeconds = 180;
constexpr float kClockJumps[] = {30, 1800, 86'400, 5 * 86'400, 400 * 86'400};

}  // namespace

void Monkey::Run(float seconds) {
  stuckAt = Time::Deadline{kStuckSeconds, true};
  for (const Time::Deadline end{seconds, true}; !end.HasPassed(); ++actions) {
    Act();
    driver.Wait(random.Range(0.0f, 0.4f));
    CheckBalances();
    CheckForAWayOut();
    for (const auto& popup : Scenes::FindAll<game::PopupBase>())
      popupsSeen.emplace(popup->TypeName());
  }
  Http::SetOnline(true);
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  constexpr Habit kHabits[] = {
      {470, &Monkey::TapSomething},
      {30, &Monkey::Hold},
      {100, &Monkey::TapTwice},
      {150, &Monkey::TapAnywhere},
      {80, &Monkey::TapWithTwoFingers},
      {70, &Monkey::Drag},
      {30, &Monkey::Cook},
      {40, &Monkey::Idle},
      {12, &Monkey::GoToTheBackground},
      {10, &Monkey::SwitchTheNetwork},
      {8, &Monkey::MoveTheClock},
  };
  int draw = random.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    draw -= habit.weight;
    if (draw < 0) return (this->*habit.act)();
  }
}

void Monkey::TapSomething() { driver.Tap(AnyTappable()); }

void Monkey::TapTwice() {
  const Vec2 spot = AnyTappable();
  driver.Tap(spot).Wait(random.Range(0.0f, 0.1f)).Tap(spot);
}

void Monkey::TapAnywhere() { driver.Tap(AnySpot()); }

// Anywhere, since what a tutorial asks to be held lies under its dim and counts as covered.
void Monkey::Hold() { driver.Hold(AnySpot(), random.Range(0.4f, 1.5f)); }

void Monkey::TapWithTwoFingers() {
  const Vec2 spots[] = {AnyTappable(), AnyTappable()};
  for (const auto touch : {Input::Press, Input::Release}) {
    for (const int finger : {0, 1}) touch(finger, spots[finger]);
    driver.Frame();
  }
}

void Monkey::Drag() {
  const Vec2 from = AnySpot();
  driver.Drag(from, AnySpot(), random.Range(0.05f, 0.6f));
}

// Chance alone would never win a level, and so never see what comes after.
void Monkey::Cook() {
  const auto isOver = [] {
    return !game::GameManage::Instance || !game::GameSetting::isStartGame ||
           game::GameSetting::isOnPause;
  };
  if (!isOver()) CookUntil(driver, isOver, random.Range(10.0f, 120.0f));
}

void Monkey::Idle() { driver.Wait(random.Range(1.0f, 8.0f)); }

void Monkey::GoToTheBackground() {
  driver.SetBackground(true);
  WallClock::Advance(random.Range(1, 3600));
  driver.SetBackground(false);
}

void Monkey::SwitchTheNetwork() { Http::SetOnline(!Http::IsOnline() || random.Value() < 0.5f); }

void Monkey::MoveTheClock() {
  const float jump = kClockJumps[random.Range(0, static_cast<int>(std::size(kClockJumps)))];
  WallClock::Advance(jump * random.Range(-1.0f, 1.5f));
}

void Monkey::CheckBalances() const {
  game::DataCurrency& currency = game::DataManager::GetInstance().GetDataCurrency();
  if (currency.Gems < 0) Problem("The gems are negative");
  if (Prefs::GetInt("PlayerHeart") < 0) Problem("The hearts are negative");
  for (int boost = 1; boost <= game::kBoostCount; ++boost) {
    if (currency.GetBooster(game::BoostOfNumber(boost)) < 0) Problem("Boost {} is negative", boost);
  }
}

void Monkey::CheckForAWayOut() {
  if (std::exchange(choicesChanged, false)) stuckAt = Time::Deadline{kStuckSeconds, true};
  if (!stuckAt.HasPassed()) return;
  // A lesson that wants something held offers nothing to tap, and is still a way out.
  if (IsBeingTaught() && FollowTutorialStep(driver)) {
    stuckAt = Time::Deadline{kStuckSeconds, true};
    return;
  }
  Problem("No way out of scene {}; it offers {}", Scenes::ActiveIndex(),
          lastChoices.empty() ? "nothing to tap" : *lastChoices.begin());
}

Vec2 Monkey::AnySpot() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

Vec2 Monkey::AnyTappable() {
  std::vector<Shown> tappable = driver.Tree();
  std::erase_if(tappable, [](const Shown& shown) { return !shown.IsTappable(); });
  std::set<std::string> choices;
  for (const Shown& shown : tappable) choices.insert(shown.node->Path());
  choicesChanged |= std::exchange(lastChoices, choices) != choices;
  return tappable.empty()
             ? AnySpot()
             : tappable[random.Range(0, static_cast<int>(tappable.size()))].rect.Centre();
}

}  // namespace tools
