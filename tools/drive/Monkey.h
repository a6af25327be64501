#pragma once

#include <set>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

namespace tools {

class Driver;

/// Abuses the game: taps and drags at random, with several fingers, goes to the background, drops
/// the network and moves the clock both ways. It has a random stream of its own. A negative balance
/// or a screen without a way out becomes a problem.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : driver{driver}, random{seed} {}

  /// Leaves the game in the foreground and online.
  void Run(float seconds);

  int actions = 0;
  std::set<std::string> popupsSeen;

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

  void Act();
  void CheckBalances() const;
  void CheckForAWayOut();
  engine::Vec2 AnySpot();
  engine::Vec2 AnyTappable();

  Driver& driver;
  engine::RandomStream random;
  std::set<std::string> lastChoices;
  bool choicesChanged = false;
  engine::Time::Deadline stuckAt;
};

}  // namespace tools
