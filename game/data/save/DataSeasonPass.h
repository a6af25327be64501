#pragma once

#include <string>

#include "game/data/save/Stored.h"

namespace game {

/// The player's season: points, the premium pass, claimed tiers and the tries at each stage.
class DataSeasonPass final : public DataManagerBase {
 public:
  static constexpr char kOk[] = "OK";
  static constexpr char kClaimed[] = "CLAIMED";
  static constexpr int kSeasonDays = 30;
  /// What a heart reward of the pass raises the maximum to, for good.
  static constexpr int kMaxHearts = 8;

  DataSeasonPass() : DataManagerBase{"season_pass_1"} {}

  /// `kClaimed` once the tier's premium or free reward was taken.
  StoredText SSP_CLAIM_BUY(int tier) { return Mark("SSP_CLAIM_BUY_" + std::to_string(tier)); }
  StoredText SSP_CLAIM_FREE(int tier) { return Mark("SSP_CLAIM_FREE_" + std::to_string(tier)); }

  /// Names a stage for the six marks below, each `kOk` once it has happened this season.
  static std::string StageKey(int world, int level, int stage) {
    return std::to_string(world) + "_" + std::to_string(level) + "_" + std::to_string(stage);
  }
  StoredText SSP_FIRST_PLAY_LEVEL(const std::string& stage) {
    return Mark("SSP_FIRST_PLAY_LEVEL" + stage);
  }
  StoredText SSP_SECOND_PLAYER_LEVEL(const std::string& stage) {
    return Mark("SSP_SECOND_PLAYER_LEVEL" + stage);
  }
  StoredText SSP_WIN_FIRST(const std::string& stage) { return Mark("SSP_WIN_FIRST" + stage); }
  StoredText SSP_LOSE_FIRST(const std::string& stage) { return Mark("SSP_LOSE_FIRST" + stage); }
  StoredText SSP_WIN_SECOND(const std::string& stage) { return Mark("SSP_WIN_SECOND" + stage); }
  StoredText SSP_LOSE_SECOND(const std::string& stage) { return Mark("SSP_LOSE_SECOND" + stage); }

  StoredInt SSP_POINT{this, "SSP_POINT", {.initial = 0}};
  /// `kOk` once the premium pass is bought.
  StoredText SSP_PURCHASE = Mark("SSP_PURCHASE");
  /// When the season began (UTC); empty before.
  StoredText SSP_TIME_START = Mark("SSP_TIME_START");
  /// `kOk` once the rewards left at the season's end were granted.
  StoredText SSP_CLAIMED_OUTTIME = Mark("SSP_CLAIMED_OUTTIME");

 private:
  StoredText Mark(std::string key) { return {this, std::move(key), {.initial = ""}}; }
};

}  // namespace game
