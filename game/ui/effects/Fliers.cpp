/*
 * Small components that each move their own node, by a plain tween or along a scene path. Most of
 * them hide or destroy the node at the end, while `AnimFly` goes on from one leg to the next.
 */
#include "game/ui/effects/Fliers.h"

#include "game/ui/effects/ScenePath.h"
#include "game/ui/hud/LevelBarMarks.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseHold = 0.5f;

constexpr float kFlightSeconds = 1;
constexpr float kCentringDelay = 0.25f;

constexpr float kRewardHeight = 150;
constexpr float kRewardSeconds = 0.7f;

constexpr float kButterflySeconds = 15;
constexpr float kSecondButterflyDelay = 30;

constexpr int kDoubleCoins = 1, kNoBurning = 2;
constexpr Vec2 kBoostDetour{6.24f, -1.47f};  ///< In the world.

constexpr Vec2 kWanderOffsets[] = {{100, 50},  {150, 100}, {-50, 75},   {-150, 50},
                                   {-100, 50}, {0, 50},    {-150, 100}, {-100, 150}};

}  // namespace

REGISTER_COMPONENT(DestroyObject);
REGISTER_COMPONENT(CoinEffects);
REGISTER_COMPONENT(RewardGemAchi);
REGISTER_COMPONENT(ButterflyEffect);
REGISTER_COMPONENT(BoostpriceEffect);
REGISTER_COMPONENT(AnimFly);

// Grows for 0.3 seconds, holds until 0.5 and is back at 0.8. It ends at scale 1, whatever scale
// the target had before.
void PulseTarget(Ref<Node> target) {
  Tween(target).Scale(kPulseScale, kPulseSeconds);
  Tween(target).Scale(1, kPulseSeconds).Delay(kPulseHold);
}

void DestroyObject::Initialize(Node& parent, Vec2 localPosition, Vec2 localScale) {
  // The parent comes first, since the position that follows is local to it.
  GetNode().SetParent(&parent);
  GetNode().SetLocalPosition(localPosition);
  GetNode().scale = localScale;
}

void DestroyObject::OnStarted() {
  FollowScenePath(*this, path, kFlightSeconds).Ease(Ease::InCirc).OnComplete([this] {
    PulseTarget(target);
    GetNode().Destroy();
  });
}

void CoinEffects::DestroyConis() {
  FollowScenePath(*this, "movecoins", kFlightSeconds).Ease(Ease::OutQuad);
  // Starts 0.25 seconds late and lasts 0.75, so it reaches x = 0 just as the path ends after 1
  // second.
  Tween().MoveX(0, kFlightSeconds - kCentringDelay).Delay(kCentringDelay).Ease(Ease::InCubic);
}

void RewardGemAchi::OnStarted() {
  txtReward->ChangeContent(fmt::format("x{}", numReward));
  Tween().MoveY(kRewardHeight, kRewardSeconds).OnComplete([this] { SetActive(false); });
}

Routine ButterflyEffect::Fly() {
  if (ID != 1) {
    co_await Seconds(kSecondButterflyDelay);
    // The level may have been left during the 30 seconds of waiting, so this is checked only
    // afterwards.
    if (!LevelBarMarks::Get().InLevel()) co_return;
  }
  co_await FollowScenePath(*this, ID == 1 ? "Fly1" : "Fly2", kButterflySeconds);
  SetActive(false);
}

void BoostpriceEffect::OnStarted() {
  const LevelBarMarks& bar = LevelBarMarks::Get();
  // Outside a level, or with another `ID`, the node stays where it is and remains visible.
  if (!bar.InLevel() || (ID != kDoubleCoins && ID != kNoBurning)) return;
  const Ref<Node> badge = ID == kDoubleCoins ? bar.doubleCoins : bar.noBurning;
  Tween()
      .PathWorld({kBoostDetour, badge->WorldPosition()}, kFlightSeconds)
      .Ease(Ease::InQuad)
      .OnComplete([this, badge] {
        // The badge in the bar takes over at the spot where this node disappears.
        badge->SetActive(true);
        SetActive(false);
      });
}

void AnimFly::Anim() {
  GetNode().SetScale(1);
  // The offset is added to `home`, not to the current place, so the legs never add up to a drift.
  // Drawing the same offset twice makes the node rest for one leg.
  const Vec2 offset = kWanderOffsets[Random::Range(0, static_cast<int>(std::size(kWanderOffsets)))];
  // Ends a leg still under way, so that calling `Anim` again doesn't leave two chains of legs
  // pulling at the node.
  leg.Kill();
  leg = Tween().MoveLocal(home + offset, timeFly).Ease(Ease::Linear).OnComplete([this] { Anim(); });
}

}  // namespace game
