/*
 * Shows one upgrade offer in a panel and carries out its purchase. `Show` keeps a copy of the
 * offer, and the display methods and the purchase all read that copy. A purchase that can't be
 * paid goes to the coin conversion popup, which can come back through `PayConverted` and so
 * through the same purchase path. While enabled, the panel is registered as the one that popup
 * answers to.
 */
#include "game/upgrades/InfoUpgrade.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/CoreSignals.h"
#include "game/rewards/ConvertCoinToGem.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/upgrades/PopupUpgrade.h"
#include "game/upgrades/UpgradePicture.h"
#include "game/upgrades/UpgradeStat.h"

namespace game {

REGISTER_COMPONENT(InfoUpgrade);

using State = UpgradeOffer::State;

void InfoUpgrade::OnEnabled() {
  Instance = this;
  ConvertCoinToGem::Asker(ConvertCoinToGem::kUpgrade) = {this, Lifetime()};
  SetUIBlur(true);
}

void InfoUpgrade::OnDisabled() {
  // Cleared only if it still points here, so a panel that has taken over since stays registered.
  // The asker below follows the same rule.
  if (Instance == this) Instance = nullptr;
  Ref<CoinShortfall>& asker = ConvertCoinToGem::Asker(ConvertCoinToGem::kUpgrade);
  if (asker.Get() == this) asker = nullptr;
}

void InfoUpgrade::SetUIBlur(bool open) { imgBlack->SetEnabled(open); }

void InfoUpgrade::Show(const UpgradeOffer& shown) {
  offer = shown;
  SetActive(true);
  txtName->SetTerm(offer.entry->NameTerm());
  const bool isLocked = offer.state == State::Locked;
  ObjLock->SetActive(isLocked);
  ObjUnlock->SetActive(!isLocked);
  isLocked ? ShowLockItem() : ShowUnlockItem();
}

void InfoUpgrade::ShowLockItem() {
  txtLock->SetTerm("Upgrade/Up51", {{"0", std::to_string(offer.current.levelUnlock)}});
}

void InfoUpgrade::ShowUnlockItem() {
  const bool isForSale = offer.CanBuy();
  ContentKittchen->SetActive(isForSale && offer.IsInCookTab());
  ContentFood->SetActive(isForSale && !offer.IsInCookTab());
  ObjFull->SetActive(!isForSale);
  btnUpgrade->SetActive(isForSale);
  ObjCoins->SetActive(offer.next.Price > 0);
  txtCoins->SetText(std::to_string(offer.next.Price));
  ShowLooks();
  ShowStats();
}

void InfoUpgrade::ShowLooks() {
  // Items with a single step go straight to the full look. Others show the next one: at level 1,
  // picture 1 stands beside picture 2.
  const bool isLastStep = !offer.CanBuy() || offer.entry->isSingleStep;
  ObjDish1->SetActive(offer.CanBuy());
  if (offer.CanBuy()) ShowUpgradePicture(*ImgItem1, *offer.entry, offer.level);
  ShowUpgradePicture(*imgItem, *offer.entry,
                     isLastStep ? CatalogueItem::kFullLevel : offer.level + 1);
}

void InfoUpgrade::ShowStats() {
  using enum UpgradeKind;
  using enum UpgradeStat::Kind;
  const UpgradeKind kind = offer.entry->kind;
  const bool isFull = offer.state == State::Full;
  // The first row depends on the kind: price for food, slots for a plate and time for the rest,
  // with `Index` holding the figure in each case.
  stats[0]->Show(kind == Food    ? Price
                 : kind == Plate ? Slots
                                 : Time,
                 offer.current.Index, offer.next.Index, isFull);
  stats[1]->Show(Slots, offer.current.Slot, offer.next.Slot, isFull);
  // The second row is filled in regardless, but shows only for stations and pans that have slots
  // now.
  stats[1]->SetActive((kind == Station || kind == Pan) && offer.current.Slot != 0);
}

void InfoUpgrade::OnClickUpgradeButton() {
  AudioManage::PlayButtonNormalClick();
  UpgradeRes(offer.next.Price, offer.next.Price2);
}

void InfoUpgrade::UpgradeRes(int coinUp, int gemup) {
  // Checked here and not just at the button, because `PayConverted` also ends up here, perhaps
  // after the panel has closed or the offer has changed.
  if (!IsLive() || !offer.CanBuy()) return;
  if (!offer.Buy(coinUp, gemup)) return OnCheckConvertGem();

  AudioManage::PlayButtonUpgrade();
  Signals().rewardPaid();
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  // The panel's own screen: a second one opened and closed meanwhile takes `Instance` with it.
  if (PopupUpgrade* const screen = GetNode().GetInParents<PopupUpgrade>())
    screen->UpdateItem(offer.entry->item.id);
  SetActive(false);
}

void InfoUpgrade::OnCheckConvertGem() {
  // An open conversion popup is reused, so that a second one isn't stacked on it.
  if (const Ref<ConvertCoinToGem> open = ConvertCoinToGem::Instance) {
    open->OnConvert(offer.next.Price, ConvertCoinToGem::kUpgrade);
  } else {
    UIController::InitPopupConvertCoinToGem(offer.next.Price, ConvertCoinToGem::kUpgrade);
  }
}

}  // namespace game
