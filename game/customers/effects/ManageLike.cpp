/*
 * Sends likes and dishes from the seats to the goal's icon in the top bar, in levels whose goal
 * counts them. Likes are nodes kept per seat and reused, while each dish is instantiated and
 * destroyed after landing. Both follow a named path in the scene and pulse the icon on arrival.
 */
#include "game/customers/effects/ManageLike.h"

#include "engine/ui/Image.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Stage.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/ScaleSteps.h"
#include "game/ui/effects/ScenePath.h"
#include "game/ui/hud/LevelBarMarks.h"

namespace game {

REGISTER_COMPONENT(LikeEffect);
REGISTER_COMPONENT(DishesEffect);
REGISTER_COMPONENT(ManageLike);

namespace {

constexpr float kFlightSeconds = 0.45f;
constexpr ScaleStep kLikePop[] = {{3, 0.2f}, {3, 0.3f}, {2, 0.2f}, {3, 0.2f}, {1.5f, 0.2f}};

/// The goal's icon in the top bar, which the row moves to make room for the recipe's tab.
const Node* GoalInTheBar() { return LevelBarMarks::Get().coinLanding.Get(); }

// With isSceneIPAD set, seat 0 takes "Line1" and seat 2 "CoinLine3"; without it they take
// "CoinLine1" and "Line3".
std::string PathOf(int seat) {
  const bool direct = (seat < 2) == GameSetting::isSceneIPAD;
  return (direct ? "Line" : "CoinLine") + std::to_string(seat + 1);
}

void PulseGoalIcon() {
  AudioManage::PlayRunCoin();
  const Ref<Image> icon = LevelBarMarks::Get().goalIcon;
  if (!icon) return;
  Tween(icon).Scale(1.5f, 0.3f);
  Tween(icon).Scale(1, 0.3f).Delay(0.5f);
}

}  // namespace

void ManageLike::ShowLikeEffect(int IndexLine) {
  if (GameSetting::Type_Level != GameSetting::kGoalLikes) return;
  // Has to come before SetActive, which starts Fly through OnEnabled.
  LstObjLikes[IndexLine]->path = PathOf(IndexLine);
  LstObjLikes[IndexLine]->SetActive(true);
}

void ManageLike::ShowDishEffect(int IndexLine, Vec2 pos) {
  if (GameSetting::Type_Level != GameSetting::kGoalDishes) return;
  Instantiate("Prefab/WaveEffect", &GetNode()).SetWorldPosition(pos);
  auto& dish = Instantiate<DishesEffect>("Prefab/Dishes", &GetNode());
  dish.GetNode().SetWorldPosition(pos);
  // May follow Instantiate, because RunEffect reads the path only after its first tween, 1.3 s in.
  dish.path = PathOf(IndexLine);
}

Routine LikeEffect::Fly() {
  const Vec2 home = GetNode().position;
  co_await ScaleThrough(GetNode(), kLikePop);
  co_await FollowScenePath(*this, path, kFlightSeconds, GoalInTheBar());
  PulseGoalIcon();
  // The flight left the node at the bar. Fly takes its home from the current position, so without
  // this the next like would start from there.
  GetNode().position = home;
  SetActive(false);
}

Routine DishesEffect::RunEffect() {
  AudioManage::PlayClickDish();
  GetNode().SetScale(0);
  co_await Tween().Scale(1, 0.1f).Delay(1.2f);
  co_await FollowScenePath(*this, path, kFlightSeconds, GoalInTheBar());
  PulseGoalIcon();
  if (const LevelBarMarks& bar = LevelBarMarks::Get(); bar.InLevel()) {
    bar.goalSparkle->SetWorldPosition(bar.coinLanding->WorldPosition());
    bar.goalSparkle->SetActive(true);
  }
  GetNode().Destroy();
}

}  // namespace game
