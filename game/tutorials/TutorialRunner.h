#pragma once

#include <optional>
#include <string>

#include "engine/text/Phrase.h"
#include "game/tutorials/TutorialManage.h"
#include "game/tutorials/overlay/PosTarget.h"

namespace game {

/// What one step shows, and how the player gets past it.
struct Cue {
  enum class Exit {
    Hole,
    Anywhere,
    Either,
    None,  ///< The step stays up while the script watches for something else.
  };

  UIFocusTypeCT focus = UIFocusTypeCT::none;
  PosTarget target = PosTarget::NONE;
  Exit exit = Exit::Anywhere;
  bool hasHand = false;
  Vec2 scale{1};
  PosTarget secondTarget = PosTarget::NONE;
  Vec2 secondScale{1};
  /// What her words are about, which she leaves in view although nothing marks it.
  PosTarget spokenOf = PosTarget::NONE;
};

/// One run of one tutorial, on the overlay's node. Runs take turns, and however one ends, it gives
/// the overlay and everything that it held back to the game.
class TutorialRunner : public Component {
 public:
  static bool IsAnyPlaying();
  /// The name of the run that is playing; empty if none is.
  static std::string Playing();

  /// Waits for the cue's target, shows the cue with the `speech`, and waits for the player's tap.
  /// The tap does not reach the game: the script then does what it stood for.
  Routine Show(Cue cue);
  /// Waits a few seconds for something that the game owes, and gives up if it does not come.
  Routine Expect(std::string_view what, bool (*hasCome)());
  /// Ends without the completion flag, and is not offered again until the next launch.
  Routine GiveUp(std::string reason);

  bool wasHoleTapped = false;

 protected:
  struct Speech {
    engine::Phrase words;
    Vec2 position{0};
    float dir = 1;
  };

  /// Adds a run, unless one of that name is under way or has given up. True if it will be played.
  template <class Runner, class... Arguments>
  static bool Start(std::string name, Arguments&&... arguments) {
    if (!TutorialManage::Instance || HasGivenUp(name)) return false;
    if (IsUnderWay(name)) return true;
    auto& runner = TutorialManage::Instance->GetNode().Add<Runner>();
    runner.Prepare(std::forward<Arguments>(arguments)...);
    runner.Queue(std::move(name));
    return true;
  }

  virtual Routine Play() = 0;
  /// Asked again when its turn comes.
  virtual bool IsDue() const = 0;

  std::optional<Speech> speech;

 private:
  enum class State { Waiting, Playing, Over };

  static bool HasGivenUp(const std::string& name);
  static bool IsUnderWay(const std::string& name);

  void Update() override;
  void Queue(std::string tutorial);
  Routine Run();
  Routine Await(PosTarget target);
  void Arrange(const Cue& cue);
  void Abandon();
  void End();

  std::string name;
  State state = State::Waiting;
  RoutineHandle script;
  bool isTapped = false;
};

}  // namespace game
