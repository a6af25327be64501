/*
 * Animates the title card by sliding its parts between fixed places inside and outside the screen.
 * UILoadingData brings them in one after another and only then enables the play button; a click on
 * it, handled in the base class, sends everything out again.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/core/Engine.h"

namespace game {
namespace {

struct Slide {
  Vec2 outside;
  Vec2 inside;
};

constexpr Slide kCharacter{{-1142, -415}, {-397, -415}};
constexpr Slide kPlay{{0, -658}, {0, -85}};
constexpr Slide kLike{{0, -857}, {0, -209}};
constexpr Vec2 kLogoOutside{-3, 500};

}  // namespace

/// A title card with the logo, the chef and a play button, which clears the screen.
class UILoadingHandle : public Component {
 protected:
  Bound<Skeleton> animationLogo{this, "animationLogo"};
  Bound<Node> rectCharacter{this, "rectCharacter"};
  Bound<Button> btnPlay{this, "btnPlay"};
  Bound<Node> rectLike{this, "rectLike"};
  Bound<Node> rectFB{this, "rectFB"};

 private:
  void OnClickPlayButton() {
    constexpr float kSeconds = 0.8f;
    // Disabled at once, so the exit cannot be started twice.
    btnPlay->interactable = false;
    Tween(btnPlay).Scale(1.1f, 0.2f);
    Tween(btnPlay).Move(kPlay.outside, kSeconds).Ease(Ease::InBack);
    Tween(animationLogo).Move(kLogoOutside, kSeconds).Ease(Ease::InBack).Delay(0.3f);
    Tween(rectCharacter).Move(kCharacter.outside, kSeconds).Ease(Ease::InBack).Delay(0.4f);
    // Both buttons share one height and keep their own x. They leave last, 0.8 s after the click,
    // and the whole exit ends at 1.6 s.
    for (Node* button : {rectFB.Get(), rectLike.Get()}) {
      Tween(button).MoveY(kLike.outside.y, kSeconds).Ease(Ease::OutBack).Delay(0.8f);
    }
  }

  Handler onPlay{this, "OnClickPlayButton", &UILoadingHandle::OnClickPlayButton};
};
REGISTER_COMPONENT(UILoadingHandle);

/// The same card with an entrance.
class UILoadingData final : public UILoadingHandle {
  void OnStarted() override { StartRoutine(Enter()); }

  Routine Enter() {
    // Holds the logo's animation still until StartLogo sets the scale back to 1.
    animationLogo->timeScale = 0;
    btnPlay->interactable = false;
    co_await Tween(btnPlay).Move(kPlay.inside, 0.5f).Ease(Ease::OutBack);
    // Not awaited, so its half second runs alongside the next slides.
    StartRoutine(StartLogo());
    if (rectLike->IsActive() || rectFB->IsActive()) {
      // Only the second tween is awaited; this one lasts the same 0.4 s, so both are done before
      // the character enters.
      Tween(rectFB).MoveY(kLike.inside.y, 0.4f);
      co_await Tween(rectLike).MoveY(kLike.inside.y, 0.4f).Ease(Ease::OutBack);
    }
    co_await Tween(rectCharacter).Move(kCharacter.inside, 0.9f).Ease(Ease::OutBack);
    // Play opens after 0.5 + 0.4 + 0.9 = 1.8 s, or 1.4 s when neither side button is active.
    // Earlier, a click would set exit tweens against the entrance.
    btnPlay->interactable = true;
  }

  Routine StartLogo() {
    co_await RealSeconds(0.5f);
    animationLogo->timeScale = 1;
  }
};
REGISTER_COMPONENT(UILoadingData);

}  // namespace game
