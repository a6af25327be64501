#pragma once

#include "tools/drive/Driver.h"

namespace tools {

/// How quick a player the bot is.
struct BotSkill {
  float tapsPerSecond = 3;
  /// How long something has to show before the bot acts on it.
  float reactionSeconds = 0.4f;
};

struct LevelResult {
  bool won = false;
  int score = 0;
  int goal = 0;
};

/// Also true while an offer to go on is up, and outside a level.
bool IsLevelOver();

/// Plays the running level by taps, with no boosts, until it is won or can only go on by an offer.
/// It follows any tutorial, even one that has it accept an offer. Throws if no level is running or
/// if it never ends.
LevelResult Cook(Driver& driver, const BotSkill& skill = {});

/// Plays on until `isDone`, or for that many seconds. False if they ran out.
bool CookUntil(Driver& driver, const std::function<bool()>& isDone, float seconds,
               const BotSkill& skill = {});

}  // namespace tools
