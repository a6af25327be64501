/*
 * Lays the bar out from the chosen stage whenever it is enabled, then follows the level through
 * events and direct calls. Icons flown from the goal banner and coins flown from dishes announce
 * their landing by event, and the bar pulses or counts in answer. The shown goal is kept apart
 * from the level's own counter, so the text grows as things land. The combo and the closed sign
 * are components of their own, which this one drives.
 */
#include "game/level/hud/TopBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Stage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/UIBoostInfo.h"
#include "game/level/hud/ServeCombo.h"
#include "game/level/hud/ShopSign.h"
#include "game/level/run/LevelRules.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Pulses.h"
#include "game/ui/hud/LevelBarMarks.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/text/I18nManager.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kWideWidth = 530;
constexpr float kNarrowWidth = 440;  ///< Without a condition.
constexpr float kNotchInset = 30;
constexpr Vec2 kTipOffset{0, -60};

constexpr int kAlarmSeconds = 10;
constexpr float kPulseStep = 0.1f;
constexpr float kIconPulse[] = {1.5f, 0.95f, 1};
constexpr float kLandingScale = 1.2f;
constexpr float kProgressSeconds = 0.2f;

// By index, so 0 shows "likes-3" and 2 shows "likes-1".
constexpr std::string_view kLikeBadges[] = {"ui/likes-3", "ui/likes-2", "ui/likes-1"};
constexpr float kLikeStay = 0.5f;
constexpr float kLikeFade = 0.5f;

constexpr float kAlertScale = 3;
constexpr float kAlertDrop = -230;
constexpr int kAlertOrder = 102;  ///< Over the tutorial overlay, which dims the level meanwhile.
constexpr float kAlertTravel = 0.7f;
constexpr float kCaptionScale = 0.25f;
constexpr float kCaptionFade = 0.3f;
constexpr float kCaptionStay = 1.5f;

void SoundError() {
  GameSetting::StopAllAudio();
  AudioManage::PlayShowError();
}

}  // namespace

REGISTER_COMPONENT(TopBar);

void TopBar::OnCreated() {
  using EventDispatcher::AddListener;
  AddListener(EventName::ShowNumLikeTopbar, this, &TopBar::showNumLike);
  AddListener(EventName::CompCoinFoodGamePlay, this, &TopBar::AnimationTarget);
  AddListener(EventName::ScaleIconModeTopbar, this,
              [this] { StartRoutine(PulseIcon(IconTypeLevel)); });
  AddListener(EventName::ScaleIconConditionTopbar, this,
              [this] { StartRoutine(PulseIcon(iconFinish)); });
  AddListener(EventName::ScaleIcontyleTopbar, this, [this] {
    IconTypeLevel->SetActive(true);
    StartRoutine(PulseIcon(iconCoins));
  });
  // Combo coins have no flight to wait for, so they join the shown goal at once, and only where
  // the goal is coins.
  combo->paid.Add(this, [this](int coins) {
    if (GameSetting::Type_Level == GameSetting::kGoalCoins) AddToShownGoal(coins);
  });
}

void TopBar::OnEnabled() {
  instance = this;
  // Replaces the shared marks as a whole, so effects aim at the nodes of the bar enabled last.
  LevelBarMarks::Get() = {.coinLanding = posEffect,
                          .coinSparkle = animCoin,
                          .goalIcon = iconCoins,
                          .goalSparkle = animEffect,
                          .doubleCoins = x2Coin,
                          .noBurning = noFire};
  under5s = false;
  progressBar->SetValue(0);
  RefreshUI();
}

void TopBar::OnStarted() {
  // The shift is relative, so it belongs here and not in `OnEnabled`, where it would add up with
  // each enabling.
  if (GameSetting::isIphoneX) ButtonPause->position.x -= kNotchInset;
}

void TopBar::RefreshUI() {
  // Lifts the sign, whose callback may later read the limit again through `showTimeCusLevel`.
  ShowTimeUp(false);
  imgNumLike->SetActive(false);
  ShowLimit();
  ShowGoal();
  ShowCondition();
  combo->Reset();
}

void TopBar::ShowLimit() {
  // One number serves both kinds of level: customers, or seconds if the level is timed.
  totalTime = GameSetting::CUS_NUM;
  isTypeLevelTimes = IsTimedLevel();
  IconTypeLevel->SetSprite(LimitIcon());
  limitTip = isTypeLevelTimes ? "TargetMode2" : "TargetMode1";
  txtCUS_NUM->ChangeContent(GameSetting::CUS_NUM);
}

void TopBar::ShowGoal() {
  shownGoal = 0;
  // Adding nothing writes the text afresh, for example "0/100".
  AddToShownGoal(0);
  const LevelGoal* goal = StageGoal();
  if (!goal) return;
  levelType = goal->type;
  goalTip = goal->topBarTerm;
  goal->ShowIcon(*iconCoins);
}

void TopBar::ShowCondition() {
  // The hard board wins if both flags are set.
  imgBg->SetSprite(GameSetting::isHardLevel   ? "ui/board-hard"
                   : GameSetting::isSuperHard ? "ui/board-super"
                                              : "ui/board-normal");
  const LevelCondition* condition = StageCondition();
  Node& board = imgBg->GetNode();
  board.SetSize({condition ? kWideWidth : kNarrowWidth, board.Size().y});
  objLevelCondition->SetActive(condition != nullptr);
  if (!condition) return;
  iconFinish->SetSprite(condition->icon);
  conditionTip = condition->tipTerm;
}

void TopBar::ShowInfo(Node& anchor, std::string_view term) {
  if (!UIGameplayManager::Instance) return;
  UIGameplayManager::Instance->initPopUpWarning(UIWarningHandle::kBelow, anchor,
                                                I18nManager::GetTextI18n(term), kTipOffset);
}

// The alarm starts at exactly 10 and `under5s` keeps it from starting twice, so a second call with
// 10 changes only the text. Any time above 10, as after buying more, arms it again.
void TopBar::ConvertIntToTime(int time) {
  if (time == 0) ShowTimeUp(true);
  txtCUS_NUM->ChangeContent(time);
  if (time > kAlarmSeconds) under5s = false;
  if (time != kAlarmSeconds || under5s) return;
  under5s = true;
  IconTypeLevel->GetNode().GetOrAdd<EffectClock>().SetEnabled(true);
  AudioManage::PlayTimeClockSound();
}

void TopBar::StopAlarm() {
  // Looks the effect up without adding it, so nothing happens if the alarm never rang.
  if (auto* alarm = IconTypeLevel->GetNode().Get<EffectClock>()) alarm->SetEnabled(false);
}

void TopBar::ShowTimeUp(bool isActive) {
  if (isActive) return ObjClose->Drop();
  ObjClose->Lift(Weak([this] { showTimeCusLevel(); }));
}

void TopBar::showTimeCusLevel() {
  // Only the first completed lift takes the limit over. Later ones leave `totalTime` alone.
  if (std::exchange(firstShow, true)) totalTime = GameSetting::CUS_NUM;
}

void TopBar::AnimationTarget(int amount) {
  Tween(posEffect).Scale(kLandingScale, kPulseStep).OnComplete([this] {
    Tween(posEffect).Scale(1, kPulseStep);
  });
  const LevelGoal* goal = StageGoal();
  if (!goal) return;
  // A reference, so raising a negative count to 0 on the next line changes the level's own
  // counter.
  int& earned = goal->counter;
  earned = std::max(earned, 0);
  // The bar follows the level's counter, while the text below adds only what has landed. With 30
  // earned of 120 the bar goes to 0.25. A goal of 0 is divided as 1.
  progressBar->SetValue(static_cast<float>(earned) / std::max(GameSetting::GOAL, 1),
                        kProgressSeconds);
  AddToShownGoal(amount);
}

void TopBar::AddToShownGoal(int amount) {
  shownGoal += amount;
  txtCoins->ChangeContent(fmt::format("{}/{}", shownGoal, GameSetting::GOAL));
}

void TopBar::showNumLike(int index) {
  if (index < 0 || index >= std::ssize(kLikeBadges)) return;
  // Both stops are needed: the routine covers only the wait, and the fade it starts runs on
  // without it. Either one left over would fade the new badge early.
  likeFade.Stop();
  Tween(imgNumLike).KillAll();
  imgNumLike->SetSprite(kLikeBadges[index]);
  imgNumLike->GetNode().opacity = 1;
  imgNumLike->SetActive(true);
  likeFade = StartRoutine(HidenumLike());
}

Routine TopBar::HidenumLike() {
  co_await Seconds(kLikeStay);
  // The badge stays active at opacity 0, which is why `showNumLike` sets the opacity back to 1.
  Tween(imgNumLike).Opacity(0, kLikeFade).Ease(Ease::Linear);
}

Routine TopBar::PulseIcon(Ref<Image> icon) {
  icon->SetActive(true);
  for (const float scale : kIconPulse) co_await Tween(icon).Scale(scale, kPulseStep);
}

void TopBar::RotateIfinish() {
  SoundError();
  // A second alert during the first would take the icon's position in mid-flight for its home and
  // leave it there.
  if (!alert.IsRunning()) alert = StartRoutine(AlertCondition());
}

void TopBar::RotateIfinishNomal() {
  BlackBG->SetActive(true);
  SoundError();
}

Routine TopBar::AlertCondition() {
  const Ref<Node> icon = iconFinish->GetNode();
  const Vec2 home = icon->position;
  // Raised for the length of the alert only. The resets at the end give up both overrides.
  icon->layer = Layer::Tutorial;
  icon->order = kAlertOrder;
  // Not awaited, as it lasts as long as the move below. The handle is public, so other code can
  // reach the growth while it runs.
  tween = Tween(icon).Scale(kAlertScale, kAlertTravel);
  // Undoes the group's own sideways offset: with the group at x 150, the icon goes to -150.
  co_await Tween(icon).Move({-objLevelCondition->LocalPosition().x, kAlertDrop}, kAlertTravel);

  Tween(NoteIsfinish).Opacity(1, kCaptionFade);
  co_await Tween(NoteIsfinish).Scale(kCaptionScale, kCaptionFade);
  co_await Seconds(kCaptionStay);
  Tween(NoteIsfinish).Opacity(0, kCaptionFade);
  co_await Tween(NoteIsfinish).Scale(0, kCaptionFade);

  Tween(icon).Scale(1, kAlertTravel);
  co_await Tween(icon).Move(home, kAlertTravel);
  icon->layer.reset();
  icon->order.reset();
  // Told last, when the icon is home again. The overlay is looked up only now, since it may have
  // gone during the alert.
  if (const Ref<Lessons> overlay = Lessons::Current()) overlay->EndConditionAlert();
}

void TopBar::PauseGame() {
  AudioManage::PlayButtonClick();
  // The click sounds even when the pause is refused, which happens if the game is already paused,
  // the level is lost or there is no manager to open the popup.
  if (GameSetting::isPauseGame || GameSetting::isGameLose || !UIGameplayManager::Instance) return;
  PauseBoostRoute& route = UIBoostInfo::userInteractBoostGamepause;
  // A route that is already set is kept. Only NONE is turned into a plain pause.
  if (route == PauseBoostRoute::NONE) route = PauseBoostRoute::PAUSE_OPEN;
  UIGameplayManager::Instance->onShowGamePause();
  GameSetting::isPauseGame = true;
}

void TopBar::UpdateClockCombo(Node& customer, bool isChair) {
  combo->UpdateClockCombo(customer, isChair);
}

void TopBar::UseBoost11() { combo->UseBoost11(); }

Ref<Animator> TopBar::ObjSkeletonAnim8() const { return combo->maxCelebration; }

}  // namespace game
