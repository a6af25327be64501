/*
 * Runs a popup with two starter kits, numbered 1 and 2, each with its own products, saved sale end
 * and purchase mark. RefreshPrice loads the kits' rows and sets the sale ends, on opening and
 * again when the prices become known. From then on Update decides on every frame, for each kit,
 * between sale and regular price, and leaves the result in onSale, by which Buy picks the product.
 * StaterKitItem separately draws what a kit contains.
 */
#include "game/store/IAPStarterKit.h"
#include "game/data/save/OfferMarks.h"

#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/UIMapHandle.h"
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

REGISTER_COMPONENT(IAPStarterKit);
REGISTER_COMPONENT(StaterKitItem);

namespace {

using namespace GameSetting;
namespace G = GameConstan;

struct KitKeys {
  PrefValue<std::string> end;
  const char* bought;
  PrefValue<int> control;  ///< Nothing in the game writes it.
  const G::ProductId& regular;
  const G::ProductId& sale;
  const char* term;
};

const KitKeys kKits[] = {
    {PrefValue<std::string>{"CountDownSPKit11"}, "BuyStarterKitPack1",
     PrefValue<int>{"ControllSaleof_Pack1"}, G::IAP_StarterKit1, G::IAP_StarterKit1_Sale, "Shop10"},
    {PrefValue<std::string>{"CountDownSPKit21"}, "BuyStarterKitPack2",
     PrefValue<int>{"ControllSaleof_Pack2"}, G::IAP_StarterKit2, G::IAP_StarterKit2_Sale, "Shop11"},
};

// Kit numbers start at 1 and the array at 0. Only 1 and 2 are valid, so methods that take a number
// from a button check it with IsKit first.
const KitKeys& KeysOf(int idPack) { return kKits[idPack - 1]; }
bool IsKit(int idPack) { return idPack == 1 || idPack == 2; }

}  // namespace

void IAPStarterKit::OnEnabled() {
  Instance = this;
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(false, true, true, false);
  holdsBar = true;
  IAPControler::PricesKnown().Add(this, [this] { RefreshPrice(); });
  RefreshPrice();
}

void IAPStarterKit::OnDisabled() {
  // Another popup may have taken Instance over by now, and then it must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void IAPStarterKit::RefreshPrice() {
  // The rows give the sale's length: stamped before they are read, a sale would last no time.
  ConnectDB::LoadStaterKit(1);
  ConnectDB::LoadStaterKit(2);
  for (int idPack : {1, 2}) {
    Kit& kit = KitOf(idPack);
    const KitKeys& keys = KeysOf(idPack);
    // Without prices neither kit counts as on sale. Update does nothing in that state, so this
    // look stays until PricesKnown calls here again.
    if (!isLoadIAPDone) {
      kit.sale->SetActive(false);
      kit.txtTimer->GetNode().SetActive(false);
      kit.objSale->SetActive(false);
      kit.txtPrice->SetTerm("Buy");
      kit.txtPriceSale->ChangeContent("");
      kit.onSale = false;
      continue;
    }
    // Only a missing or unreadable end is stamped anew, so opening the popup again does not
    // lengthen a sale.
    kit.end = OfferClock::EndOrStamp(keys.end, P_TimeSale[idPack]);
    kit.txtPrice->ChangeContent(getIAPPriceText(keys.sale.Get()));
    kit.txtPriceSale->ChangeContent(getIAPPriceText(keys.regular.Get()));
    SetSaleCode(idPack);
  }
}

void IAPStarterKit::Update() {
  if (!isLoadIAPDone) return;
  CountDown(1);
  CountDown(2);
}

// The order of the checks matters: a bought kit shows its regular price even if time is left, then
// a running sale is drawn, and only a sale that has run out reaches the last choice.
void IAPStarterKit::CountDown(int idPack) {
  Kit& kit = KitOf(idPack);
  const KitKeys& keys = KeysOf(idPack);
  const engine::TimeSpan left = kit.end - engine::WallClock::Now();
  if (OfferMarks::IsBought(keys.bought)) return ShowRegular(idPack);
  if (left > engine::TimeSpan{}) {
    ShowSale(idPack);
    kit.txtTimer->ChangeContent(OfferClock::Countdown(left));
    return;
  }
  // The time is up. If the row's P_SaleOffer differs from the saved control number, a new period
  // starts now and its countdown is drawn from the next frame on; if they are equal, the kit goes
  // to its regular price.
  if (P_SaleOffer[idPack] != keys.control.Get()) {
    ShowSale(idPack);
    kit.end = OfferClock::Stamp(keys.end, P_TimeSale[idPack]);
    return;
  }
  ShowRegular(idPack);
}

void IAPStarterKit::ShowSale(int idPack) {
  Kit& kit = KitOf(idPack);
  // Has to run first, as the badge below copies the state of the label that this sets.
  SetSaleCode(idPack);
  if (isLoadIAPDone) {
    // txtPriceSale holds the regular price for comparison, and txtPrice the one that is charged.
    kit.txtPriceSale->ChangeContent(getIAPPriceText(KeysOf(idPack).regular.Get()));
    kit.txtPrice->ChangeContent(getIAPPriceText(KeysOf(idPack).sale.Get()));
  }
  kit.sale->SetActive(kit.txtSale->GetNode().IsActiveSelf());
  kit.objSale->SetActive(true);
  kit.txtTimer->GetNode().SetActive(true);
  kit.onSale = true;
}

void IAPStarterKit::ShowRegular(int idPack) {
  Kit& kit = KitOf(idPack);
  if (isLoadIAPDone) kit.txtPrice->ChangeContent(getIAPPriceText(KeysOf(idPack).regular.Get()));
  kit.txtTimer->GetNode().SetActive(false);
  kit.sale->SetActive(false);
  kit.objSale->SetActive(false);
  kit.onSale = false;
}

// Without a real discount the label is hidden and percentSale keeps its earlier value.
void IAPStarterKit::SetSaleCode(int idPack) {
  if (!IsKit(idPack)) return;
  Kit& kit = KitOf(idPack);
  const auto percent = OfferClock::SalePercent(getIAPPriceInt(KeysOf(idPack).regular.Get()),
                                               getIAPPriceInt(KeysOf(idPack).sale.Get()));
  kit.txtSale->GetNode().SetActive(percent.has_value());
  if (!percent) return;
  percentSale = *percent;
  kit.txtSale->ChangeContent(OfferClock::SaleLabel(*percent));
}

void IAPStarterKit::Buy(int idPack) {
  if (!IsKit(idPack)) return;
  // onSale was set when the kit was last drawn, so the product bought matches the price on show.
  KitOf(idPack).onSale ? OnBuySale(idPack) : OnBuy(idPack);
}

void IAPStarterKit::OnBuySale(int idPack) {
  AudioManage::PlayButtonClick();
  // No new purchase starts while the rewards of the last one are showing.
  if (!IsKit(idPack) || RewardIAP2020::Instance) return;
  // Captures the kit's number and not the popup, so the grant does not need the popup to be open
  // still.
  IAPControler::instance()->BuyProductID(KeysOf(idPack).sale.Get(), [idPack] {
    StorePacks::GrantAndShow(StorePacks::StarterKit(idPack, true));
  });
}

void IAPStarterKit::OnBuy(int idPack) {
  AudioManage::PlayButtonClick();
  if (!IsKit(idPack) || RewardIAP2020::Instance) return;
  IAPControler::instance()->BuyProductID(KeysOf(idPack).regular.Get(), [idPack] {
    StorePacks::GrantAndShow(StorePacks::StarterKit(idPack, false));
  });
}

void IAPStarterKit::Close() {
  AudioManage::PlayButtonClose();
  // The bar is given up once, even if Close runs again.
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  EventDispatcher::Dispatch(EventName::ShowNavi);
  // With isShowAchie already set, the map's achievement check is left out.
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance; map && !map->isShowAchie) {
    map->CheckDataAchie();
    map->CheckShowAchievement();
  }
  Hide();
}

void StaterKitItem::OnEnabled() {
  // Any other index would reach past kKits in LoadData, so such an item stays as it is.
  if (_packStaterKit != 0 && _packStaterKit != 1) return;
  const int kit = _packStaterKit + 1;
  // The row has to be loaded before LoadData reads the name, amounts and boosts from it.
  ConnectDB::LoadStaterKit(kit);
  LoadData();
}

void StaterKitItem::LoadData() {
  const int kit = _packStaterKit + 1;
  // kKits counts from 0 while the P_ arrays are indexed by the kit's number, hence the minus one
  // here only.
  const std::string term = kKits[kit - 1].term;
  // The table's own name stands in where the localisation has no such term.
  if (engine::Localisation::HasTerm(term)) {
    txtName->SetTerm(term);
  } else {
    txtName->ChangeContent(P_Name[kit]);
  }
  ObjCoin->SetActive(P_Coin[kit] > 0);
  txtCoin->ChangeContent(P_Coin[kit]);
  ObjGem->SetActive(P_Gem[kit] > 0);
  txtGem->ChangeContent(P_Gem[kit]);
  // Removes the boosts of an earlier showing, which would otherwise appear twice.
  boosts->DestroyChildren();
  FillBoosts(*objBoost, *boosts, nullptr, lstBoostStarterKit[kit], QuantityBoostKit[kit]);
}

}  // namespace game
