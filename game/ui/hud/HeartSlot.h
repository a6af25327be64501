#pragma once

#include "engine/time/DateTime.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class TextStyle;

/// The hearts of a currency bar: their count, and the time to the next one or to the end of
/// infinite hearts. It credits the hearts that have come back.
class HeartSlot final : public Component {
 public:
  /// Brings the hearts, the count and the clock up to date.
  void updateHeart();

  Bound<Label> txtHeart{this, "txtHeart"};
  /// Of two bars in a scene, the one that credits the hearts; the other only watches. With none
  /// set, each credits.
  static inline Ref<HeartSlot> creditor;

 private:
  void Update() override;
  /// Leaves the count alone unless time has changed it, because a reward may be flying towards it.
  void Tick();
  void TickInfinite();
  void TickRefill();
  void ShowCount();
  void ShowCountdown(int64_t secondsLeft);

  Bound<TextStyle> txtTimeHeart{this, "txtTimeHeart"};
  Bound<Node> infinityHeart{this, "infinityHeart"};
  /// When the next heart began to refill. It is the save's time, if that has one.
  std::optional<DateTime> refillStart;
  std::string lastStart;
  Time::Deadline nextTick;
};

}  // namespace game
