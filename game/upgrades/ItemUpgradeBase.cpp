/*
 * Draws one item's card and plays its unboxing and level-up motions. `OnSetItemData` stores the
 * offer that everything else reads, so it has to come before the card is shown or clicked.
 * Enabling the card may start the unboxing, and disabling it puts back the resting look. A click
 * hands the offer to the details panel, and a purchase made there returns as `OnUpgradeSuccess`.
 */
#include "game/upgrades/ItemUpgradeBase.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/audio/AudioManage.h"
#include "game/upgrades/InfoUpgrade.h"
#include "game/upgrades/PopupUpgrade.h"
#include "game/upgrades/UpgradePicture.h"

namespace game {

REGISTER_COMPONENT(ItemUpgradeBase);

namespace {

using enum UpgradeOffer::State;

// Gold pays, as everywhere else. A full item has nothing left to sell, so its MAX sits on a sunken
// plate rather than on anything that looks like a button.
std::string_view ButtonSprite(UpgradeOffer::State state) {
  return state == Locked ? "ui/button-grey" : state == Full ? "ui/inset" : "ui/button-gold";
}

}  // namespace

void ItemUpgradeBase::OnEnabled() {
  if (offer.CanBuy()) UnboxIfNew();
}

// A tab can be left in the middle of any of the card's motions.
void ItemUpgradeBase::OnDisabled() {
  _spineEffect->SetActive(false);
  ObjRecomemend->SetActive(false);
  // An unboxing cut short leaves the lock showing on an unlocked item, so its visibility is set
  // again from the state.
  ObjLockItem->SetActive(offer.state == Locked);
  for (Node* moving : {&*objUnlockItem, &imgItem->GetNode()}) {
    // The scale is reset after the tweens are killed, since a live one would go on changing it.
    Tween(moving).KillAll();
    moving->SetScale(1);
  }
}

void ItemUpgradeBase::OnSetItemData(const UpgradeOffer& shown) {
  offer = shown;
  const bool isLocked = offer.state == Locked;
  imgButton->SetSprite(ButtonSprite(offer.state));
  ObjLockItem->SetActive(isLocked);
  txtUnlock->SetActive(isLocked);
  txtUnlock->SetTerm("Upgrade/level", {{"0", std::to_string(offer.current.levelUnlock)}});
  objUnlockItem->SetActive(!isLocked);
  ObjStar->SetActive(!isLocked);
  ObjPrice->SetActive(offer.CanBuy());
  ObjMax->SetActive(offer.state == Full);
  txtPrice->SetText(std::to_string(offer.next.Price));
  ShowLevel();
}

void ItemUpgradeBase::ShowLevel() {
  const int level = offer.state == Full ? CatalogueItem::kFullLevel : offer.level;
  ShowUpgradePicture(*imgItem, *offer.entry, level);
  for (int star = 0; star < imgStar.Size(); ++star) {
    // Level 1 lights no star, and level 3 lights the first two.
    imgStar[star]->SetSprite(star < level - 1 ? "UI2020/Upgrade/Ui_upgrade_star"
                                              : "UI2020/Upgrade/Ui_upgrade_star_empty");
  }
}

void ItemUpgradeBase::UnboxIfNew() {
  // The key joins item name and restaurant, so the same name in two restaurants is unboxed once in
  // each.
  const std::string seen =
      fmt::format("Unlocked: {}{}", offer.current.NameItem, offer.entry->item.restaurant);
  if (Prefs::HasKey(seen)) return;
  // Stored before the motion starts, so an unboxing that is interrupted isn't played again.
  Prefs::SetString(seen, "OK");
  StartRoutine(playUnbox());
}

Routine ItemUpgradeBase::playUnbox() {
  ObjLockItem->SetActive(true);
  objUnlockItem->SetScale(0);
  co_await Seconds(0.2f);
  ObjLockItem->Play("unbox");
  co_await Seconds(0.5f);
  // Sent as an event rather than played here, so that the listener can merge the sounds of several
  // cards.
  EventDispatcher::Dispatch(EventName::PlaySoundOpenFood);
  co_await Tween(objUnlockItem).Scale(1.15f, 0.35f);
  co_await Tween(objUnlockItem).Scale(1, 0.15f);
  ObjLockItem->SetActive(false);
}

void ItemUpgradeBase::OnClickUpgradeButton() {
  AudioManage::PlayButtonNormalClick();
  GetNode().GetInParents<PopupUpgrade>()->Info->Show(offer);
}

void ItemUpgradeBase::OnUpgradeSuccess() {
  AudioManage::PlayUpgrade();
  ObjRecomemend->SetActive(false);
  // The stored offer still describes the level before the purchase, so it is looked up afresh.
  OnSetItemData(UpgradeOffer::For(*offer.entry).value());
  StartRoutine(OnPlayEffect());
}

Routine ItemUpgradeBase::OnPlayEffect() {
  // Switched off first, so that an effect still active from the last purchase starts over.
  _spineEffect->SetActive(false);
  _spineEffect->SetActive(true);
  imgItem->GetNode().SetScale(0);
  co_await Tween(imgItem).Scale(1.2f, 0.5f);
  co_await Tween(imgItem).Scale(0.9f, 0.2f);
  co_await Tween(imgItem).Scale(1, 0.2f);
}

}  // namespace game
