#pragma once

#include "game/core/Engine.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// Brings its node in whenever it is enabled, and with it each `ButtonEF`, `GameObjectEF` and
/// `Light` below. Every field is an attribute.
class EFPopupBtn final : public Component, public PopupExit {
 public:
  /// Plays the elements' entrances again, with their `durationShowFull`.
  void ReCallShowPopup();

  // How the popup answers an element that flies in, and one that slides in.
  void ScalePopupWhenRunbtnMove();
  void ScalePopupWhenBtnRunSlow();

  // A wait and a tween on the clock that this entrance runs by.
  Wait Pause(float seconds) const { return realTime ? RealSeconds(seconds) : Seconds(seconds); }
  TweenHandle Timed(TweenHandle tween) const { return realTime ? tween.IgnoreTimeScale() : tween; }

  void Describe(Attributes& attributes) override;

  // How the node itself comes in. Of those that are set, the last in this list counts.
  bool ScaleWhenShowPopup = true;      ///< Quickly, from nothing.
  bool ScalePopupSlow = false;         ///< Slowly, from nothing.
  bool ScalePopupGradenScape = false;  ///< From nothing, with a rebound.
  bool popuptaty = false;              ///< A soft swell and a fade; the elements do not hide first.

  bool HideCV = false;           ///< Shrinks and fades as its popup closes.
  bool AcceptScalePopup = true;  ///< Dips as elements land.
  bool RunLightBtn = false;
  bool realTime = false;  ///< Also plays while the game is paused.

  float TimeWaitBeforeShowBtn = 0.1f;
  float TimeBack = 0.4f;  ///< The beat that all motions are fractions of.
  float Range = 50;       ///< How far away the elements start.
  float Rangesmall = 10;  ///< How far they overshoot.
  float RangeRunLight = 450;
  float timerunLight = 1;
  Vec2 scalePopup{0.99f};
  Vec2 scaleSmall{0.9f};
  Vec2 scaleSmall1{0.95f};
  Vec2 scaleBig{1.1f};
  Vec2 ScaleBig1{1.05f};
  Vec2 scaleDefaul{1};

  /// The entrance is being replayed.
  bool ShowPageFull = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void PlayExit(const Node& popup) override;

  template <class T>
  std::vector<Ref<T>> Own(bool includeInactive) const;
  void ShowElements();
  void RunEffectClose();
  Routine GrowIn();
  Routine Dip(Vec2 depth, float hold, float recovery);
  Routine RunLights();
  TweenHandle ScaleTo(Vec2 scale, float seconds);

  Handler onReCall{this, "ReCallShowPopup", &EFPopupBtn::ReCallShowPopup};
  Vec2 restScale{1};
  bool scaled = false;
  RoutineHandle growing;
  TweenHandle scaling;
  TweenHandle fading;
};

}  // namespace game
