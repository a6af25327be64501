#pragma once

#include "game/core/Engine.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// The chain of quick serves on the level's top bar. Each serve before its clock runs out adds a
/// step, and from the third on pays coins and is celebrated on the customer.
class ServeCombo final : public Component {
 public:
  static constexpr int kFirstPaidStep = 3;
  static constexpr int kMaxStep = 8;

  /// Ends the chain, and takes the time and the look that the stage and its boosts give.
  void Reset();
  void UpdateClockCombo(Node& customer, bool isChair);
  /// Works out the clock's time again, and counts the combo boost as used if it is on.
  void UseBoost11();

  int CountCombo() const { return step; }
  void Describe(Attributes& attributes) override;

  Signal<int> paid;  ///< With the coins.
  Ref<Animator> maxCelebration;

 private:
  void OnCreated() override;
  void Update() override;
  void UpdateUIBoost11(bool on);

  void EnterStep(int next);
  void EndChain();
  void AddCoinsCombo();
  Routine showCoinCombo(int coins);
  Ref<Animator> Celebrate(Node& customer, bool isChair);
  Routine WaitTusCombo();

  Bound<Image> ClockCombo{this, "ClockCombo"};
  BoundList<Node> LstItemCombo{this, "LstItemCombo"};
  Bound<TextStyle> txtCoinCombo{this, "txtCoinCombo"};
  Bound<Image> imgBGCircle{this, "imgBGCircle"};
  Bound<Image> imgBGProgressbar{this, "imgBGProgressbar"};
  Bound<Node> txtCombo{this, "txtCombo"};
  BoundList<Node> whenFrozen{this, "whenFrozen"};  ///< Shown in place of `txtCombo`.

  Vec2 markOffset{125, 345};  ///< From a customer's feet.
  Vec2 chairMarkOffset{-125, 290};

  float timeCombo = 0;
  bool isCombo = false;  ///< The clock is running, seen or not.
  int step = 0;
  RoutineHandle coinText;
};

}  // namespace game
