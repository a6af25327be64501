#pragma once

#include "game/core/PrefValue.h"

namespace game {

/// The version of the game whose news the player has seen.
inline constexpr PrefValue<std::string> kThanksVersion{"ThanksVersion"};
/// Exists once the privacy policy is accepted.
inline constexpr PrefValue<int> kFirstInteraction{"FirstInteraction"};
inline constexpr PrefValue<std::string> kIntro{"Intro"};

}  // namespace game
