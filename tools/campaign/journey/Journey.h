#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/JsonRecord.h"
#include "game/level/StageSelection.h"
#include "tools/drive/bot/Bot.h"

namespace tools {

struct JourneyPlan {
  /// A prepared save, with a new player's purse. Without it the save is new.
  std::optional<game::StageId> from;
  game::StageId to{.world = 2, .level = 120};  ///< The journey ends when this level is won.
  BotSkill skill;
  uint64_t seed = 1;
  std::filesystem::path shots;  ///< If set, gets a picture of each screen off the daily round.
};

/// Plays the campaign in one sitting, by taps and drags, with no purchase and no video. The verdict
/// says whether it `finished`, counts the stages and lists the `problems`; "ok" sums it up.
engine::Json Journey(const JourneyPlan& plan);

}  // namespace tools
