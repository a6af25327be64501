#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"
#include "tests/support/server/Databases.h"

namespace tools {

inline constexpr char kGemPack[] = "com.brisklark.plumtoast.gem01";

/// What a player sees of a save: the gems, the first world's coins and its highest open level.
struct Progress {
  int gems = 0, coins = 0, unlocked = 0;
  bool operator==(const Progress&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << fmt::format("{} gems, {} coins, level {}", p.gems, p.coins, p.unlocked);
  }
};

/// Ann and Bob, a player's two devices, each a game of its own on one server, on each database.
class OneAccount : public test::EachDatabase {
 protected:
  void SetUp() override;

  engine::Json Do(std::string_view line) { return players->Do(line); }

  Progress OnDevice(std::string_view game);
  /// The account's save as the server keeps it.
  Progress OnServer(int64_t user);
  /// A store of the account's save as the server keeps it.
  engine::Json ServerStore(int64_t user, std::string_view store);

  /// Closes what a purchase or a daily bonus brought, and whatever else the map opens by itself.
  void BackToTheMap(std::string_view game);
  /// Ann's account on the network, taken to Bob's device with its code: the account's id. Ann
  /// has won up to `level`.
  int64_t OneAccountOnTwoDevices(int level = 3);
  /// Buys the first gem pack in the shop, by taps, and comes back to the map: its gems.
  int BuyGems(std::string_view game);
  /// Plays the level after the one shown last on the map, from the map, and wins it.
  void WinNextLevel(std::string_view game, int level);
  /// Taps "Play this one" on a side of the choice: "local" or "server".
  void Choose(std::string_view game, std::string_view side);
  bool IsAsked(std::string_view game) { return players->Count(game, "ChooseDataController") > 0; }
  void ExpectNoProblems();

  std::optional<Players> players;
};

}  // namespace tools
