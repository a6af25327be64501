/*
 * Listens for tips, dish prices, dishes and likes, puts a picture on the canvas for each and
 * announces the gain with CompCoinFoodGamePlay. Prices, dishes and likes are animated first and
 * then passed to EffectCV, which flies the picture to the top bar and dispatches the event as it
 * lands. Tips do not fly: ShowTip leaves them standing for a while and dispatches the event
 * itself. The routines run on after the calls that start them, so they test the marker again after
 * waiting.
 */
#include "game/level/controller/GoalFlights.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/customers/effects/ItemCoinTipDW.h"
#include "game/level/GameController.h"
#include "game/level/hud/TopBar.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/EffectName.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr float kFlightSeconds = 0.3f;
constexpr float kTipSeconds = 3;
// Sizes to pass through, as multiples of the picture's own.
constexpr float kPop[] = {1.15f, 0.9f, 1.05f, 0.95f, 1};
// Four beats of 0.2 s each: the like swells to 3.2 times its size and ends at its own.
constexpr float kLikeBeat[] = {3.2f, 2.5f, 2.8f, 1};

}  // namespace

REGISTER_COMPONENT(GoalFlights);

void GoalFlights::OnCreated() {
  using EventDispatcher::AddListener;
  AddListener(EventName::InitCoinTips, this, &GoalFlights::InitCoinTips);
  AddListener(EventName::InitCoinPrice, this, &GoalFlights::InitCoinPriceFood);
  AddListener(EventName::InitDishDW, this, &GoalFlights::InitDishDW);
  AddListener(EventName::FlyLikeGameplay, this, &GoalFlights::InitLikeFly);
}

// The copy starts inactive so that the caller can fill it in before it is seen.
Node& GoalFlights::Place(std::string_view marker, Vec2 position) const {
  Node& node = InstantiateInactive(marker, controller->canvas.Get());
  node.SetWorldPosition(position);
  return node;
}

void GoalFlights::InitCoinTips(const TipPaid& tip) {
  if (!controller->canvas) return;
  // Counted before any animation, so the total holds even if the marker is gone before ShowTip
  // ends.
  Coins_Tip += tip.coins;
  controller->positionTips = tip.position;
  auto& marker = Place(ItemCoinTipDW::kTemplate, tip.position).Require<ItemCoinTipDW>();
  marker.txtNumCoinTips->ChangeContent(fmt::format("+{}", tip.coins));
  StartRoutine(ShowTip(marker, tip.coins));
}

/// A tip stays on the counter; the top bar's number takes it as it goes.
Routine GoalFlights::ShowTip(Ref<ItemCoinTipDW> marker, int coins) {
  // Until the tips tutorial has been played, a tip gets a different sound and may start the
  // lesson.
  const bool isFirstEver = !HasTutorial(PlayerPrefKey::TUTORIAL_TIPS);
  (isFirstEver ? AudioManage::PlayClickCoin : AudioManage::PlayGetCoins)();
  marker->SetActive(true);
  marker->imgCoin->SetActive(false);
  marker->RunAnimCoinTips(coins < 2);

  if (isFirstEver) {
    co_await Seconds(1);
    // Start decides whether the lesson runs. If it does, the tip's animation stands still until
    // isTutorial clears and then goes on at 1.1.
    if (marker && Lessons::Start(TypeMoreTutorial::TutorialTips)) {
      marker->animcoinTips->timeScale = 0;
      co_await Seconds(0.3f);
      co_await Until([] { return !Lessons::isTutorial; });
      if (marker) marker->animcoinTips->timeScale = 1.1f;
    }
  }
  // Begins after the lesson, if there was one, so the tip still stands for its full three seconds.
  co_await Seconds(kTipSeconds);
  if (!marker) co_return;
  // Tips are announced only when coins are the level's goal.
  if (Type_Level == kGoalCoins) EventDispatcher::Dispatch(EventName::CompCoinFoodGamePlay, coins);
  marker->GetNode().Destroy();
}

void GoalFlights::InitCoinPriceFood(const DishPaid& dish) {
  if (!controller->canvas) return;
  auto& marker = Place(ItemCoinTipDW::kTemplate, dish.position).Require<ItemCoinTipDW>();
  // Only the coin picture is wanted here, so the texts are hidden before PopAndFly shows the
  // marker.
  marker.txtTips->SetActive(false);
  marker.txtNumCoinTips->SetActive(false);
  StartRoutine(PopAndFly(marker.GetNode(), marker.imgCoin->GetNode(),
                         marker.txtNumCoinTips->GetNode(), dish.coins));
}

void GoalFlights::InitDishDW(Vec2 position) {
  if (!controller->canvas) return;
  auto& marker = Place(ItemPlusDishDW::kTemplate, position).Require<ItemPlusDishDW>();
  StartRoutine(
      PopAndFly(marker.GetNode(), marker.imgDish->GetNode(), marker.txtNumDish->GetNode(), 1));
}

Routine GoalFlights::PopAndFly(Ref<Node> marker, Ref<Node> picture, Ref<Node> number, int gain) {
  co_await Seconds(0.9f);  // The dish is still on its way to the bubble.
  if (!marker) co_return;
  // Keeps the picture's size and lets it grow from nothing: at size 2 it passes through 2.3, 1.8,
  // 2.1 and 1.9 to 2, in half a second.
  const Vec2 size = std::exchange(picture->scale, Vec2{0});
  marker->SetActive(true);
  picture->SetActive(true);
  for (const float step : kPop) co_await Tween(picture).Scale(size * step, 0.1f).Ease(Ease::Linear);
  co_await Seconds(0.1f);
  // A dish still shows its number at this point, and only the picture is to fly.
  if (number) number->SetActive(false);
  co_await EffectCV(marker, picture, gain);
}

void GoalFlights::InitLikeFly(const Ref<Node>& icon) {
  if (!controller->canvas) return;
  // A copy flies, so the icon itself stays in its place.
  Node& like = Instantiate(*icon, controller->canvas.Get());
  like.layer = Layer::Effects;
  like.SetWorldPosition(icon->WorldPosition());
  like.SetActive(true);
  StartRoutine(AnimationLikeFly(like));
}

Routine GoalFlights::AnimationLikeFly(Ref<Node> like) {
  const Vec2 size = like->scale;
  co_await Seconds(0.3f);
  for (const float step : kLikeBeat) co_await Tween(like).Scale(size * step, 0.2f);
  // The like is both marker and picture, so EffectCV destroys the very node it has moved.
  co_await EffectCV(like, like, 1);
}

Routine GoalFlights::EffectCV(Ref<Node> marker, Ref<Node> picture, int gain) {
  if (!marker || !TopBar::instance) co_return;
  const Vec2 target = TopBar::instance->posEffect->WorldPosition();
  // The trails get the same target and the same 0.3 s as the picture, so they travel along with
  // it.
  for (const char* trail : {EffectName::EffectLineLight, EffectName::EffectFollowLineV2}) {
    EffectController::Instance()->MoveEffectDotween(trail, picture->WorldPosition(), target,
                                                    kFlightSeconds, 0);
  }
  picture->layer = Layer::Effects;
  co_await Tween(picture).MoveWorld(target, kFlightSeconds);
  if (!marker) co_return;
  EventDispatcher::Dispatch(EventName::CompCoinFoodGamePlay, gain);
  marker->Destroy();
}

}  // namespace game
