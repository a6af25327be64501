/*
 * Steps a label's number towards a target on a timer. countValue holds the number shown, so a new
 * count can start in the middle of another. SetValue and CountTo each stop the running count
 * first, or its next step would overwrite theirs.
 */
#include "game/ui/text/CountingLabel.h"

#include "engine/text/Label.h"

namespace game {
namespace {

constexpr float kCoinsShownSeconds = 0.45f;

}  // namespace

REGISTER_COMPONENT(CountingLabel);
REGISTER_COMPONENT(ShowCoins);

void CountingLabel::SetValue(int value) {
  counting.Stop();
  Show(value);
}

void CountingLabel::CountTo(int target, float timeCount, Action onCountFinish) {
  // One second at a stepTime of 0.1 gives 10 steps. A target already reached still takes one, so
  // the handler runs all the same.
  const int steps = target == countValue ? 1 : std::max<int>(1, std::lround(timeCount / stepTime));
  counting.Stop();
  counting = StartRoutine(ICountLabel(target, steps, std::move(onCountFinish)));
}

Routine CountingLabel::ICountLabel(int target, int steps, Action onCountFinish) {
  const int64_t start = countValue;
  for (int step = 1; step <= steps; ++step) {
    co_await Seconds(stepTime);
    // From 100 to 200 in 4 steps: 125, 150, 175, 200. The last step lands exactly on the target,
    // and 64 bits keep the products from overflowing.
    Show((start * (steps - step) + int64_t{target} * step) / steps);
  }
  counting = {};  // The handler may start the next count.
  if (onCountFinish) onCountFinish();
}

void CountingLabel::Show(int value) {
  countValue = value;
  GetNode().Require<Label>().SetText(std::to_string(value));
}

void ShowCoins::OnEnabled() { GetNode().Destroy(kCoinsShownSeconds); }

}  // namespace game
