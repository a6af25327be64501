/*
 * Sends coins in waves: `CollectItem` starts a routine that runs one `PopWave` after another, and
 * the subclass decides what a wave holds. A wave makes its coins with `MakeCoin` and sets them off
 * with `PlayAnim`. Each coin then flies in a routine of its own, so the next wave doesn't wait for
 * the last one to land.
 */
#include "game/ui/effects/CoinBurst.h"

#include "engine/scene/Scenes.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Image.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Fliers.h"
#include "game/ui/effects/ScenePath.h"
#include "game/ui/hud/LevelBarMarks.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.66f;
constexpr float kFirstCoinDelay = 0.1f;
constexpr float kFollowerDelays[] = {0.366f, 0.066f};
constexpr float kStillCoinScale = 0.4f;

}  // namespace

REGISTER_COMPONENT(CollectingAnimation);
REGISTER_COMPONENT(CoinBurst);
REGISTER_COMPONENT(CoinsEffect1);
REGISTER_COMPONENT(CoinsEffect5);

void CollectingAnimation::Describe(Attributes& attributes) {
  attributes.Add("path", path).Add("imgChange", imgChange);
}

void CollectingAnimation::PlayAnim() { StartRoutine(Fly()); }

Routine CollectingAnimation::Fly() {
  parti1->SetActive(true);
  parti2->SetActive(true);
  EffectAnimation->Play("intro");
  // The flight waits for the intro to end, so an intro that looped would hold the coin here for
  // good.
  co_await Until([&] { return !EffectAnimation->IsPlaying(); });
  if (imgChange) imgCOins->SetSprite(imgChange);
  co_await FollowScenePath(*this, path, kFlightSeconds);
  PulseTarget(target);
  if (const Ref<Node> sparkle = LevelBarMarks::Get().coinSparkle) sparkle->SetActive(true);
  AudioManage::PlayRunCoin();
  GetNode().Destroy();
}

void CoinBurst::Describe(Attributes& attributes) {
  attributes.Add("emissionRate", emissionRate);
  attributes.Add("itemPrefab", itemPrefab).Add("itemPrefab1", itemPrefab1);
}

void CoinBurst::CollectItem(int quantity, Ref<Node> target, std::string path) {
  StartRoutine(PopItems(quantity, target, std::move(path)));
}

Routine CoinBurst::PopItems(int quantity, Ref<Node> target, std::string path) {
  for (int wave = 0; wave < quantity; ++wave) {
    co_await PopWave(target, path);
    // The gap comes on top of the wave's own length. At the default 0.1, waves of `CoinsEffect1`
    // start about 0.632 seconds apart.
    co_await Seconds(emissionRate);
  }
}

Ref<CollectingAnimation> CoinBurst::MakeCoin(std::string_view coin, Ref<Node> target,
                                             std::string_view path) {
  auto& item = Instantiate<CollectingAnimation>(coin, &GetNode());
  // `Fly` reads both fields only after the intro, so they must be set by then.
  item.target = target;
  item.path = path;
  return item;
}

Routine CoinsEffect1::PopWave(Ref<Node> target, std::string path) {
  const Ref<CollectingAnimation> first = MakeCoin(itemPrefab, target, path);
  co_await Seconds(kFirstCoinDelay);
  AudioManage::PlayClickCoin();
  first->PlayAnim();
  for (const float delay : kFollowerDelays) {
    co_await Seconds(delay);
    MakeCoin(itemPrefab1, target, path)->PlayAnim();
  }
}

Routine CoinsEffect5::PopWave(Ref<Node> target, std::string path) {
  MakeCoin(itemPrefab, target, path)->PlayAnim();
  co_return;
}

void CoinsEffect5::OnClickEffect(Vec2 world) {
  Node& coin = Instantiate(itemPrefab, Scenes::Find("Canvas"));
  coin.SetWorldPosition(world);
  coin.SetScale(kStillCoinScale);
}

}  // namespace game
