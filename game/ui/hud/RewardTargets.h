#pragma once

#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace game {

/// Where revealed rewards fly when no compact bar is showing. The screens that have such places
/// fill them in; one that is absent or inactive is passed over.
struct RewardTargets {
  static RewardTargets& Get() { return PerRun<RewardTargets>(); }

  /// Null if there is no place for that kind on screen.
  Node* For(REWARD_TYPE type) const;

  Ref<Node> coins, gems, hearts;  ///< The icons of the map's top bar.
  Ref<Node> menu;                 ///< The side menu's button, for what has no counter.
  Ref<Node> medal;                ///< On the daily-task screen.
  /// The map's top bar counts up to the balances.
  Signal<REWARD_TYPE> landed;
  /// The coins and gems to show while a reveal holds some that have not landed yet.
  Signal<int, int> holding;
};

/// Coins, gems and hearts, which the currency bars show.
bool HasCounter(REWARD_TYPE type);

}  // namespace game
