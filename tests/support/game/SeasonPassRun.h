#pragma once

#include "tools/drive/Driver.h"

namespace game {

/// What a run through the season pass took.
struct SeasonPassClaims {
  int free = 0;     ///< Free rewards claimed.
  int premium = 0;  ///< Premium ones.
  bool lastGift = false;
};

/// Plays the season pass by taps, as far as the player's points reach, from the map at rest and
/// back to it: opens it from the side menu, follows its tutorial, buys the premium pass through
/// the test store first if `buyPremium` and it is not bought yet, claims every reached reward in
/// turn along the track and then the last gift, and closes it again. Where the map offers no pass
/// (before its level, or past its season) it does nothing. It can be run again as more is reached.
SeasonPassClaims ClaimSeasonPass(tools::Driver& game, bool buyPremium);

/// Slides the open season pass's track until `what`, a part of a tier or of the last gift, can be
/// tapped. Throws if it never can.
void BringIntoReach(tools::Driver& game, const std::string& what);

}  // namespace game
