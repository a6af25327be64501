#pragma once

#include "game/data/RewardType.h"

/// What the time since the player's last visit has earned.
namespace game::Visits {

/// Records this visit. After four days away it also grants a gift, and gives it for showing.
RewardList GrantWelcomeBack();

/// Calendar days since the login calendar was last claimed; 0 if that is not known.
int CheckTimeLogin();
bool IsDailyBonusDue();

}  // namespace game::Visits
