#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"
#include "tools/drive/online/Together.h"

namespace tools {

/// What a player sees of one save: what purchases give, and the progress of the first world.
struct Holdings {
  int gems = 0, coins = 0, unlocked = 0;
  std::map<std::string, int> boosts;  ///< "boostN": count, as the save holds them.
  /// The payments and claims that keep their ids, each with its product.
  std::map<std::string, std::string> ledger;
  /// Every payment and claim by product, whether it keeps its id or is folded into a count.
  std::map<std::string, int> products;
  bool operator==(const Holdings&) const = default;
  std::string Text() const;
};

/// Reads the stores of a save as the game and the server keep them: a JSON text each.
Holdings HoldingsOf(const engine::Json& currency, const engine::Json& world,
                    const engine::Json& ledger);

/// One of the account's devices: a game in a process of its own, played as a player plays it,
/// by taps. Whatever it cannot do throws, with what it was doing.
class Player {
 public:
  Player(GameProcess& game, std::string name) : game{game}, name{std::move(name)} {}

  const std::string& Name() const { return name; }
  bool IsRunning() const { return game.IsRunning(); }
  GameProcess& Process() { return game; }

  engine::Json Do(std::string_view command) { return game.Do(command); }
  /// The whole answer, `{"ok":…}`.
  engine::Json Send(std::string_view command) { return game.Send(command); }

  /// Taps it as a finger would; false if the drive refuses, such as for a node that something
  /// covers, as a lesson's veil covers the map.
  bool Tap(std::string_view what);
  /// The first tappable path that ends so, among those that hold `within`; empty if none.
  std::string Find(std::string_view end, std::string_view within = "");
  /// How many shown nodes end so or carry a component of that name.
  int Count(std::string_view what);
  bool IsAsked() { return Count("ChooseDataController") > 0; }
  /// The first number in the text of the first shown node that ends so.
  std::optional<int> NumberIn(std::string_view end);

  /// Plays on to the map with nothing over it, as a player closes what opens by itself. False if
  /// it never comes, such as when the save choice waits.
  bool ReachMap(float seconds = 60);
  /// Plays the next level from the map and wins it; false if it could not be played or was lost.
  bool WinNext();
  /// Starts the next level and quits it, which costs a heart.
  bool LoseNext();
  /// Starts the next level and leaves it playing; false if it did not start.
  bool BeginNext();
  /// How many guests she has served in all, as the achievements count them.
  int GuestsServed();
  /// Opens the mailbox and claims the first gift there.
  void ClaimMail();
  /// Buys the first gem pack in the shop by taps, the store answering `answer`.
  bool BuyInShop(std::string_view answer);
  /// From the map's settings to the social network's chooser; `code` joins that account.
  bool JoinWithCode(std::string_view code);
  /// Makes a network account of the player's own; false if the chooser never came.
  bool CreateNetworkAccount(std::string_view fullName);
  /// "local" or "server"; false if the choice is not open.
  bool Choose(std::string_view side);

  /// The endless hearts that the map's heart bar counts down, in seconds; none when it shows
  /// hearts. Read from the bar, as she reads it, to the minute past a day and the hour past two.
  std::optional<int64_t> EndlessHeartSeconds();

  /// A number the save holds, 0 when absent.
  int64_t Pref(std::string_view key);
  /// A store of the save as its JSON text reads; an empty object when absent or unreadable.
  engine::Json Stored(std::string_view key);
  Holdings Read();

 private:
  bool OpenSocialLogin();

  GameProcess& game;
  std::string name;
};

}  // namespace tools
