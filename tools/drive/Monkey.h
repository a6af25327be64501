#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace game {
class MailClaims;
}

namespace tools {

class Driver;
struct Shown;

/// Abuses the game: taps and drags at random, with several fingers, goes to the background, drops
/// the network and moves the clock both ways. On purpose it also opens the shop, the events, the
/// resort and the team's screens, buys in the test store, claims mail and prizes, chats, and cuts
/// the line to the server. It has a random stream of its own. After every step it looks for a
/// problem, a negative balance, a purchase or a mail granted twice or never, and a screen without
/// a way out; it stops at the first.
class Monkey : public engine::Object {
 public:
  Monkey(Driver& driver, uint64_t seed);

  /// Leaves the game in the foreground, online, and with its line to the server whole.
  void Run(float seconds);

  /// When this much abuse has changed neither what can be tapped nor how far a level has got,
  /// there is no way out.
  float stuckSeconds = 180;
  int actions = 0;
  std::set<std::string> popupsSeen;
  /// What it did, by habit, for the report.
  std::map<std::string_view, int> habits;
  /// The habit of the step after which the first problem showed, if one did.
  std::string_view faultyHabit;
  int purchasesGranted = 0;
  /// Mail gifts granted in this run of the game so far, by this monkey and those before it, and
  /// the claims that still wait for an answer.
  int mailsGranted = 0, mailsWaiting = 0;

 private:
  void TapSomething();
  void TapTwice();
  void TapAnywhere();
  /// A press that rests, as on a resort object.
  void Hold();
  void TapWithTwoFingers();
  void Drag();
  void Cook();
  void Idle();
  void GoToTheBackground();
  void SwitchTheNetwork();
  void MoveTheClock();
  void VisitAScreen();
  void Buy();
  void Claim();
  /// Goes to the mailbox, from the map, and claims a gift there.
  void FetchMail();
  void Chat();
  void CutTheLine();

  /// One step, by the weight of each habit. Gives the habit's name.
  std::string_view Act();
  void CheckBalances() const;
  void CheckGrants();
  void CheckForAWayOut();
  std::set<std::string> Choices() const;
  static std::string LevelState();
  void CheckThePopupOnTop();
  void ListenToTheMailbox();
  engine::Vec2 AnySpot();
  engine::Vec2 AnyTappable();
  /// A shown node that a tap reaches, whose name starts with one of `names`, at random.
  std::optional<Shown> AnyNamed(std::initializer_list<std::string_view> names);
  bool TapIfShown(std::string_view name);

  Driver& driver;
  engine::RandomStream random;
  /// What the screen offered at the last step, and how far a level had got.
  std::set<std::string> lastChoices;
  bool screenChanged = false;  ///< Whether the last step changed those.
  engine::Time::Deadline stuckAt, popupStuckAt;
  std::string popupOnTop;
  /// Purchases counted in the save less the payments that it records as granted, at the start.
  std::optional<int> uncountedPurchases;
};

}  // namespace tools
