#pragma once

#include "game/data/save/Stored.h"

namespace game {

/// The player's progress in one world.
class DataWorldmap final : public DataManagerBase {
 public:
  explicit DataWorldmap(int id);

  /// What a world holds at first. It depends on the world the player is in, not the one asked.
  static int StartingCoins();

  /// The most that the bar has room for. Amounts stop there.
  static constexpr int kMostCoins = 99'999'999;
  static constexpr int kFirstGate = 11;

  /// May go negative, where a price was taken before it was checked.
  StoredInt Coins() {
    return {this,
            "map_coin",
            {.initial = StartingCoins(), .lowest = -kMostCoins, .highest = kMostCoins}};
  }

  void LoadAllDatas() override;

  /// The stage reached of a level, within 0 to 3 whatever the store holds.
  int StageOf(int level);
  /// The world's last level: every level number that the store holds lies at or below it.
  int LastLevel() const;

  const int Id;
  /// The stage reached (0 to 3) by level number.
  DataManagerBase dataLevelStage;

  /// The highest unlocked level; 0 in a world never opened.
  StoredInt UnlockState{this, "unlock", {.initial = 0, .lowest = 0, .highest = LastLevel()}};
  StoredInt TotalKeys{this, "total_keys", {.initial = 0, .lowest = 0, .highest = LastLevel()}};
  /// The level behind the next key gate. The first gate stands after the first group, the last
  /// on the world's last level.
  StoredInt KeyUnlock{this,
                      "level_key_lock",
                      {.initial = kFirstGate, .lowest = kFirstGate, .highest = LastLevel()}};
  /// 1 once the gift for completing the world was given.
  StoredInt RewardWorld{this, "RewardWorld", {.initial = 0, .lowest = 0, .highest = 1}};
  /// When the player first entered this world's map (UTC).
  StoredText FIRSTPLAYMAP2{this, "FIRSTPLAYMAP2_1", {.initial = ""}};
};

}  // namespace game
