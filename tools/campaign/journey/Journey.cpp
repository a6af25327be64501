#include "tools/campaign/journey/Journey.h"

#include <iostream>

#include "engine/storage/JsonFields.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/maphub/UIMapHandle.h"
#include "tools/campaign/Tables.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Decorator.h"
#include "tools/drive/bot/EventRound.h"
#include "tools/drive/bot/Traveller.h"

namespace tools {
namespace {

using namespace game;

constexpr int kMostReplaysForCoins = 3;
/// With no way forward for so many stages, a player would have left.
constexpr int kMostStagesInPlace = 12;
/// The screens that come with every level.
constexpr std::string_view kDailyRound[] = {"LevelScreen", "GameWin", "MapScroll", "AdClip",
                                            "UIUpgrade"};

/// When a resort was finished: the level that was due then, and the days played by then.
struct ResortDone {
  int area = 0;
  int world = 0;
  int level = 0;
  int stages = 0;
  int days = 0;
  JSON_FIELDS(area, world, level, stages, days)
};

struct Verdict {
  bool ok = false;
  int eventDays = 0;
  std::map<std::string, Purse> events;
  bool finished = false;
  int stages = 0;
  int lost = 0;
  int replays_for_coins = 0;
  int most_replays_for_coins = 0;  ///< Before any one level.
  int minutes = 0;
  std::vector<std::string> problems;
  std::vector<ResortDone> resorts;
  JSON_FIELDS(ok, finished, stages, lost, replays_for_coins, most_replays_for_coins, minutes,
              problems, eventDays, events, resorts)
};

/// Reads the traveller's diary as it grows, shows the progress and keeps the verdict.
class Judge {
 public:
  void Follow(const std::vector<Traveller::Attempt>& diary) {
    while (verdict.stages < std::ssize(diary)) Note(diary[verdict.stages++]);
  }

  Verdict verdict;

 private:
  void Note(const Traveller::Attempt& attempt) {
    const auto& [stage, isForCoins, isForCards] = attempt.errand;
    std::cerr << fmt::format("{} {}{}, {} coins\n", NameOf(stage), attempt.won ? "won" : "lost",
                             isForCoins ? " for coins" : "", GameConstan::GetCoin());
    verdict.lost += !attempt.won;
    verdict.replays_for_coins += isForCoins;
    replays += isForCoins;
    verdict.most_replays_for_coins = std::max(verdict.most_replays_for_coins, replays);
    if (++stagesInPlace > kMostStagesInPlace) throw std::runtime_error{"gave up"};
    if (!attempt.won || isForCoins) return;

    if (replays > kMostReplaysForCoins) {
      verdict.problems.push_back(fmt::format("{} replays to afford {}", replays, NameOf(stage)));
    }
    replays = stagesInPlace = 0;
  }

  int replays = 0;
  int stagesInPlace = 0;
};

/// Numbered in the order taken.
class Album {
 public:
  Album(Driver& driver, std::filesystem::path folder) : driver{driver}, folder{std::move(folder)} {}

  void Shoot(std::string_view name) {
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    driver.Shot(folder / fmt::format("{:03}-{}-{}.png", ++count, NameOf(DueStage()), name));
  }

  void ShootIfRare(const Node& button) {
    const auto isIn = [path = button.Path()](std::string_view screen) {
      return path.find(screen) != std::string::npos;
    };
    if (std::ranges::none_of(kDailyRound, isIn)) Shoot(button.name);
  }

 private:
  Driver& driver;
  std::filesystem::path folder;
  int count = 0;
};

/// The days of the live events: when enough stages have been played, the next day comes, and the
/// player takes what it gives. It also books what the levels pay in those days.
class Calendar {
 public:
  Calendar(Driver& driver, const JourneyPlan& plan) : driver{driver}, plan{plan}, round{driver} {}

  bool IsOn() const { return day < plan.eventDays; }

  /// Whether the traveller should stop for the events.
  bool IsDue(size_t stages) const {
    return IsOn() && (driver.IsShown("DailyBonusController") ||
                      (stages >= stagesAtDawn + plan.stagesADay && driver.IsShown("MapScroll") &&
                       UIMapHandle::LstpopupInited().empty()));
  }

  void Attend(size_t stages) {
    if (driver.IsShown("DailyBonusController")) return round.Calendar();
    if (stages < stagesAtDawn + plan.stagesADay) return;
    round.ClearTheWay();
    round.Evening();
    if (++day >= plan.eventDays) return;
    const DateTime noon = *DateTime::Parse(WallClock::Now().ToString().substr(0, 10) + " 12:00:00");
    const DateTime next = noon.AddDays(1).AddMinutes(2 * day);  // See the gifts' periods.
    driver.LetTimePass(static_cast<double>((next - WallClock::Now()).ticks) / TimeSpan::kSecond);
    driver.Wait(2);
    round.ClearTheWay();
    round.Morning({.watchVideos = true});
    stagesAtDawn = stages;
  }

  /// Told of the traveller's taps: a level's pay is what it holds on leaving the result.
  void Notice(const Node& button) {
    if (!IsOn()) return;
    if (button.name == "btnPlay") atPlay = Purse::Now();
    if (button.name == "btnTaptpContinue" || button.Path().ends_with("GameLose/btnClose")) {
      if (atPlay) levels += Purse::Now() - *atPlay;
      atPlay.reset();
    }
  }

  void Report(Verdict& verdict) const {
    verdict.eventDays = day;
    verdict.events = round.earned;
    Purse all;
    for (const auto& [event, purse] : round.earned) all += purse;
    verdict.events["all events"] = all;
    verdict.events["levels"] = levels;
  }

 private:
  Driver& driver;
  const JourneyPlan& plan;
  EventRound round;
  int day = 0;
  size_t stagesAtDawn = 0;
  std::optional<Purse> atPlay;
  Purse levels;
};

/// Spends the cards in the resorts as soon as they pay for an object, area 1 first, and area 2
/// once the second world has been reached.
class Builder {
 public:
  Builder(Driver& driver, const JourneyPlan& plan)
      : driver{driver}, plan{plan}, decorator{driver} {}

  bool IsDue() const {
    const int area = Area();
    return area != 0 && CanBuild(area) && IsResortButtonFree(driver) && driver.IsShown("MapScroll");
  }

  void Build(size_t stages, Verdict& verdict) {
    const int area = Area();
    decorator.Visit(area);
    if (!IsResortComplete(area)) return;
    const StageId due = DueStage();
    const int played = static_cast<int>(stages);
    verdict.resorts.push_back({area, due.world, due.level, played, played / plan.stagesADay});
    std::cerr << fmt::format("area {} complete at {}, after {} stages\n", area, NameOf(due),
                             played);
  }

  /// The area being built, or 0 while none is open or all are complete.
  static int Area() {
    if (!IsResortComplete(1)) return IsResortOpen(1) ? 1 : 0;
    return IsResortOpen(2) && !IsResortComplete(2) ? 2 : 0;
  }

 private:
  Driver& driver;
  const JourneyPlan& plan;
  Decorator decorator;
};

}  // namespace

Json Journey(const JourneyPlan& plan) {
  RequireStage(plan.to);
  Driver driver{{.seed = plan.seed}};
  if (plan.from) PrepareMapFor(*plan.from);
  Album album{driver, plan.shots};
  Traveller traveller{driver, plan.skill};
  Calendar calendar{driver, plan};
  Builder builder{driver, plan};
  // Cards are for the resorts: while one is unfinished, each level's card is worth its stage, even
  // before the lake has opened.
  traveller.wantsCards = [] {
    const int area = Builder::Area();
    return area != 0 ? WantsCards(area) : IsResortOpen(1) && !IsResortComplete(2);
  };
  traveller.beforeTap = [&](const Node& button) {
    album.ShootIfRare(button);
    calendar.Notice(button);
  };

  Judge judge;
  Verdict& verdict = judge.verdict;
  try {
    driver.Frame();
    const auto hasArrived = [&] {
      return DataManager::GetInstance().GetLevelStage(plan.to.world, plan.to.level) > 0 &&
             driver.IsShown("MapScroll");
    };
    while (!hasArrived()) {
      traveller.PlayUntil([&] {
        judge.Follow(traveller.Diary());
        return hasArrived() || calendar.IsDue(traveller.Diary().size()) || builder.IsDue();
      });
      if (calendar.IsDue(traveller.Diary().size())) calendar.Attend(traveller.Diary().size());
      if (builder.IsDue()) builder.Build(traveller.Diary().size(), verdict);
    }
    verdict.finished = true;
  } catch (const std::exception& error) {
    verdict.problems.push_back(fmt::format("{} at {}", error.what(), NameOf(DueStage())));
  }
  album.Shoot("end");

  calendar.Report(verdict);
  std::ranges::copy(Problems::All(), std::back_inserter(verdict.problems));
  verdict.minutes = Time::Frame() * Driver::kFrameSeconds / 60;
  verdict.ok = verdict.finished && verdict.problems.empty();
  return ToJson(verdict);
}

}  // namespace tools
