#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/JsonRecord.h"
#include "game/core/setting/StageSelection.h"
#include "tools/drive/bot/Bot.h"

namespace tools {

struct JourneyPlan {
  /// A prepared save, with a new player's purse. Without it the save is new.
  std::optional<game::StageId> from;
  game::StageId to{.world = 2, .level = 120};  ///< The journey ends when this level is won.
  BotSkill skill;
  uint64_t seed = 1;
  std::filesystem::path shots;  ///< If set, gets a picture of each screen off the daily round.
  /// For so many days the player also takes the day's live events, with their videos, and a
  /// day passes after each `stagesADay` stages.
  int eventDays = 40;
  int stagesADay = 6;
};

/// Plays the campaign in one sitting, by taps and drags, with no purchase and no video in the
/// levels. The verdict says whether it `finished`, counts the stages and lists the `problems`;
/// "ok" sums it up. Its `events` give what each live event paid over the event days, beside what
/// the levels paid in those days (`levels`, before upgrades are bought).
engine::Json Journey(const JourneyPlan& plan);

}  // namespace tools
