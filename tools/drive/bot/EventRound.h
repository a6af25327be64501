#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/storage/JsonFields.h"
#include "tools/drive/Driver.h"

namespace tools {

/// What a player holds that the events give: coins of the current world, gems, boosts and
/// minutes of infinite hearts.
struct Purse {
  int coins = 0, gems = 0, boosts = 0, heartMinutes = 0;
  JSON_FIELDS(coins, gems, boosts, heartMinutes)

  static Purse Now();
  Purse operator-(const Purse& other) const;
  Purse& operator+=(const Purse& other);
};

/// How far a player goes for the events.
struct EventHabits {
  bool watchVideos = true;  ///< For the wheel's spins and the free gifts.
  int gemSpins = 0;         ///< Wheel spins a day bought with gems, when they can be afforded.
  /// Goes for every task of the day: in the morning swaps those that the day will not bring for
  /// ones that it will, by video and then for gems, and builds in the resort if a task asks.
  bool keen = false;
};

/// A player's daily round of the live events, by taps, from a map with nothing in the way: the
/// calendar, the wheel, the shop's gifts, the daily tasks with their chests, and the awards. It
/// keeps what each of them paid.
class EventRound {
 public:
  explicit EventRound(Driver& driver) : driver{driver} {}

  /// Closes what the map has opened by itself but the calendar: a level's screen, the season
  /// pass, a notice.
  void ClearTheWay();
  /// Takes the calendar's day if the map has opened it.
  void Calendar();
  /// The wheel and the gifts: what the day gives before a level is played.
  void Morning(const EventHabits& habits);
  /// The tasks, their chests and the awards: what the day's levels have earned.
  void Evening();
  /// Whether a keen player chooses boosts for the level about to start, as a task asks.
  static bool WantsBoosts();
  /// On the level's screen, chooses the boosts that today's tasks ask for.
  void ChooseBoosts();

  /// By event, what it has paid in all.
  std::map<std::string, Purse> earned;
  int wheelSpins = 0, gemSpins = 0, videos = 0, chests = 0, tasks = 0, awards = 0, gifts = 0,
      swaps = 0, builds = 0;
  std::array<int, 3> chestsAt{};  ///< Chests opened, by the one of the day's three.

 private:
  template <class Step>
  void Book(const std::string& event, Step step);
  void Wheel(const EventHabits& habits);
  void Gifts(const EventHabits& habits);
  void Tasks();
  void SwapTasks();
  bool ScrollToReach(const std::string& button);
  void Build();
  void Awards();
  bool Spin();
  void WatchVideo();
  void TakeBox();
  /// Closes the popup of that component by the close button of its page.
  void Close(std::string_view popup, std::string_view page);
  void Settle();

  Driver& driver;
};

}  // namespace tools
