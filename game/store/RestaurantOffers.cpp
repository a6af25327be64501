/*
 * Drives the three restaurant offers with one popup class and a constant record for each kind.
 * Opening fills the card from the sale pack, and once the store has loaded, the stored end of the
 * period and both prices are added. Update then runs the countdown, while a purchase grants the
 * same sale pack and shows the rewards. The bar asked for on opening is given back once, by Close
 * or on destruction.
 */
#include "game/store/RestaurantOffers.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/TimeText.h"
#include "game/level/UIGameplayManager.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/IAPControler.h"
#include "game/store/OfferClock.h"
#include "game/store/ShopRows.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(IAPManagerStarterPack);
REGISTER_COMPONENT(UISpecialOfferHandle);
REGISTER_COMPONENT(IAPManagerMegaPack);

using namespace GameSetting;
namespace G = GameConstan;

// The products and the percentage are held by reference, so they are read when used and must
// outlive the record.
struct RestaurantOfferKind {
  const char* endKey;  ///< Followed by the restaurant.
  double hours;
  const G::ProductId& sale;
  const G::ProductId& regular;
  Pack (*pack)(bool sale);
  const int& more;  ///< The sale percentage that it shows.
  bool showsBoosts;
  bool refreshesWithPrices;  ///< The mega pack keeps what it showed when it opened.
};

namespace {

// With showsBoosts false, RefreshData leaves the boost row alone, which lets this popup do without
// those nodes.
const RestaurantOfferKind kStarter{"COUNT_DOWN_TIMER_STARTERPACK_1_",
                                   24,
                                   G::IAP_WELCOMEPACK_SALE,
                                   G::IAP_WELCOMEPACK,
                                   StorePacks::WelcomePack,
                                   MoreStarterPack,
                                   false,
                                   true};
const RestaurantOfferKind kSpecial{"COUNT_DOWN_TIMER_SPECIAL_OFFER_1_",
                                   48,
                                   G::IAP_SUPER_WELCOMEPACK_SALE,
                                   G::IAP_SUPER_WELCOMEPACK,
                                   StorePacks::SpecialOffer,
                                   MoreSpecialPack,
                                   true,
                                   true};
const RestaurantOfferKind kMega{"COUNT_DOWN_TIMER_MEGA_PACK_1_",
                                48,
                                G::IAP_MEGA_WELCOMEPACK_SALE,
                                G::IAP_MEGA_WELCOMEPACK,
                                StorePacks::MegaPack,
                                MoreMegaPack,
                                true,
                                false};

/// The name lives as long as the value that reads it.
struct EndKey {
  // Each restaurant has its own period: for restaurant 3 the starter's key is
  // "COUNT_DOWN_TIMER_STARTERPACK_1_3".
  explicit EndKey(const RestaurantOfferKind& kind)
      : name{fmt::format("{}{}", kind.endKey, IDRestaurant)}, value{name} {}
  // Must stay declared before `value`: members are built in declaration order, and `value` is
  // built from this string.
  std::string name;
  PrefValue<std::string> value;
};

bool InLevel() { return static_cast<bool>(UIGameplayManager::Instance); }

}  // namespace

IAPManagerStarterPack::IAPManagerStarterPack() : RestaurantOffer{kStarter} {}
UISpecialOfferHandle::UISpecialOfferHandle() : RestaurantOffer{kSpecial} {}
IAPManagerMegaPack::IAPManagerMegaPack() : RestaurantOffer{kMega} {}

void IAPManagerStarterPack::TakeInstance() {
  if (!instance) instance = this;
}
void UISpecialOfferHandle::TakeInstance() {
  if (!Instance) Instance = this;
}
void IAPManagerMegaPack::TakeInstance() {
  if (!Instance) Instance = this;
}

void RestaurantOffer::OnEnabled() {
  TakeInstance();
  AudioManage::PlayIapSound();
  if (InLevel()) StopAllAudio();
  ShowPack();
  RefreshData();
  if (kind.refreshesWithPrices) IAPControler::PricesKnown().Add(this, [this] { RefreshData(); });
  txtMore->ChangeContent(OfferClock::SaleLabel(kind.more));
}

// Covers an offer that goes without Close, as after a purchase. Close clears holdsBar, so the bar
// is not given back twice.
void RestaurantOffer::OnDestroyed() {
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
}

void RestaurantOffer::ShowPack() {
  const std::string name{GameData::RestaurantName.at(IDRestaurant)};
  txtHeader->SetTerm("Offer", {{"0", name}});
  if (!std::exchange(holdsBar, true)) {
    UIController::InitMiniTopbar(true, true, kind.showsBoosts, false);
    if (MiniTopbar::Instance) MiniTopbar::Instance->SitUnderLevelBar();
  }
}

void RestaurantOffer::RefreshData() {
  const Pack pack = kind.pack(true);
  txtRewardCoin->ChangeContent(pack.coins);
  txtRewardGem->ChangeContent(pack.gems);
  if (kind.showsBoosts && objBoost && boosts) {
    // This can run again when the prices arrive, so the earlier boosts are cleared before the row
    // is filled.
    boosts->DestroyChildren();
    // Three at most: the card has room for no more.
    std::vector<int> shown = pack.boosts;
    // Boosts 2 and 12 go before the cut to three, so they take up no place: 2, 5, 7, 9 shows 5, 7,
    // 9. Only the copy is trimmed; the purchase grants from a freshly made pack.
    std::erase_if(shown, [](int boost) { return boost == 2 || boost == 12; });
    if (shown.size() > 3) shown.resize(3);
    FillBoosts(*objBoost, *boosts, nullptr, shown, pack.eachBoost);
  }
  // Until the store has loaded, the card shows its rewards and a plain "Buy". Returning here also
  // leaves the period unstamped, so an offer first seen without prices uses up none of its time.
  if (!isLoadIAPDone) {
    objMore->SetActive(false);
    txtPriceSale->GetNode().SetActive(false);
    objCountDown->SetActive(false);
    txtPrice->SetTerm("Buy");
    return;
  }
  const EndKey end{kind};
  // An end already stored is returned as it is, so refreshing or opening again does not lengthen
  // the offer.
  timeCount = OfferClock::EndOrStamp(end.value, kind.hours);
  objMore->SetActive(true);
  // Opened after its period, it still shows what it costs and sells, without a countdown.
  OnShowSales();
  objCountDown->SetActive(timeCount > engine::WallClock::Now());
}

void RestaurantOffer::Update() {
  if (!isLoadIAPDone) return;
  const engine::TimeSpan left = timeCount - engine::WallClock::Now();
  // Run out while open: the prices stay and the offer still sells, but no time is left to show.
  if (left <= engine::TimeSpan{}) return objCountDown->SetActive(false);
  OnShowSales();
  objCountDown->SetActive(true);
  txtTime->ChangeContent(OfferClock::Countdown(left));
}

void RestaurantOffer::OnShowSales() {
  if (!IAPControler::instance()->IsInitialized()) return;
  // The names mislead: txtPrice carries the sale price, which is what buyIAPSales charges, and
  // txtPriceSale the regular one beside it.
  txtPrice->ChangeContent(getIAPPriceText(kind.sale.Get()));
  txtPriceSale->ChangeContent(getIAPPriceText(kind.regular.Get()));
  txtPriceSale->GetNode().SetActive(true);
}

void RestaurantOffer::buyIAPSales() {
  AudioManage::PlayButtonNormalClick();
  // A press is ignored while a reward popup is up.
  if (RewardIAP2020::Instance) return;
  const Ref<RestaurantOffer> popup = this;
  // Copied out of the popup because the store may answer after it has gone; the grant then needs
  // only this function, and the popup is touched only if it is still there.
  const auto make = kind.pack;
  IAPControler::instance()->BuyProductID(kind.sale.Get(), [popup, make] {
    StorePacks::Grant(make(true));
    if (InLevel()) {
      IAPControler::instance()->ShowRewards();
      // The reward popup leads on to the map, wherever the offer was opened from; without this
      // an offer that the upgrade popup opened left the player in the finished level.
      RewardIAP2020::UserinteractBuyIAPGamePlay = {"CheckShowWelcomePack", "buyIAPSales"};
    } else {
      IAPControler::instance()->SetRewardView();
    }
    if (popup) popup->Hide();
  });
}

void RestaurantOffer::Close() {
  AudioManage::PlayButtonClose();
  // Set when the player closes the offer; the purchase path above does not set it.
  Prefs::SetInt(PlayerPrefKey::OPEN_OFFER, 1);
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  // Within a level, closing the offer is also what moves the game on.
  if (InLevel()) UIGameplayManager::Instance->Loading();
  Hide();
}

}  // namespace game
