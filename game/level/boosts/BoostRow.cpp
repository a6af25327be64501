/*
 * Keeps a row of boost buttons in step with the flags that say which boosts are chosen. A boost's
 * number leads to its position in kBoosts, and that position picks both its flag and its button,
 * so the lists must share one order. Refresh draws each button from its flag, while Show lets the
 * caller decide. Enabling the row also places the recommendation bubble and starts the endless
 * beckoning.
 */
#include "game/level/boosts/BoostRow.h"

#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/level/boosts/ModelBooster.h"
#include "game/rewards/BoostTexts.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"

namespace game {

namespace {

using namespace GameSetting;
using namespace LevelBoosts;

// A number that is not in the row gives 4, one past the last slot.
int SlotOf(int number) {
  return std::ranges::find(BoostRow::kBoosts, number) - BoostRow::kBoosts.begin();
}

}  // namespace

REGISTER_COMPONENT(BoostRow);

bool& BoostRow::Chosen(int number) {
  // Same order as kBoosts: boost 3 is at slot 2 and so gets isDoubleCoin. A number outside the row
  // makes `at` throw.
  const std::array flags{&isNofire, &isUsingFaskcook, &isDoubleCoin, &useBoost11};
  return *flags.at(SlotOf(number));
}

void BoostRow::ClearChoices() {
  for (const int number : kBoosts) Chosen(number) = false;
}

bool BoostRow::IsIntroduced(int number) {
  // The easy combo has no tutorial to wait for.
  return number == kEasyCombo ? GameData::CheckUnlockLevel(lvUnlockBoost[number])
                              : IsTaught(number);
}

// A boost with a tutorial opens at its level even before the lesson has been played; the easy
// combo has only the CheckUnlockLevel test.
bool BoostRow::IsUnlocked(int number) {
  return IsIntroduced(number) || (number != kEasyCombo && Num_Levels >= lvUnlockBoost[number]);
}

ModelBooster& BoostRow::Slot(int number) const { return *LstBoost[SlotOf(number)]; }

void BoostRow::Show(int number, bool inUse) const {
  if (inUse) return Slot(number).ShowUseBoost();
  if (!IsUnlocked(number)) return Slot(number).ShowLockBoost();
  Slot(number).ShowUnlockBoost(Owned(number));
}

void BoostRow::Refresh() const {
  for (const int number : kBoosts) Show(number, Chosen(number));
}

void BoostRow::ShowInfoBoost(int number) const { Say(number, BoostTexts::UnlocksAt(number)); }

void BoostRow::Say(int number, std::string_view text) const {
  if (UIWarningHandle::Instance) UIWarningHandle::Instance->Hide();
  UIController::InitPopupWarning(UIWarningHandle::kAbove, Slot(number).GetNode(), text, {0, 75}, 1);
}

void BoostRow::OnEnabled() {
  showRecommendBubble();
  StartRoutine(Beckon());
}

void BoostRow::showRecommendBubble() {
  // The slot test comes first, so with four slots a number outside the row hides the bubble before
  // it is used as an index.
  const bool isShown = SlotOf(Recommend_Boost) < LstBoost.Size() &&
                       GameData::OnGetLevel(1) >= LevelUnlockBoost[Recommend_Boost];
  RecommentBubble->SetActive(isShown);
  if (!isShown) return;
  RecommentBubble->position.x = Slot(Recommend_Boost).GetNode().position.x;
  RecommentBubble->SetScale(0.5f);
  Tween(RecommentBubble).Scale(1, 0.3f);
}

Routine BoostRow::Beckon() {
  // The first beckon comes after 2 s, each later one after a wait of 4 s.
  for (float wait = 2;; wait = 4) {
    co_await Seconds(wait);
    for (const Ref<ModelBooster>& slot : LstBoost)
      Tween(slot->imgIcon).PunchScale({-0.15f, 0.15f}, 1);
    Tween(RecommentBubble).PunchRotation(-4, 0.9f);
  }
}

}  // namespace game
