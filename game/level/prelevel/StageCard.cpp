/*
 * Fills the card for the selected stage from the shared values of `GameSetting`, so the stage must
 * be selected before `ShowStage` runs. `ShowStage` writes the title, stars, limit, goal and
 * condition, and leaves a text in `tips` for the slots it fills, which `ShowInfoGoal` shows on a
 * tap. `ShowInfoSSP` is a separate call that decides anew on the hard level's tag, so it has to
 * come after `ShowStage` to count. Meanwhile a routine started on enabling keeps pulsing the key
 * and card markers that are still to be won.
 */
#include "game/level/prelevel/StageCard.h"

#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameData.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/run/LevelRules.h"
#include "game/level/run/SeasonPassTry.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/text/I18nManager.h"
#include "game/ui/text/TextStyle.h"
#include "game/upgrades/PopupUpgrade.h"

namespace game {

namespace {

using namespace GameSetting;

// These index `goalSlots` and `tips` alike.
constexpr int kGoalSlot = 0, kLimitSlot = 1, kConditionSlot = 2;
constexpr int kHardLevelTag = 1, kSeasonTag = 2;

// A start time that is missing or can't be parsed does not count as over.
bool IsSeasonOver() {
  const auto start =
      TryParseExactFormat(DataManager::GetDataModel().dataSeasonPass.SSP_TIME_START.Get());
  return start && !SeasonPassTry::IsSeasonRunning();
}

}  // namespace

REGISTER_COMPONENT(StageCard);

std::string StageTitle(int stage) {
  if (IsBonusLevel) return I18nManager::GetTextI18n("Levsreen13");
  return I18nManager::GetTextI18n("Level1", {{"0", fmt::format("{}-{}", Num_Levels, stage)}});
}

void StageCard::ShowStage() {
  const int world = std::max(IDWorldMap, 1);
  txtLevel->ChangeContent(StageTitle(NextStageOf(world, Num_Levels).stage));
  objRank->SetActive(!IsBonusLevel);
  objInfoBonus->SetActive(IsBonusLevel);
  // Every world but the first shares one picture.
  imgWorld->SetSprite(world == 1 ? "ui/result/restaurant1" : "ui/result/restaurant5");
  LoadStateRank(DataManager::GetInstance().GetLevelStage(world, Num_Levels));
  LoadTarget();
  OnSetGoalLevel();
  ShowInfoHardLevel(isHardLevel);
}

// With `starsWon` 1 and the key on stage 2, star 1 is lit, the key shows at stage 2 only, and the
// bar stands at 0.5.
void StageCard::LoadStateRank(int starsWon) {
  const int keyStage = ConnectDB::GetKeyLevel(Num_Levels, IDWorldMap);
  const int cardStage = ConnectDB::GetCardLevel(Num_Levels, IDWorldMap);
  for (int stage = 1; stage <= GameData::kLastStage; ++stage) {
    const bool isWon = stage <= starsWon;
    LstImgrank[stage - 1]->SetSprite(isWon ? "ui/result/star" : "ui/result/star-off");
    LstObjKey[stage - 1]->SetActive(!isWon && stage == keyStage);
    lstObjCard[stage - 1]->SetActive(!isWon && stage == cardStage);
    // The first stage has no gem, so stage 2 is at index 0.
    if (stage > 1) lstGemRank[stage - 2]->SetActive(!isWon);
  }
  // Full from the second star on: 0, 0.5, 1, and the third is capped at 1.
  ProcessRank->SetValue(std::min(starsWon / 2.0f, 1.0f));
}

void StageCard::LoadTarget() {
  imgTarget->SetSprite(LimitIcon());
  txtTarget->ChangeContent(CacheTarget);
  tips[kLimitSlot] =
      I18nManager::GetTextI18n(IsTimedLevel() ? "icon_clock_select_level" : "TargetMode1");
}

// Without a goal, its icon, text and tip stay as they were; without a condition, the whole slot is
// hidden and its old tip can't be reached.
void StageCard::OnSetGoalLevel() {
  if (const LevelGoal* goal = StageGoal()) {
    goal->ShowIcon(*imgGoal1);
    txtGoal1->ChangeContent(GOAL);
    tips[kGoalSlot] = I18nManager::GetTextI18n(goal->cardTerm, {{"0", std::to_string(GOAL)}});
  }
  const LevelCondition* condition = StageCondition();
  goalSlots[kConditionSlot]->SetActive(condition);
  if (!condition) return;
  imgGoal2->SetSprite(condition->icon);
  tips[kConditionSlot] = OnGetGoalDescription(condition->type);
}

void StageCard::ShowInfoHardLevel(bool isShown) {
  HardLevelGroup->SetActive(isShown);
  txtRewardHard->ChangeContent(fmt::format("+{}", RewardHardLevel));
}

// `ShowTagSelectLevel` holds one value, so at most one of the two tags shows.
void StageCard::ShowInfoSSP() {
  using namespace SeasonPassTry;
  ShowInfoHardLevel(isHardLevel && ShowTagSelectLevel == kHardLevelTag);
  // Zero means no tag. `PointPlusTag` then keeps its former value.
  const int points = ShowTagSelectLevel == kSeasonTag && !IsSeasonOver() ? PointsOfNextTry() : 0;
  if (points != 0) PointPlusTag = points;
  txtSSpoint->ChangeContent(fmt::format("+{}", points));
  SSPGroup->SetActive(points != 0 && GameData::OnGetLevel(1) >= LEVEL_UNLOCK_SSP &&
                      UIController::kSeasonPass.Exists());
}

// A tap while a warning is open only closes it, so a second tap on the slot works as a toggle.
void StageCard::ShowInfoGoal(int slot) {
  if (UIWarningHandle::Instance) return UIWarningHandle::Instance->Hide();
  UIController::InitPopupWarning(UIWarningHandle::kAbove, *goalSlots[slot], tips[slot], {0, 75}, 1);
}

// Never ends by itself. One round takes 2.4 seconds, with the cards 0.3 behind the keys.
Routine StageCard::animkeyCard() {
  co_await Seconds(0.4f);  // The panel is still growing.
  for (;;) {
    // Effects are drawn above every popup, so they would shine through the upgrade screen.
    co_await Until([] { return !PopupUpgrade::Instance; });
    for (const Ref<Node>& key : LstObjKey) StartRoutine(Pulse(key, EffectName::EffectKeyOutline));
    co_await Seconds(0.3f);
    for (const Ref<Node>& card : lstObjCard)
      StartRoutine(Pulse(card, EffectName::EffectCardOutline));
    co_await Seconds(2.1f);
  }
}

// Grows, holds, dips below its size and springs back. The growth is not awaited: the 0.4 seconds
// cover its 0.2 and a hold as long. `outline` is only a view, so its text must outlive the
// routine.
Routine StageCard::Pulse(Ref<Node> marker, std::string_view outline) {
  if (!marker->IsActive()) co_return;
  Tween(marker).Scale(1.45f, 0.2f);
  co_await Seconds(0.4f);
  co_await Tween(marker).Scale(0.85f, 0.1f);
  if (const auto effects = EffectController::Instance()) effects->RunEffect(*marker, outline);
  Tween(marker).Scale(1, 0.3f).Ease(Ease::OutBack);
}

}  // namespace game
