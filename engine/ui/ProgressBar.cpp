/*
 * Turns a fraction into the look of the fill image, at once or by a tween; `value` is the goal and
 * `shown` what is displayed now.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float fraction, float seconds) {
  // A count of 0 out of 0 arrives as NaN and shows an empty bar.
  value = std::isnan(fraction) ? 0 : Clamp01(fraction);
  growth.Kill();
  if (seconds <= 0) return Show(value);
  // Starts from what is displayed, so a growth cut short goes on without a jump.
  growth = Tween().Number(shown, value, seconds, [this](float now) { Show(now); });
}

void ProgressBar::SetCount(int done, int total, float seconds) {
  SetValue(static_cast<float>(done) / total, seconds);
  if (caption) caption->SetText(fmt::format("{}/{}", done, total));
}

void ProgressBar::Show(float fraction) {
  shown = fraction;
  const SpritePtr& sprite = fill->GetSprite();
  if (!sprite || !sprite->IsSliced()) {
    fill->fill = fraction;
    return;
  }
  // The two ends are there in full from the first sliver on; only the middle grows.
  const float ends = sprite->slice.left + sprite->slice.right;
  Node& node = fill->GetNode();
  node.SetPivot({0, 0.5f});
  node.SetAnchors({0, 0}, {fraction, 1});
  // With ends of 20 in a parent 200 wide, half is 100 + 10 wide and full is 200.
  node.SetExtraSize({ends * (1 - fraction), 0});
  node.position = Vec2{0};
  // At zero the ends alone would still show.
  fill->SetEnabled(fraction > 0);
}

}  // namespace engine
