#pragma once

#include "game/core/Engine.h"

namespace game {

class EFPopupBtn;

/// How an element of a popup comes in. Each family has the four directions in the same order.
enum class MoveType {
  MoveLeftToRight,
  MoveRightToLeft,
  MoveUpToDown,
  MoveDownToUp,
  None,
  Scale,
  Show,
  MoveLeftToRNoScale,
  MoveRightToLNoScale,
  MoveUptoDNocale,
  MoveDownToUNoscale,
  Rotion,
  FaceIn_Out,
  PageScrollLeftR,
  PageScrollRighttL,
  PageScrollUptD,
  PageScrollDowtU,
  ShowAndScale,
};

/// Gives its node an entrance, which the nearest `EFPopupBtn` above it starts and times:
///   <GreenButton component="ButtonEF" MoveType="Scale"/>
class ButtonEF : public Component {
 public:
  void Enter(EFPopupBtn& animator);
  /// Cuts the entrance short and leaves the node as it would have ended.
  void Settle();

  void Describe(Attributes& attributes) override;

  MoveType moveType = MoveType::Scale;
  float duration = 0;  ///< The delay, and the length of the fade, of the types that have one.
  float durationShowFull = 0;  ///< The same for `Show`, when the entrance is replayed.

 private:
  struct Rest {
    Vec2 position;
    float rotation;
    float opacity;
  };

  void OnDisabled() override { Settle(); }
  Routine MoveBtn();
  Routine FlyIn(Vec2 from);
  Routine SlideIn(Vec2 from);
  Routine ScrollIn(Vec2 from);
  Routine FadeIn(float seconds);
  Routine Appear();
  Routine Throb();
  TweenHandle Step(Vec2 offset, Vec2 scale, float seconds);
  TweenHandle ScaleTo(Vec2 scale, float seconds);

  Ref<EFPopupBtn> popup;
  std::optional<Rest> rest;
  Vec2 restScale{1};
  bool entering = false;
  RoutineHandle entrance;
};

/// The same for a panel. One that fades in also fades out on `HideCombo`, and closes its popup.
class GameObjectEF final : public ButtonEF {};

/// A stripe of light that the nearest `EFPopupBtn` above it sweeps over a button now and then.
class Light final : public Component {
 public:
  void Sweep(const EFPopupBtn& animator);
  void Describe(Attributes& attributes) override;

 private:
  void OnLoaded() override { home = GetNode().position; }
  void OnDisabled() override { GoHome(); }
  void GoHome();

  float duration = 0;  ///< The wait before each sweep.
  float durationShowFull = 0;
  Vec2 home{0};
  TweenHandle sweep;
};

}  // namespace game
