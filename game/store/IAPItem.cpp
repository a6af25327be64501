/*
 * Turns a tap on a store button into a purchase. The button's type is looked up in SaleOf, which
 * pairs a store product with a function that builds the pack. The product goes to IAPControler at
 * the tap; the pack is built, reported if it is a gem pack, and granted through StorePacks only
 * when the payment comes. A type without a sale starts no purchase.
 */
#include "game/store/IAPItem.h"

#include <fmt/format.h>

#include <optional>

#include "engine/storage/Prefs.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/store/IAPControler.h"
#include "game/store/ShopController.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(IAPItem);

namespace {

namespace G = GameConstan;
using T = IAPType;

/// What a button of that type buys, and the pack it grants when the payment comes.
struct Sale {
  const G::ProductId* product;
  // Runs in the payment callback, so the pack is put together then and not at the tap.
  std::function<Pack()> pack;
};

// The small lambdas capture by value because the functions they return outlive this call: they are
// kept until the payment comes.
std::optional<Sale> SaleOf(IAPType type) {
  const auto gems = [](int n) { return [n] { return StorePacks::GemPack(n); }; };
  const auto combo = [](int n) { return [n] { return StorePacks::Combo(n); }; };
  const auto bundle = [](const char* name, float price) {
    return [name, price] { return StorePacks::Bundle(name, price); };
  };
  switch (type) {
    case T::IAP_GEMPACK1:
      return Sale{&G::IAP_GEM_PACK1, gems(1)};
    case T::IAP_GEMPACK2:
      return Sale{&G::IAP_GEM_PACK2, gems(2)};
    case T::IAP_GEMPACK3:
      return Sale{&G::IAP_GEM_PACK3, gems(3)};
    case T::IAP_GEMPACK4:
      return Sale{&G::IAP_GEM_PACK4, gems(4)};
    case T::IAP_GEMPACK5:
      return Sale{&G::IAP_GEM_PACK5, gems(5)};
    case T::IAP_GEMPACK6:
      return Sale{&G::IAP_GEM_PACK6, gems(6)};
    case T::IAP_GEMPACK7:
      return Sale{&G::IAP_GEM_PACK7, gems(7)};
    case T::IAP_GEMPACK8:
      return Sale{&G::IAP_GEM_PACK8, gems(8)};
    case T::IAP_COMBO1:
      return Sale{&G::IAP_COMBO1, combo(1)};
    case T::IAP_COMBO2:
      return Sale{&G::IAP_COMBO2, combo(2)};
    case T::IAP_COMBO3:
      return Sale{&G::IAP_COMBO3, combo(3)};
    case T::IAP_COMBO4:
      return Sale{&G::IAP_COMBO4, combo(4)};
    case T::IAP_COMBO5:
      return Sale{&G::IAP_COMBO5, combo(5)};
    case T::IAP_COMBO6:
      return Sale{&G::IAP_COMBO6, combo(6)};
    case T::IAP_STARTERPARK:
      return Sale{&G::IAP_WELCOMEPACK, [] { return StorePacks::StarterPack(false); }};
    case T::IAP_STARTERPARK_SALESOFF:
      return Sale{&G::IAP_WELCOMEPACK_SALE, [] { return StorePacks::StarterPack(true); }};
    // Both types buy the same product and grant the same pack.
    case T::IAP_BundlePack1:
    case T::IAP_Limited_Sale:
      return Sale{&G::IAP_LimatedSale, bundle("IAP_LimatedSale", StorePacks::priceIAP_LimatedSale)};
    case T::IAP_BundlePack1_Sale:
      return Sale{&G::IAP_Bundle1_Sale,
                  bundle("IAP_Bundle1_Sale", StorePacks::priceIAP_Bundle1_Sale)};
    // IAP_BundlePack2 to IAP_BundlePack6 end here, and ButtonClick then starts no purchase.
    default:
      return std::nullopt;
  }
}

bool IsBundle(IAPType type) {
  return type == T::IAP_BundlePack1 || type == T::IAP_BundlePack1_Sale ||
         type == T::IAP_Limited_Sale;
}

/// Gem packs 1 to 8 by their type, or 0.
int GemPackOf(IAPType type) {
  constexpr IAPType kPacks[] = {T::IAP_GEMPACK1, T::IAP_GEMPACK2, T::IAP_GEMPACK3, T::IAP_GEMPACK4,
                                T::IAP_GEMPACK5, T::IAP_GEMPACK6, T::IAP_GEMPACK7, T::IAP_GEMPACK8};
  // The pack number is the position in the list plus one, as the enum values are not in a row:
  // IAP_GEMPACK7 comes after IAP_COMBO6 there, but sits at index 6 here and so gives 7.
  const auto found = std::ranges::find(kPacks, type);
  return found == std::end(kPacks) ? 0 : static_cast<int>(found - std::begin(kPacks)) + 1;
}

// Expects n from 1 to 8, as it indexes GemsPack. The offer flag is read when the payment comes;
// during an offer the pack's own gems are reported, otherwise the table's.
void ReportGemPack(const Pack& pack, int n) {
  const bool isOffer = ShopController::isOffer;
  MyFirebaseTracking::BuyItemSucessfully(pack.description, pack.description, true, pack.listPrice,
                                         isOffer, isOffer ? pack.gems : GameSetting::GemsPack[n]);
}

}  // namespace

void IAPItem::ButtonClick() {
  if (RewardIAP2020::Instance) return;  // The last purchase is still being shown.
  AudioManage::PlayButtonNormalClick();
  const std::optional<Sale> sale = SaleOf(iapType);
  if (sale) {
    const int gemPack = GemPackOf(iapType);
    // The callback holds copies and not the button itself, so it still works if the button is gone
    // by the time the payment comes.
    IAPControler::instance()->BuyProductID(sale->product->Get(), [make = sale->pack, gemPack] {
      const Pack pack = make();
      if (gemPack) ReportGemPack(pack, gemPack);
      StorePacks::GrantAndShow(pack);
    });
  }
  // Whatever comes of it, a player who has looked at the bundle is not shown it again unasked.
  if (IsBundle(iapType)) Prefs::SetInt("OpenOffer", 1);
}

}  // namespace game
