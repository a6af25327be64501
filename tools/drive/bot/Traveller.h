#pragma once

#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Errands.h"

namespace tools {

/// Plays the whole game by taps and drags: cooks, collects, buys what is hinted at, opens gates and
/// downloads what lies behind them. It turns down every offer and waits for its hearts.
class Traveller {
 public:
  struct Attempt {
    Errand errand;
    bool won = false;
  };

  explicit Traveller(Driver& driver, const BotSkill& skill = {}) : driver{driver}, skill{skill} {}

  /// Does the next thing, or lets a moment pass. It leaves tutorials to the caller, and returns as
  /// soon as one starts.
  void Step();

  /// Plays on, tutorials and all. Throws if it comes to no result screen for half an hour.
  void PlayUntil(const std::function<bool()>& hasArrived);

  /// Each stage that it has played, oldest first.
  const std::vector<Attempt>& Diary() const { return diary; }

  /// Asked before each level: while it answers true, the levels that still hold a card come
  /// first, as for a player saving up for the resort.
  std::function<bool()> wantsCards;

  /// Told of each tap but those of cooking, just before it.
  std::function<void(const Node& target)> beforeTap;

 private:
  void Learn();
  bool WantsCards() const;
  bool IsInFront(std::string_view button) const;
  bool TapIfTappable(std::string_view button);
  bool AnswerScreen();
  void LeaveResult(std::string_view button, bool won);
  void ConsiderLevel();
  void Shop();
  void WaitForHeart();
  void WalkTheMap();
  void TapOnMap(const Node& target);

  Driver& driver;
  BotSkill skill;
  Errand errand;
  std::vector<Attempt> diary;
};

}  // namespace tools
