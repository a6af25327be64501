/*
 * Tests the campaign's promises by having bots play the shipped stages. Check builds one Verdict
 * for the scope and passes it each row of kPromises; Test picks the stages that the promise
 * covers, plays them in worker processes, judges the outcomes and adds figures and faults to the
 * Verdict. Play runs in a worker, so its result comes back as a copy; the Verdict itself changes
 * only in the parent.
 */
#include "tools/campaign/Check.h"

#include <algorithm>

#include "tools/campaign/Tables.h"
#include "tools/campaign/Trial.h"

namespace tools {
namespace {

using namespace game;

constexpr int kLastBeginnerLevel = 10;
constexpr int kSuperHard = 2;

bool IsAny(StageId) { return true; }
// Stage 1-10-1 is the last that counts; 1-10-2 and 1-11-1 do not.
bool IsForBeginners(StageId id) {
  return id.world == 1 && id.level <= kLastBeginnerLevel && id.stage == 1;
}
bool IsSuperHard(StageId id) {
  return Tables{Resources::Folder()}.RowOf(id).GemRewardHard == kSuperHard;
}

enum class Wins { All, None, Few };

/// What the campaign promises about one kind of player.
struct Promise {
  std::string_view name;  ///< Of the count of wins in the verdict.
  Player player;
  bool (*covers)(StageId);
  Wins wins;
};

// The normal player's row must stay first: Test takes the lengths of the levels from the row at
// this address.
constexpr Promise kPromises[] = {
    {"won", kNormalPlayer, IsAny, Wins::All},
    {"won_idle", kIdlePlayer, IsAny, Wins::None},
    {"won_slow_first_ten", kSlowPlayer, IsForBeginners, Wins::All},
    {"won_slow_super_hard", kSlowPlayer, IsSuperHard, Wins::Few},
    {"won_no_upgrades_super_hard", kThriftyPlayer, IsSuperHard, Wins::Few},
};

/// A level that hangs is one fault among others, and no reason to give no verdict.
Outcome Play(StageId stage, const Player& player) {
  try {
    return Trial{stage}.PlayedBy(player);
  } catch (const std::exception& error) {
    // The outcome stays lost with a score of 0, so a promise of Wins::All lists both the error and
    // "lost at 0".
    return {.problems{error.what()}};
  }
}

class Verdict {
 public:
  explicit Verdict(const Scope& scope)
      : stages{StagesOf(scope.restaurants)}, workers{scope.workers} {
    figures.Set("stages", stages.size());
    figures.Set("super_hard", std::ranges::count_if(stages, IsSuperHard));
  }

  void Test(const Promise& promise) {
    std::vector<StageId> covered;
    std::ranges::copy_if(stages, std::back_inserter(covered), promise.covers);
    const std::vector<Outcome> outcomes = MapInWorkers(
        promise.name, covered, workers, [&](StageId id) { return Play(id, promise.player); });
    for (size_t i = 0; i < covered.size(); ++i) Judge(promise, covered[i], outcomes[i]);

    const size_t wins = std::ranges::count_if(outcomes, &Outcome::won);
    figures.Set(promise.name, wins);
    // Few means under half: 2 wins in 5 pass, as 4 is less than 5, but 3 in 6 are a fault. No wins
    // at all pass too, even where no stage is covered.
    if (promise.wins == Wins::Few && wins > 0 && 2 * wins >= covered.size()) {
      faults.push_back(fmt::format("{}: {} of {}", promise.name, wins, covered.size()));
    }
    if (&promise == kPromises) NoteLengths(outcomes);
  }

  Json ToJson() const {
    Json verdict = figures;
    verdict.Set("faults", engine::ToJson(faults));
    verdict.Set("ok", faults.empty());
    return verdict;
  }

 private:
  void Judge(const Promise& promise, StageId stage, const Outcome& outcome) {
    const auto fault = [&](std::string_view what) {
      faults.push_back(fmt::format("{}: {}: {}", promise.name, NameOf(stage), what));
    };
    // Problems count as faults whether or not the stage ended as promised.
    std::ranges::for_each(outcome.problems, fault);
    if (promise.wins == Wins::None && outcome.won) fault("won");
    if (promise.wins == Wins::All && !outcome.won) fault(fmt::format("lost at {}", outcome.score));
  }

  void NoteLengths(const std::vector<Outcome>& outcomes) {
    const auto [shortest, longest] = std::ranges::minmax(outcomes, {}, &Outcome::seconds);
    figures.Set("shortest_seconds", std::lround(shortest.seconds));
    figures.Set("longest_seconds", std::lround(longest.seconds));
  }

  std::vector<StageId> stages;
  unsigned workers;
  Json figures;
  std::vector<std::string> faults;
};

}  // namespace

Json Check(const Scope& scope) {
  Verdict verdict{scope};
  for (const Promise& promise : kPromises) verdict.Test(promise);
  return verdict.ToJson();
}

}  // namespace tools
