// Each stage has a pace-setter: the bot, slowed down to the player whom the stage is meant to
// stretch. Guests come about as fast as it can serve them, and the goal is a share of its score.

#include "tools/campaign/generate/Calibration.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/campaign/generate/Heat.h"

namespace tools {
namespace {

using namespace game;
using DraftFiles = Resources::Mount::Files;

constexpr float kLongerPerStage = 0.14f;
/// The first guest's walk in and the last one's walk out.
constexpr float kWalkingSeconds = 9;
constexpr int kFewestGuests = 6;
constexpr int kShortestInterval = 2;
constexpr int kEndlessPatience = 999;
constexpr int kComboSeconds = 4;
constexpr int kAttempts = 8;
constexpr int kPatiencePerAttempt = 3;
constexpr float kLoadPerAttempt = 0.04f;
/// Of the guests. With fewer, a like would feel like luck.
constexpr float kLeastLiking = 0.6f;

/// The normal player and two much like it, so that no stage hangs on one lucky run.
constexpr Player kJury[] = {kNormalPlayer,
                            {.skill = BotSkill{2.8f, 0.45f}, .seed = 2},
                            {.skill = BotSkill{3.2f, 0.35f}, .seed = 3}};
/// A mark must be true: this pace misses a hard goal, as the slow player does a super-hard one.
constexpr float kTooSlowForHard = 1.4f;
/// By how much, where the ceiling allows.
constexpr float kOutOfReach = 1.08f;

std::string HintText(const std::vector<UpgradeHint>& hints) {
  std::vector<std::string> pairs;
  for (const UpgradeHint& hint : hints)
    pairs.push_back(fmt::format("{}_{}", hint.item, hint.level));
  return pairs.empty() ? "0" : fmt::format("{}", fmt::join(pairs, ","));
}

/// Plays drafts of one level in a kitchen with all that has been hinted at by then.
class TestKitchen {
 public:
  TestKitchen(const RestaurantDesign& design, const DraftFiles& tables)
      : design{design}, tables{tables} {}

  Trial TrialOf(int stage, TableGameplay row, const Orders& orders) const {
    row.NeedToUpgrade = HintText(design.HintsUpTo(row.Level));
    row.Goal = 1;  // So that only a broken condition loses.
    Trial trial{{design.world, row.Level, stage}, tables};
    for (int each = 1; each <= kStages; ++each) {
      trial.drafts.insert(Draft(StageTableName(design.restaurant, each),
                                ToJson(Rows<TableGameplay>{{row.Level, row}})));
    }
    trial.drafts.insert(
        Draft(OrderTableName(design.restaurant, stage), ToJson(Rows<Orders>{{row.Level, orders}})));
    return trial;
  }

  Offer OfferAt(int level) const {
    Offer offer{MenuAt(level)};
    int latest = 0;
    for (const LevelDesign& each : design.levels) {
      if (each.newFood != 0 && each.level <= level) latest = each.level;
    }
    const Menu before = latest > design.levels.front().level ? MenuAt(latest - 1) : Menu{};
    for (const Dish& dish : offer.menu) {
      if (!std::ranges::count(before, dish.id, &Dish::id)) offer.newest.push_back(dish.id);
    }
    if (offer.newest.empty()) throw std::runtime_error{"the latest food adds no dish"};
    return offer;
  }

 private:
  Menu MenuAt(int level) const {
    const TableGameplay row{.Level = level, .Type = 1, .CusNum = 1, .TimeWait = kEndlessPatience};
    return TrialOf(1, row, {{1}, {1}}).ReadMenu();
  }

  const RestaurantDesign& design;
  const DraftFiles& tables;
};

class StageMaker {
 public:
  /// `before` is the stage that this one must outdo, or an empty row.
  StageMaker(const TestKitchen& kitchen, const LevelDesign& level, int stage, TableGameplay before)
      : kitchen{kitchen}, level{level}, stage{stage}, before{before}, heat{level, stage} {}

  /// Each attempt that fails is followed by one with other orders and more patient guests.
  CalibratedStage Make(const Offer& offer) {
    // A queue that never clears would leave no likes to be won.
    float load = heat.Blend(0.68f, level.goal == Goal::Likes ? 1.05f : 1.25f);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      orders = DrawOrders(level, stage, offer, attempt);
      SetPace(load, kPatiencePerAttempt * attempt);
      const Outcome paced = Play(PaceSetter());
      const int ceiling = IsFair(paced) ? WorstOfJury() * Ceiling() : 0;
      if (ceiling >= before.Goal + GoalStep()) {
        row.Goal = ChooseGoal(paced, ceiling);
        return {row, orders, paced.coins * std::min(row.Goal, paced.score) / paced.score};
      }
      // Either it is too much, or too few guests come for a higher goal than before.
      load += ceiling == 0 ? -kLoadPerAttempt : 2 * kLoadPerAttempt;
    }
    throw std::runtime_error{fmt::format("the bot cannot cope with stage {}", stage)};
  }

 private:
  Player PaceSetter() const { return PlayerAt(heat.Blend(0.9f, 2.5f)); }

  /// The share of the jury's worst score that no goal exceeds. The pace-setter's score is not limit
  /// enough: a slow player's serves bunch up into combos that a prompt one never gets.
  float Ceiling() const { return heat.Blend(0.72f, 0.93f); }

  Outcome Play(const Player& player) const {
    return kitchen.TrialOf(stage, row, orders).PlayedBy(player);
  }

  /// With a queue at the door and nobody giving up.
  float MeasureSecondsPerGuest() {
    row = {.Level = level.level,
           .Type = static_cast<int>(level.goal),
           .CusNum = static_cast<int>(orders.size()),
           .TimeWait = kEndlessPatience,
           .TimeInit = 1,
           .TimeCombo = kComboSeconds};
    return (Play(PaceSetter()).seconds - kWalkingSeconds) / orders.size();
  }

  /// At a `load` of 1, guests come exactly as fast as the pace-setter serves them.
  void SetPace(float load, int extraPatience) {
    const float serving = MeasureSecondsPerGuest();
    row.TimeInit = std::max<int>(kShortestInterval, std::lround(serving / load));
    row.TimeWait = std::lround(Patience(serving)) + extraPatience;
    row.ExtraTime = std::lround(heat.Blend(4, 2));
    row.Mode = static_cast<int>(level.limit);
    row.Codition = static_cast<int>(level.condition);

    const float seconds = level.seconds * (1 + kLongerPerStage * (stage - 1));
    const float perGuest = std::max<float>(row.TimeInit, serving);
    guests = std::max<int>(kFewestGuests, std::ceil((seconds - kWalkingSeconds / 2) / perGuest));
    if (level.limit == Limit::Guests) guests = std::max(guests, before.CusNum + 1);
    row.CusNum = level.limit == Limit::Timed ? 5 * std::lround(seconds / 5) : guests;
  }

  float Patience(float serving) const {
    const float seconds = heat.Blend(24, 9) + serving * heat.Blend(2, 1.6f);
    // A like is gone when half of it is.
    const bool needsSlack = level.goal == Goal::Likes || level.condition == Condition::NoLeave;
    return needsSlack ? 1.25f * seconds : seconds;
  }

  bool IsFair(const Outcome& paced) const {
    if (!paced.won || (paced.lostAGuest && !heat.IsHard())) return false;
    return level.goal != Goal::Likes || paced.score >= kLeastLiking * guests;
  }

  /// 0 if one of them breaks the condition.
  int WorstOfJury() const {
    int worst = INT_MAX;
    for (const Player& juror : kJury) {
      const Outcome outcome = Play(juror);
      if (!outcome.won) return 0;
      worst = std::min(worst, outcome.score);
    }
    return worst;
  }

  int GoalStep() const { return level.goal == Goal::Coins ? 5 : 1; }

  int ChooseGoal(const Outcome& paced, int ceiling) const {
    const int step = GoalStep();
    int goal = std::max<int>(paced.score * heat.Blend(0.68f, 1), before.Goal + step);
    if (heat.IsHard()) {
      const Outcome slow = Play(heat.IsSuperHard() ? kSlowPlayer : PlayerAt(kTooSlowForHard));
      if (slow.won) {
        goal = std::max<int>(goal, slow.score * kOutOfReach + step);
      }
    }
    return std::min(goal, ceiling) / step * step;
  }

  const TestKitchen& kitchen;
  const LevelDesign& level;
  int stage;
  TableGameplay before;
  Heat heat;
  TableGameplay row;
  Orders orders;
  int guests = 0;  ///< As many as are expected, in a timed stage.
};

/// The boost that helps most where one is wanted.
int RecommendedBoost(const LevelDesign& level, Heat heat) {
  constexpr int kNone = -1, kNoBurning = 1, kDoubleCoins = 3, kFastCooking = 6, kEasyCombos = 11;
  if (level.condition == Condition::NoBurn) return kNoBurning;
  if (!heat.IsHard()) return kNone;
  if (level.goal != Goal::Coins) return kFastCooking;
  return level.appetite == Appetite::Large && !heat.IsSuperHard() ? kEasyCombos : kDoubleCoins;
}

void Label(TableGameplay& row, const LevelDesign& level, int stage) {
  const Heat heat{level, stage};
  row.RewardGem = stage == kStages ? 1 : 0;
  row.FlagHard = heat.IsHard();
  row.GemRewardHard = heat.IsHard() + heat.IsSuperHard();
  row.Boost = RecommendedBoost(level, heat);
  row.NeedToUpgrade = HintText(level.hints);
}

}  // namespace

std::vector<CalibratedStage> Calibrate(const RestaurantDesign& design, const LevelDesign& level,
                                       const DraftFiles& tables) try {
  const TestKitchen kitchen{design, tables};
  const Offer offer = kitchen.OfferAt(level.level);
  std::vector<CalibratedStage> stages;
  for (int stage = 1; stage <= kStages; ++stage) {
    const TableGameplay before = stages.empty() ? TableGameplay{} : stages.back().row;
    stages.push_back(StageMaker{kitchen, level, stage, before}.Make(offer));
    Label(stages.back().row, level, stage);
  }
  return stages;
} catch (const std::exception& error) {
  throw std::runtime_error{fmt::format("level {}-{}: {}", design.world, level.level, error.what())};
}

DraftFiles::value_type Draft(std::string_view name, const Json& table) {
  return {fmt::format("tables/{}.json", name), table.Dump()};
}

}  // namespace tools
