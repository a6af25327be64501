#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "tools/drive/online/Together.h"

namespace tools {

/// Several players, each in a game of their own on one `mellowbrook-server`, and what a test of
/// them does as a player would: read the screen, tap it, and close what opens by itself.
class Players {
 public:
  /// On SQLite, or on the PostgreSQL database at `database`.
  explicit Players(std::vector<std::string> gameNames, std::string database = "");

  /// A line as `mellowbrook-drive --games` takes it; a refusal fails the test.
  engine::Json Do(std::string_view line);
  /// The whole answer, `{"ok":…}`, to a line that may be refused.
  engine::Json Answer(std::string_view line) { return games.Answer(line); }
  /// One of the drive's commands, for that game.
  engine::Json Tell(std::string_view game, std::string_view command);

  /// What the game shows, from back to front.
  engine::Json Tree(std::string_view game);
  /// The first tappable path with that end, among those that hold `within`; empty if none.
  std::string Find(std::string_view game, std::string_view end, std::string_view within = "");
  /// The text of the first node shown whose path ends so.
  std::string Text(std::string_view game, std::string_view end);
  /// The texts shown inside a node whose path holds `within`.
  std::vector<std::string> Texts(std::string_view game, std::string_view within);
  /// How many nodes shown have a path that ends so, or a component of that type, as the drive
  /// finds a node.
  int Count(std::string_view game, std::string_view what);
  void Tap(std::string_view game, std::string_view what);
  /// Taps `what`, plays on until `shown` shows, and a second more for its entrance.
  void TapUntil(std::string_view game, std::string_view what, std::string_view shown);

  /// Plays on to the map with nothing over it, closing the offers and notices that the game opens
  /// by itself, as a player would. Anything else that stands in the way fails the test.
  void ClearPopups(std::string_view game);
  /// Wins the last stage of a level, prepared before the game's first frame, and comes back to
  /// the map with nothing over it.
  void WinAndReturn(std::string_view game, int level);
  /// `WinAndReturn`, and then the account that the server gave the game; 0 if none came.
  int64_t ReachMap(std::string_view game, int level);
  /// Ends the game as a player does and starts it again, back on a quiet map.
  void Restart(std::string_view game);

  /// From the map's settings to the social network's own login, its account chooser open.
  void OpenSocialLogin(std::string_view game);
  /// The code with which another device joins the game's account on the social network, asked
  /// for as the chooser's key button asks.
  std::string AccountCode(std::string_view game);
  /// Enters the code in the chooser that `OpenSocialLogin` opened, and waits for the choice
  /// between the game's own save and the account's.
  void JoinWithCode(std::string_view game, std::string_view code);

  /// Starts the next level from the map and quits it, which costs a heart.
  void LoseAHeart(std::string_view game);
  /// The hearts as the save holds them.
  int Hearts(std::string_view game);

  /// Plays on until `condition` holds, in the game's time and in real time: the other games and
  /// the server keep their own pace. False if it never does.
  bool Eventually(std::string_view game, const std::function<bool()>& condition,
                  std::chrono::milliseconds patience = std::chrono::seconds{10});

  /// A number the save holds, 0 when absent.
  int64_t Pref(std::string_view game, std::string_view key);
  /// A store of the save, kept as a JSON text.
  engine::Json Stored(std::string_view game, std::string_view key);
  /// A request to the server in the player's name, as the game posts it; its reply.
  engine::Json Call(std::string_view game, std::string_view path, std::string_view more = "");

  /// `mellowbrook-server COMMAND…` on the server's database, as an operator runs it while it
  /// serves; the first line it prints.
  std::string Operator(std::vector<std::string> command);

  const std::filesystem::path& Folder() const { return folder.Path(); }
  std::filesystem::path ServerFolder() const { return folder.Path() / "server"; }
  std::string DeviceOf(std::string_view game) const;

 private:
  std::vector<std::string> names;
  engine::Files::TemporaryFolder folder;
  Together games;
};

}  // namespace tools
