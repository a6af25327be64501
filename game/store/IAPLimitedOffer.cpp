/*
 * Sells one bundle at a sale price or at its regular price. RefreshData sets the popup up on
 * opening and again when the prices become known; a timer then calls OnCountDownOffer, which
 * redraws the time left, restarts a period that has ended and turns to the regular price once the
 * bundle is bought. Whichever state was drawn last is kept in onSale, and Buy picks the product by
 * it. Until the prices are known, the sale parts stay hidden.
 */
#include "game/store/IAPLimitedOffer.h"
#include "game/data/save/OfferMarks.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/TimeText.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/UIGameplayManager.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/IAPControler.h"
#include "game/store/OfferClock.h"
#include "game/store/ShopController.h"
#include "game/store/ShopRows.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(IAPLimitedOffer);

namespace {

using namespace GameSetting;
namespace G = GameConstan;

constexpr PrefValue<std::string> kPeriodEnd{"COUNT_DOWN_TIMER_LIMIDTED_OFFER_1"};
constexpr char kBought[] = "BuyBundle1_Sale";
constexpr double kPeriodHours = 75;
constexpr char kCountdown[] = "countdown";

bool IsBought() { return OfferMarks::IsBought(kBought); }

}  // namespace

void IAPLimitedOffer::OnEnabled() {
  // Leaves before the popup registers itself, listens for prices or starts its timer.
  if (Lessons::isTutorial) return SetActive(false);
  ConnectDB::LoadBundle();
  AudioManage::PlayIapSound();
  instance = this;
  // Lets SetSaleCode work out the discount once more for this opening.
  CheckSalecode = false;
  if (UIGameplayManager::Instance) StopAllAudio();
  ShowStarterPack();
  SetBoost();
  RefreshData();
  IAPControler::PricesKnown().Add(this, [this] { RefreshData(); });
  StartTimer(kCountdown, 0, 1, [this] { OnCountDownOffer(); });
  // Draws the first state directly, without relying on the timer's first tick.
  OnCountDownOffer();
  EventDispatcher::Dispatch(EventName::HideNavi);
}

void IAPLimitedOffer::OnDisabled() {
  // Clears the reference only if it still points here, so another popup that has taken it over is
  // not lost.
  if (instance.Get() == this) instance = nullptr;
  CancelTimer(kCountdown);
  if (!ShopController::Instance) EventDispatcher::Dispatch(EventName::ShowNavi);
}

void IAPLimitedOffer::ShowStarterPack() {
  // Inside the shop the top bar is left alone. holdsBar then stays unset, and Close does not hide
  // a bar that this popup never asked for.
  if (ShopController::Instance) return;
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(false, true, true, false);
  holdsBar = true;
}

void IAPLimitedOffer::SetBoost() {
  boosts->DestroyChildren();
  FillBoosts(*objBoost, *boosts, nullptr, lstBoostBundle, QuatityBoostBundle);
}

void IAPLimitedOffer::RefreshData() {
  gemReward->ChangeContent(B1_Gem);
  if (!isLoadIAPDone) {
    countDown->SetActive(false);
    txtSaleCost->GetNode().SetActive(false);
    sale->SetActive(false);
    startPackPrice->SetTerm("Buy");
    // Set even without prices, so that Buy already points at the right product.
    onSale = !IsBought();
    return;
  }
  // The first time the prices are known starts the period, and later openings go on with the saved
  // end. If the saved text can't be parsed, timeCount keeps its value, and the next tick starts a
  // new period if that value lies in the past.
  if (!kPeriodEnd.Exists()) {
    timeCount = OfferClock::Stamp(kPeriodEnd, kPeriodHours);
  } else if (const auto stored = TryParseExactFormat(kPeriodEnd.Get())) {
    timeCount = *stored;
  }
  IsBought() ? OnHideSales() : OnShowSales();
}

void IAPLimitedOffer::OnCountDownOffer() {
  if (!isLoadIAPDone) return;
  if (IsBought()) return OnHideSales();
  OnShowSales();
  // A period that is over starts again before it is drawn, so no negative time ever shows.
  if (timeCount - engine::WallClock::Now() < engine::TimeSpan{}) {
    timeCount = OfferClock::Stamp(kPeriodEnd, kPeriodHours);
  }
  txtTimer->ChangeContent(OfferClock::Countdown(timeCount - engine::WallClock::Now()));
}

void IAPLimitedOffer::OnShowSales() {
  // Must come before the sale badge is set below, which copies the state of the label that this
  // turns on or off.
  SetSaleCode();
  if (IAPControler::instance()->IsInitialized()) {
    startPackPrice->ChangeContent(getIAPPriceText(G::IAP_LimatedSale.Get()));
    // Despite its name, txtSaleCost shows the regular price, next to the lower one that is
    // charged.
    txtSaleCost->ChangeContent(getIAPPriceText(G::IAP_Bundle1.Get()));
  }
  sale->SetActive(txtSale->GetNode().IsActiveSelf());
  txtSaleCost->GetNode().SetActive(true);
  countDown->SetActive(true);
  onSale = true;
}

void IAPLimitedOffer::OnHideSales() {
  startPackPrice->ChangeContent(getIAPPriceText(G::IAP_Bundle1.Get()));
  countDown->SetActive(false);
  txtSaleCost->GetNode().SetActive(false);
  sale->SetActive(false);
  onSale = false;
}

void IAPLimitedOffer::SetSaleCode() {
  // The first call passes and sets the flag; later ones return at once, as OnShowSales runs on
  // each tick of a sale.
  if (std::exchange(CheckSalecode, true)) return;
  const auto percent = OfferClock::SalePercent(getIAPPriceInt(G::IAP_Bundle1.Get()),
                                               getIAPPriceInt(G::IAP_LimatedSale.Get()));
  txtSale->GetNode().SetActive(percent.has_value());
  if (percent) txtSale->ChangeContent(OfferClock::SaleLabel(*percent));
}

// The charge follows the state drawn last, so the player pays the price that was on the button.
void IAPLimitedOffer::Buy() { onSale ? buyIAPSales() : buyIAPs(); }

void IAPLimitedOffer::buyIAPs() {
  AudioManage::PlayButtonClick();
  if (RewardIAP2020::Instance) return;
  IAPControler::instance()->BuyProductID(G::IAP_Bundle1.Get(), [] {
    StorePacks::GrantAndShow(
        StorePacks::Bundle("IAP_Bundle1_Sale", StorePacks::priceIAP_Bundle1, "IAP_Bundle1"));
  });
}

void IAPLimitedOffer::buyIAPSales() {
  AudioManage::PlayButtonClick();
  if (RewardIAP2020::Instance) return;
  IAPControler::instance()->BuyProductID(G::IAP_LimatedSale.Get(), [] {
    StorePacks::GrantAndShow(
        StorePacks::Bundle("IAP_LimatedSale", StorePacks::priceIAP_LimatedSale));
  });
}

void IAPLimitedOffer::Close() {
  Prefs::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
  instance = nullptr;
  AudioManage::PlayButtonClose();
  // The exchange gives the bar up once, so closing again does not hide it a second time.
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  Hide();
  // Comes after Hide, so the map looks for its next popup when this one is already going away.
  if (UIMapHandle::Instance) UIMapHandle::Instance->RunAutoShowPopup();
}

}  // namespace game
