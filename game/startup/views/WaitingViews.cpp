/*
 * Drives two waiting displays. LoadingAnimation pulses its text from Update, and once
 * beginAnimLoading is called it replays the plate and runs the bar to 97%. LoadingIAP derives its
 * bar from elapsed time alone and switches itself off when its patience ends.
 */
#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/text/Phrase.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/Engine.h"

namespace game {

/// A plate that fills with dishes, again and again, over a bar that stops just short of full.
class LoadingAnimation final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("timeLoad", timeLoad); }

 private:
  void OnEnabled() override {
    if (Node* firework = Scenes::Find("Firework")) firework->SetActive(false);
    sliderText->SetPhrase(Phrase{"Loading"}.Then("..."));
  }

  // Fades in for one second and out for the next: alpha is 0 at 0 s, 1 at 1 s and 0.5 at 1.5 s.
  void Update() override { sliderText->color.a = 1 - std::abs(std::fmod(Time::Now(), 2.0f) - 1); }

  void beginAnimLoading() {
    StartTimer("Animation", 0, 3, [this] { Animation(); });
    Tween().Number(0, 0.97f, timeLoad, [this](float value) {
      slider->SetValue(value);
      // The cast cuts off the fraction, so 0.456 shows as 45%.
      sliderText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
    });
  }

  void Animation() {
    constexpr float kSeconds = 0.4f;
    // std::exchange moves the plate to -1000 and hands its old x to the tween as the target, so it
    // slides back to where it stood. The dishes do the same from y 600. A round must therefore
    // begin after the last has landed, or a place in mid-flight would become the new target. With
    // five dishes, the last lands after 0.5 + 0.8 + 0.4 = 1.7 s.
    Tween(disk).MoveX(std::exchange(disk->position.x, -1000), kSeconds);
    for (int i = 0; i < item.Size(); ++i) {
      Tween(item[i])
          .MoveY(std::exchange(item[i]->position.y, 600), kSeconds)
          .Delay(0.5f + 0.2f * i);
    }
  }

  Bound<Node> disk{this, "disk"};
  BoundList<Node> item{this, "item"};
  Bound<ProgressBar> slider{this, "slider"};
  Bound<Label> sliderText{this, "sliderText"};
  Handler onBegin{this, "beginAnimLoading", &LoadingAnimation::beginAnimLoading};
  float timeLoad = 3;
};
REGISTER_COMPONENT(LoadingAnimation);

/// A bar that fills over and over while the store is awaited, and gives up after a while.
class LoadingIAP final : public Component {
  static constexpr float kRoundSeconds = 2;
  static constexpr float kPatienceSeconds = 7;

  // Each showing gets the full patience again.
  void OnEnabled() override { timeCount = 0; }

  void Update() override {
    timeCount += Time::Delta();
    // At 3 s the remainder is 1, so the bar stands at half.
    LoadBar->SetValue(std::fmod(timeCount, kRoundSeconds) / kRoundSeconds);
    if (timeCount >= kPatienceSeconds) SetActive(false);
  }

  Bound<ProgressBar> LoadBar{this, "LoadBar"};
  float timeCount = 0;
};
REGISTER_COMPONENT(LoadingIAP);

}  // namespace game
