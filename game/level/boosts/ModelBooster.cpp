/*
 * Dresses a boost button as locked, available or in use. The three looks all go through Show,
 * which sets every part afresh, so nothing of the earlier look remains.
 */
#include "game/level/boosts/ModelBooster.h"

#include "engine/ui/Image.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ModelBooster);

void ModelBooster::ShowLockBoost() { Show("ui/square-grey", nullptr); }

void ModelBooster::ShowUnlockBoost(int quantityBoost) {
  txtQuantity->ChangeContent(quantityBoost);
  Show("ui/square-blue", quantityBoost > 0 ? imgQuanity.Get() : imgAdd.Get());
}

void ModelBooster::ShowUseBoost() { Show("ui/square-green", imgCheck.Get()); }

/// Only a locked slot has no badge.
void ModelBooster::Show(std::string_view background, const Node* badge) {
  imgBG->SetSprite(background);
  imgLock->SetActive(!badge);
  imgIcon->SetActive(badge);
  // A null badge equals none of these, so a locked slot hides them all.
  for (Node* each : {imgQuanity.Get(), imgAdd.Get(), imgCheck.Get()})
    each->SetActive(each == badge);
}

}  // namespace game
