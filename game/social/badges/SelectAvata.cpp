/*
 * Lets a player pick a numbered team picture, tracks the pick in IDAvatar through Mark, and on
 * confirming hands it to CreateTeam and, where present, to EditTeamInfo before hiding the badge
 * designer.
 */
#include "game/social/badges/SelectAvata.h"

#include "engine/ui/ScrollView.h"
#include "game/social/CreateTeam.h"
#include "game/social/EditTeamInfo.h"
#include "game/social/badges/DesignBadge.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(SelectAvata);

float SelectAvata::ScrollFor(int id) {
  if (id <= 10) return 1;
  if (id <= 20) return 0.75f;
  if (id <= 30) return 0.6f;
  if (id <= 40) return 0.3f;
  return 0;
}

// Ids count from 1 and lstCheck from 0: id 3 lights lstCheck[2], and id 0 lights none.
void SelectAvata::Mark(int id) {
  IDAvatar = id;
  for (int i = 0; i < lstCheck.Size(); ++i) lstCheck[i]->SetActive(id == i + 1);
}

void SelectAvata::OnSelectAvatar(int id) {
  AudioManage::PlayButtonClick();
  Mark(id);
}

void SelectAvata::ShowPopup(int id) {
  Mark(id);
  scrollAvatar->SetNormalisedPosition({0, ScrollFor(id)}, 1);
}

void SelectAvata::ChoiceAvata() {
  AudioManage::PlayButtonClick();
  // With nothing picked yet, IDAvatar is 0, so picture 1 is taken.
  if (IDAvatar < 1) IDAvatar = 1;
  CreateTeam::idAvata = IDAvatar;
  if (EditTeamInfo::Instance) EditTeamInfo::Instance->SetIDAavata(IDAvatar);
  if (DesignBadgeController::instance) DesignBadgeController::instance->Hide();
}

void SelectAvata::Close() {
  AudioManage::PlayButtonClick();
  SetActive(false);
}

void SelectAvata::OnStarted() { scrollPos = scrollAvatar->NormalisedPosition().y; }

}  // namespace game
