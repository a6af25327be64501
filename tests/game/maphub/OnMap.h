#pragma once

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PaidPeriod.h"
#include "game/rewards/BoxReward2020.h"
#include "tests/support/game/Game.h"

namespace game {

/// A game that has been started and has come to rest on the map.
class OnMap : public Game {
 public:
  explicit OnMap(const Save& save, const Options& options = {}) : Game{save, options} {
    Until("UIMapHandle").Wait(2);
  }

  /// Moves the wall clock only, and lets the screens notice.
  Driver& Skip(double minutes) {
    WallClock::Advance(minutes * 60);
    return Wait(1.1f);
  }
  /// Time goes by, on the wall clock and the device's own alike, and the screens notice.
  Driver& Pass(double minutes) {
    LetTimePass(minutes * 60);
    return Wait(1.1f);
  }
  Driver& WatchVideo() { return Until("AdClip").Wait(6); }
  /// Taps through the chest that shows a reward.
  Driver& TakeReward() {
    Until("btnBox");
    for (int taps = 0; taps < 20 && BoxReward2020::Instance; ++taps) Tap({640, 400}).Wait(1);
    return Wait(1);
  }

  static DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }
};

/// A player at that level who has seen today's calendar, and been told of every award, so that
/// no notice stands in the way of what a test opens.
inline Save Regular(int level = 8) {
  constexpr int kAwards = 36, kTiers = 5;
  return Save{}.AtLevel(level).Pref("TimeLogin_1", "2030/01/10 08:00:00").With([] {
    for (int id = 1; id <= kAwards; ++id) {
      engine::Prefs::SetInt("ShowAchievementNum" + std::to_string(id), kTiers);
    }
  });
}

/// The length of the last period of infinite hearts in minutes: what the rewards that lengthened it
/// while it ran added up to.
inline int InfiniteHeartMinutes() {
  const auto period = PaidPeriod::Read(OnMap::Currency().InfiniteHearts.Get());
  return period ? static_cast<int>(period->length.TotalMinutes()) : 0;
}

inline Save Holding(int hearts, int gems) {
  return Regular().With([=] {
    GameConstan::SetHeart(hearts);
    OnMap::Currency().Gems = gems;
  });
}

}  // namespace game
