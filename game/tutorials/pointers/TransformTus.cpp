/*
 * Finds the button that a pointer should mark and moves the pointer there. setFocusButton runs at
 * each showing and asks ChooseButton only while btnFocus is empty; TransformTus answers from its
 * switches, the first one set winning, and otherwise from the replay level on the map.
 */
#include "game/tutorials/pointers/TransformTus.h"

#include "engine/scene/Scenes.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Tutorials.h"
#include "game/level/UIGameplayManager.h"
#include "game/map/ObjectMap.h"
#include "game/tutorials/overlay/PosTarget.h"

namespace game {
namespace {

/// At the first gate: whichever of the two levels that keep their key in a later stage still has
/// it.
Node* LevelToReplay() {
  constexpr int kFirstGate = 11, kEarlier = 7, kLater = 10;
  const bool isAtGate = GameData::OnGetLevel() == kFirstGate && ObjectMap::Instance;
  if (!isAtGate || GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_COLLECT_KEY)) return nullptr;
  // Once the check for level 7 is true the pointer goes to level 10, and until then to 7.
  return ObjectMap::Instance->GetLevelOnMap(GameSetting::CheckKeyDone(1, kEarlier) ? kLater
                                                                                   : kEarlier);
}

}  // namespace

REGISTER_COMPONENT(TransformTus1);
REGISTER_COMPONENT(TransformTus);

void TransformTus1::setFocusButton() {
  if (!btnFocus) btnFocus = ChooseButton();
  // With no button found the pointer stays where it is, and the next showing asks again.
  if (btnFocus) GroupFocus->SetWorldPosition(btnFocus->WorldPosition());
}

void TransformTus::Describe(Attributes& attributes) {
  attributes.Add("isNMC", isNMC).Add("isNMT", isNMT).Add("isUpgrade", isUpgrade);
  attributes.Add("isClaimCupCake", isClaimCupCake).Add("isClaimDailyBonus", isClaimDailyBonus);
}

Node* TransformTus::ChooseButton() const {
  const bool isInLevel{UIGameplayManager::Instance};
  if (isNMC) return FindTarget(isInLevel ? PosTarget::ButtonNeedMore : PosTarget::ClickUpgrade);
  if (isClaimCupCake) return Scenes::Find("btnClaim");
  if (isNMT) return FindTarget(PosTarget::ButtonNeedMore);
  if (isClaimDailyBonus) return Scenes::Find("LstToday");
  // isUpgrade gives no button of its own, and also keeps the replay level from being chosen.
  return isUpgrade ? nullptr : LevelToReplay();
}

}  // namespace game
