#include "tools/campaign/journey/Journey.h"

#include <iostream>

#include "engine/storage/JsonFields.h"
#include "engine/time/Time.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "tools/campaign/Tables.h"
#include "tools/drive/StageSetup.h"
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

struct Verdict {
  bool ok = false;
  bool finished = false;
  int stages = 0;
  int lost = 0;
  int replays_for_coins = 0;
  int most_replays_for_coins = 0;  ///< Before any one level.
  int minutes = 0;
  std::vector<std::string> problems;
  JSON_FIELDS(ok, finished, stages, lost, replays_for_coins, most_replays_for_coins, minutes,
              problems)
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
    const auto& [stage, isForCoins] = attempt.errand;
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

}  // namespace

Json Journey(const JourneyPlan& plan) {
  RequireStage(plan.to);
  Driver driver{{.seed = plan.seed}};
  if (plan.from) PrepareMapFor(*plan.from);
  Album album{driver, plan.shots};
  Traveller traveller{driver, plan.skill};
  traveller.beforeTap = [&](const Node& button) { album.ShootIfRare(button); };

  Judge judge;
  Verdict& verdict = judge.verdict;
  try {
    driver.Frame();
    traveller.PlayUntil([&] {
      judge.Follow(traveller.Diary());
      return DataManager::GetInstance().GetLevelStage(plan.to.world, plan.to.level) > 0 &&
             driver.IsShown("MapScroll");
    });
    verdict.finished = true;
  } catch (const std::exception& error) {
    verdict.problems.push_back(fmt::format("{} at {}", error.what(), NameOf(DueStage())));
  }
  album.Shoot("end");

  std::ranges::copy(Problems::All(), std::back_inserter(verdict.problems));
  verdict.minutes = Time::Frame() * Driver::kFrameSeconds / 60;
  verdict.ok = verdict.finished && verdict.problems.empty();
  return ToJson(verdict);
}

}  // namespace tools
