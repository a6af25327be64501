/*
 * Fills the rows from the stage's rules as soon as the banner is created, then runs the whole show
 * from one routine, `IEShowBG`. The entrance plays beside that routine's two-second wait. After it
 * everything but the icons goes away, and the icons fly. Each landing sends an event, which the
 * top bar answers by showing and pulsing its own icon. The goal's flight also carries the step
 * that loads the game and hides the banner.
 */
#include "game/level/hud/GoalController.h"

#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Stage.h"
#include "game/level/GameManage.h"
#include "game/level/hud/TopBar.h"
#include "game/level/run/LevelRules.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr float kFlightSeconds = 0.35f;
constexpr float kChefEntrance = 185;

// Fills the parameter that terms know as "0": an amount of 12 goes in as the text "12".
TermParameters Amount(int amount) { return {{"0", std::to_string(amount)}}; }

}  // namespace

REGISTER_COMPONENT(GoalController);

void GoalController::OnCreated() {
  LoadTypeLevel();
  LoadModeLevel();
  LoadCondition();
  StartRoutine(IEShowBG());
}

void GoalController::LoadTypeLevel() {
  const LevelGoal* goal = StageGoal();
  if (!goal) return;
  goal->ShowIcon(*imgTypeLevel);
  txtKeyTypeLevel->SetTerm(goal->bannerTerm, Amount(GOAL));
}

void GoalController::LoadModeLevel() {
  imgModeLevel->SetSprite(LimitIcon());
  txtKeyModeLevel->SetTerm(IsTimedLevel() ? "Gameplay/Goal_time" : "Gameplay/Goal_cus",
                           Amount(CacheTarget));
}

void GoalController::LoadCondition() {
  const LevelCondition* condition = StageCondition();
  // Set both ways, so a stage without a condition hides the whole row and the lines below never
  // read a null condition.
  GroupCondition->SetActive(condition != nullptr);
  if (!condition) return;
  ConditionLevel->SetSprite(condition->icon);
  txtKeyCondition->SetTerm(condition->bannerTerm);
}

Routine GoalController::IEShowBG() {
  // Not awaited, so the two seconds below include the entrance. Its awaited steps take 0.3 + 0.12
  // + 0.2 = 0.62 seconds, which leaves the rest for reading.
  StartRoutine(Enter());
  co_await Seconds(2);
  const Ref<TopBar> bar = TopBar::instance;
  if (!bar) co_return;  // Shown on its own, it has nowhere to go.
  Leave();
  // Outlasts the 0.2 seconds in which `Leave` swells the icons, so that growth is over before
  // `FlyItem` starts to shrink them.
  co_await Seconds(0.3f);

  FlyItem(*imgModeLevel, *bar->IconTypeLevel, EventName::ScaleIconModeTopbar);
  FlyItem(*ConditionLevel, *bar->iconFinish, EventName::ScaleIconConditionTopbar);
  // The three flights start together and last equally long. Only this one has a follow-up, so the
  // level is loaded once.
  FlyItem(*imgTypeLevel, *bar->iconCoins, EventName::ScaleIcontyleTopbar, [this] {
    AudioManage::PlayGoalSoundFinish();
    GameManage::Instance->LoadGame();
    Hide();
  });
}

Routine GoalController::Enter() {
  Tween(imgBG).Opacity(1, 0.3f);
  Tween(imgBG).ScaleY(1, 0.25f).Ease(Ease::OutBack);
  Tween(imgMC).Opacity(1, 0.3f);
  After(0.2f, AudioManage::PlayGoalSoundOpen);
  co_await Tween(imgMC).MoveX(imgMC->position.x + kChefEntrance, 0.3f);

  // Settles back from the overshoot: 185 forward and 10 back leave the figure 175 from where it
  // started.
  Tween(imgMC).MoveX(imgMC->position.x - 10, 0.05f);
  Tween(GroupType).Opacity(1, 0.05f);
  Tween(GroupMode).Opacity(1, 0.1f).Delay(0.08f);
  Tween(GroupCondition).Opacity(1, 0.1f).Delay(0.15f);
  co_await Tween(imgTypeLevel).Rotate(15, 0.1f).Delay(0.02f);

  Tween(imgTypeLevel).Rotate(0, 0.1f);
  co_await Tween(groupScale).ScaleX(1.1f, 0.2f);
  Tween(groupScale).ScaleX(1, 0.1f);
}

void GoalController::Leave() {
  Tween(imgMC).MoveX(imgMC->position.x - 10, 0.05f);
  Tween(imgMC).Opacity(0, 0.3f);
  Tween(imgBG).ScaleY(0, 0.2f).Ease(Ease::InBack);
  Tween(imgBG).Opacity(0, 0.2f).Delay(0.05f);
  Tween(imgBlack).Opacity(0, 0.15f);
  // The wording vanishes at once, while the icons stay visible because they still have to fly.
  for (const Ref<Node>& part : wording) part->SetActive(false);
  for (const auto* icon : {&imgTypeLevel, &imgModeLevel, &ConditionLevel}) {
    Tween(*icon).Scale(1.2f, 0.2f);
  }
}

// `icon` must outlive the flight, as the landing step holds its node by reference. The node is
// hidden before `landed` goes out, so the bar's icon takes over from it, and `then` runs after the
// listeners have been told.
void GoalController::FlyItem(Image& icon, const Image& target, EventName landed, Action then) {
  Node& node = icon.GetNode();
  Tween(node).Scale(0.7f, kFlightSeconds);
  EffectController::Instance()->MoveFood(node, node.WorldPosition(),
                                         target.GetNode().WorldPosition(), kFlightSeconds,
                                         Weak([&node, landed, then] {
                                           node.SetActive(false);
                                           EventDispatcher::Dispatch(landed);
                                           if (then) then();
                                         }));
}

}  // namespace game
