#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/storage/JsonFields.h"
#include "game/core/setting/StageSelection.h"
#include "tools/drive/bot/Bot.h"

namespace tools {

struct Player {
  std::optional<BotSkill> skill = BotSkill{};  ///< Without it, the player never taps.
  bool hasUpgrades = true;                     ///< Those that have been hinted at so far.
  uint64_t seed = 1;
};

inline constexpr Player kNormalPlayer{};
inline constexpr Player kSlowPlayer{.skill = BotSkill{1.5f, 0.8f}};
inline constexpr Player kIdlePlayer{.skill = std::nullopt};
inline constexpr Player kThriftyPlayer{.hasUpgrades = false};

/// A player with that many taps a second, whose reactions are about as quick as the hand.
Player PlayerAt(float pace);

struct Outcome {
  bool won = false;
  int score = 0;
  int coins = 0;
  bool lostAGuest = false;
  float seconds = 0;  ///< From the goal banner's end.
  std::vector<std::string> problems;
  JSON_FIELDS(won, score, coins, lostAGuest, seconds, problems)
};

/// Something that the kitchen can make.
struct Dish {
  static constexpr int kNoPlate = -1;

  int id = 0;
  int steps = 0;
  int line = kNoPlate;  ///< Which plates it is made on.
};
using Menu = std::vector<Dish>;

/// One stage in the real game. Each call runs a game of its own from a fresh save.
struct Trial {
  Outcome PlayedBy(const Player& player) const;
  Menu ReadMenu() const;

  game::StageId stage;
  /// Tables that stand in for the shipped ones.
  engine::Resources::Mount::Files drafts = {};
};

}  // namespace tools
