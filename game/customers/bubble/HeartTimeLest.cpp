/*
 * Drains a customer's patience each frame and turns what is left into a colour band. Time passes
 * through `SetTimeLeft`, which updates the bar, and then `FollowFill`, which calls `ShowBand` only
 * when the band changes. `ShowBand` passes the result on to the customer: its mood flags, its face
 * and its like. Boosts and the tutorial animate the same `timeTemp`, so a refill holds the normal
 * drain until it is done.
 */
#include "game/customers/bubble/HeartTimeLest.h"

#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/customers/CustomerMood.h"
#include "game/customers/CustomerObject.h"
#include "game/data/Scores.h"

namespace game {

REGISTER_COMPONENT(HeartTimeLest);

namespace {

constexpr float kSadBelow = 0.5f, kAngryBelow = 0.25f;
/// A served dish is looked at for a moment before the face clears.
constexpr float kFaceDelayAfterDish = 1;
constexpr float kBlinkSeconds = 0.5f;

struct BandLook {
  std::string_view sprite;
  Face face;
};

/// By `Band`.
constexpr BandLook kLooks[] = {{"bubble/gauge-green", Face::Calm},
                               {"bubble/gauge-yellow", Face::Sad},
                               {"bubble/gauge-red", Face::Angry}};

}  // namespace

void HeartTimeLest::OnLoaded() { _CusScript = GetNode().GetInParents<CustomerObject>(); }

// The customer keeps the state of the like, so a bubble that is shown again brings the icon back
// in line with it.
void HeartTimeLest::OnEnabled() { SetLike(!_CusScript->isPlusHeart); }

void HeartTimeLest::ResetTime() {
  times = GameData::OnGetTimeWait();
  SetTimeLeft(times);
}

void HeartTimeLest::Update() {
  if (IsHeld()) return;
  SetTimeLeft(timeTemp - Time::Delta());
  // An update that changes the band does not lose the customer. If the time runs out in one jump
  // from green, red shows first and the loss follows in a later update.
  if (!FollowFill(0) && timeTemp <= 0) LoseCustomer();
}

bool HeartTimeLest::IsHeld() const {
  // The level reports a complete order a frame after the last dish: too late for the last second.
  const bool served = _CusScript->DoneSever || _CusScript->ProductID.empty();
  return served || Lessons::pauseTimeWaitCus || isCupcakeAnimationRunning ||
         GameSetting::isOnPause || GameSetting::isGamewin;
}

void HeartTimeLest::SetTimeLeft(float seconds) {
  timeTemp = std::clamp(seconds, 0.0f, times);
  // With no patience set, the fill is 0 instead of a division by zero.
  TimeBar->fill = _fillAmount = times > 0 ? timeTemp / times : 0;
}

bool HeartTimeLest::FollowFill(float faceDelay) {
  // The limits belong to the upper band: exactly 0.5 is green and exactly 0.25 is yellow. With 15
  // of 40 seconds left the fill is 0.375, which is yellow.
  const Band due = _fillAmount < kAngryBelow ? Band::Red
                   : _fillAmount < kSadBelow ? Band::Yellow
                                             : Band::Green;
  if (due == band) return false;
  ShowBand(due, faceDelay);
  return true;
}

void HeartTimeLest::ShowBand(Band next, float faceDelay) {
  band = next;
  const BandLook& look = kLooks[static_cast<int>(band)];
  TimeBar->SetSprite(look.sprite);
  // The flags exclude each other: an angry customer is no longer marked as sad.
  _CusScript->isSad = band == Band::Yellow;
  _CusScript->isAngry = band == Band::Red;
  _CusScript->mood->ChangeFace(look.face, faceDelay);
  SetLike(band == Band::Green);

  // The blinking must stop before the border is hidden, or its next turn could show it again.
  blinking.Stop();
  boderRedBubble->SetActive(false);
  if (band == Band::Red) blinking = StartRoutine(SetBorderRed());
}

void HeartTimeLest::SetLike(bool kept) {
  if (_CusScript->isServe) return;  // It has been given, or not, for good.
  // The flag is stored inverted: true means lost. Until the customer is served, a like lost at
  // yellow comes back if the gauge climbs to green.
  _CusScript->isPlusHeart = !kept;
  MaxLike = kept ? 1 : 0;
  imgLike->SetActive(kept && GameSetting::Type_Level == GameSetting::kGoalLikes);
}

Routine HeartTimeLest::SetBorderRed() {
  // Has no end of its own; `ShowBand` stops it through `blinking`.
  for (bool shown = true;; shown = !shown) {
    boderRedBubble->SetActive(shown);
    co_await Seconds(kBlinkSeconds);
  }
}

void HeartTimeLest::LoseCustomer() {
  if (!_CusScript->isfollow) GameSetting::isHungry = true;
  _CusScript->ExitTimeLest();
  Score(Scores::kCustomerLost);
}

void HeartTimeLest::AddTimes(float seconds) {
  if (timeTemp <= 0) return;
  SetTimeLeft(timeTemp + seconds);
  // The bar jumps up at once, while a changed face waits for a second.
  FollowFill(kFaceDelayAfterDish);
}

void HeartTimeLest::AddTimesBoost(float seconds) {
  SetTimeLeft(timeTemp + seconds);
  FollowFill(0);
}

void HeartTimeLest::AddTimesBoostPatience() { StartRoutine(Refill(patinceImg, 0.25f)); }

void HeartTimeLest::AddTimesBoost10() { StartRoutine(Refill(creamImg, 0.5f)); }

Routine HeartTimeLest::Refill(Ref<Node> picture, float seconds) {
  isCupcakeAnimationRunning = true;  // Nobody walks out on a boost that has been paid for.
  co_await Seconds(0.1f);
  StartRoutine(RunPicture(picture));
  co_await Seconds(0.3f);
  // Only the bar moves during the refill. Colour, face and like stay as they were until
  // `FollowFill` runs at the end, when the gauge is full.
  co_await Tween().Number(timeTemp, times, seconds, [this](float left) { SetTimeLeft(left); });
  isCupcakeAnimationRunning = false;
  ResetTime();
  FollowFill(0);
}

Routine HeartTimeLest::RunPicture(Ref<Node> picture) {
  const float height = track->Size().y;
  // Starts at the top of the fill, measured from the middle of the track: with a height of 200 and
  // a fill of 0.25 that is (0.25 - 0.5) * 200 = -50. It later rises to the upper end, at 100.
  picture->position.y = (_fillAmount - 0.5f) * height;
  picture->SetScale(0);
  picture->SetActive(true);
  for (const float scale : {1.0f, 0.7f, 1.0f}) co_await Tween(picture).Scale(scale, 0.1f);
  co_await Tween(picture).MoveY(height / 2, 0.4f).Delay(0.1f);
  picture->SetActive(false);
}

void HeartTimeLest::SetTimeCupcake() {
  Tween()
      .Number(timeTemp, times * kAngryBelow, 2, [this](float left) { SetTimeLeft(left); })
      .IgnoreTimeScale()
      .OnComplete([this] { ShowBand(Band::Red, 0); });
}

}  // namespace game
