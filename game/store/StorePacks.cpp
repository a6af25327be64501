/*
 * Turns a store product into the contents it pays for, and grants those contents to the player.
 * Builders assemble a Pack from the price and content tables, with a `bought` action for whatever
 * must be recorded afterwards. ForProduct picks the builder by store id, and Grant pays out the
 * pack and runs that action last. Offers that belong to a restaurant need to know which one:
 * RememberRestaurant stores it under the product's id, and ForProduct reads it back unless its
 * caller names another. GrantUnasked joins these steps for a payment known only by its store id.
 */
#include "game/store/StorePacks.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/OfferMarks.h"
#include "game/data/tables/ConnectDB.h"
#include "game/store/IAPControler.h"

namespace game::StorePacks {
namespace {

using namespace GameSetting;

constexpr char kReason[] = "BUY_IAP";
// StarterPack marks this key as it stands, while WelcomePack marks it with a restaurant's number
// added, so the two are recorded separately.
constexpr char kStarterPackBought[] = "BUY_STARTER_PACK";
constexpr char kSpecialOfferBought[] = "BUY_SPECIAL_OFFER";
constexpr char kMegaPackBought[] = "BUY_MEGA_PACK";
constexpr char kBundleBought[] = "BuyBundle1_Sale";
constexpr char kPiggyGems[] = "GEMPIGGYBANK_COLLECT";
constexpr char kPiggyBought[] = "Buy_piggy_bank";
constexpr PrefValue<int> kHelperKind{"Helper"};
constexpr int kDefaultHelperKind = 1;  ///< Boost 1, which every level can use.

// The returned function owns its copy of the key, because it runs after the builder that made the
// key has returned.
std::function<void()> Marks(std::string offer) {
  return [offer = std::move(offer)] { OfferMarks::MarkBought(offer); };
}

/// The offer's key for a restaurant, such as "BUY_MEGA_PACK_3".
std::string OfRestaurant(std::string_view key, int restaurant) {
  return fmt::format("{}_{}", key, restaurant);
}

/// Where the restaurant that a purchase was made in is kept until its payment comes: one held
/// over to the next start comes before any restaurant is entered.
std::string BoughtInKey(std::string_view storeId) {
  return fmt::format("IAP_BOUGHT_IN_{}", storeId);
}

// Restaurant numbers start above zero, so a stored value of 0 or less counts as none and the
// current restaurant is used.
int RestaurantOf(std::string_view storeId) {
  const int restaurant = Prefs::GetInt(BoughtInKey(storeId));
  return restaurant > 0 ? restaurant : IDRestaurant;
}

/// The restaurant whose offer a payment marked bought on the save that it was granted on, as
/// "BUY_MEGA_PACK_3" in what it changed there names 3; none where it marked no restaurant's offer.
std::optional<int> RestaurantMarkedIn(const engine::Json& effect) {
  if (!effect.IsObject()) return std::nullopt;
  for (const auto& [store, members] : effect.AsObject()) {
    if (!members.IsObject()) continue;
    for (const auto& [member, change] : members.AsObject()) {
      for (const std::string_view key :
           {kStarterPackBought, kSpecialOfferBought, kMegaPackBought}) {
        const std::string_view name = member;
        // Requires the key, an underscore and at least one more character. "BUY_MEGA_PACK" alone
        // is the unnumbered form and "BUY_MEGA_PACK_" has no number, so both are passed over.
        if (!name.starts_with(key) || name.size() < key.size() + 2 || name[key.size()] != '_')
          continue;
        int restaurant = 0;
        const std::string_view number = name.substr(key.size() + 1);
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), restaurant);
        // The number must reach the end of the name: "BUY_MEGA_PACK_3" gives 3, but
        // "BUY_MEGA_PACK_3x" is rejected although its digits parse.
        if (error == std::errc{} && end == number.data() + number.size()) return restaurant;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Takes n from 1. The price array starts at index 0 while the gem and heart tables are read at n
// itself, so pack 1 pairs price 0 with gems 1. ForProduct keeps n within 1 to kGemPackCount.
Pack GemPack(int n) {
  const std::string name = fmt::format("IAP_GEMPACK{}", n);
  return {.description = name,
          .packName = fmt::format("IAP_GEM_PACK{}", n),
          .listPrice = priceIAP_GEM_PACK[n - 1],
          .gems = GemsPackSales[n],
          .heartMinutes = infinityHeartGemPack[n]};
}

// Mixes the same two ways of indexing as GemPack: n - 1 for the price, n for the contents.
Pack Combo(int n) {
  const std::string name = fmt::format("IAP_COMBO{}", n);
  return {.description = name,
          .packName = name,
          .listPrice = priceIAP_COMBO[n - 1],
          .coins = CoinsComboSales[n],
          .gems = GemsComboSales[n],
          .heartMinutes = infinityHeartComboPack[n],
          .boosts = lstBoostCombo[n],
          .eachBoost = QuatityBoostCombo[n]};
}

// The sale changes the pack's name and its price; the contents and the mark are the same.
Pack StarterPack(bool sale) {
  return {.description = "IAP_STARTERPARK",
          .packName = sale ? "IAP_STARTERPARK_SALESOFF" : "IAP_STARTERPARK",
          .listPrice = sale ? priceIAP_STARTERPARK_SALESOFF : priceIAP_STARTERPARK,
          .coins = CoinsStarterPack,
          .gems = GemStarterPack,
          .boosts = lstBoostStarterPack,
          .eachBoost = QuatityBoostStarterPack,
          .bought = Marks(kStarterPackBought)};
}

Pack Bundle(std::string_view description, float listPrice, std::string_view packName) {
  // Only the limited offer used to read the table, so a bundle bought elsewhere gave nothing.
  ConnectDB::LoadBundle();
  // An empty packName means that the description serves for both.
  return {.description = std::string{description},
          .packName = std::string{packName.empty() ? description : packName},
          .listPrice = listPrice,
          .gems = B1_Gem,
          .boosts = lstBoostBundle,
          .eachBoost = QuatityBoostBundle,
          .bought = Marks(kBundleBought)};
}

// The kit's table is loaded before its contents are read. StarterKit(2, true) is described as
// "IAP_StarterKit2_Sale", named "IAP_StarterKit2" and marked "BuyStarterKitPack2", so buying
// either version marks the same kit. A kit other than 1 takes the prices of kit 2.
Pack StarterKit(int kit, bool sale) {
  ConnectDB::LoadStaterKit(kit);
  const std::string name = fmt::format("IAP_StarterKit{}{}", kit, sale ? "_Sale" : "");
  const std::string packName = fmt::format("IAP_StarterKit{}", kit);  // Sale or not.
  const float price = kit == 1 ? (sale ? priceIAP_StarterKit1_Sale : priceIAP_StarterKit1)
                               : (sale ? priceIAP_StarterKit2_Sale : priceIAP_StarterKit2);
  return {.description = name,
          .packName = packName,
          .listPrice = price,
          .coins = P_Coin[kit],
          .gems = P_Gem[kit],
          .boosts = lstBoostStarterKit[kit],
          .eachBoost = QuantityBoostKit[kit],
          .bought = Marks(fmt::format("BuyStarterKitPack{}", kit))};
}

// A restaurant's offers. Each is bought through its sale product; the regular one only shows what
// it would cost, so a payment for it is granted as its sale would be, at its own price.

Pack WelcomePack(bool sale) { return WelcomePack(sale, IDRestaurant); }

// The restaurant affects only the mark, as in the two offers below. This one leaves `boosts`
// unset, unlike StarterPack, with which it shares its coins and gems.
Pack WelcomePack(bool sale, int restaurant) {
  return {.description = "IAP_STARTERPARK",
          .packName = "IAP_STARTERPARK_SALESOFF",
          .listPrice = sale ? priceIAP_STARTERPARK_SALESOFF : priceIAP_STARTERPARK,
          .coins = CoinsStarterPack,
          .gems = GemStarterPack,
          .bought = Marks(OfRestaurant(kStarterPackBought, restaurant))};
}

Pack SpecialOffer(bool sale) { return SpecialOffer(sale, IDRestaurant); }

// The detail is given outright because Grant would otherwise build "Buy_IAP_SPECIAL_OFFER" from
// the description.
Pack SpecialOffer(bool sale, int restaurant) {
  return {.description = "IAP_SPECIAL_OFFER",
          .packName = "IAP_SPECIAL_OFFER_SALEOFF",
          .detail = "Buy_IAP_SPECIAL_OFFER_SALE",
          .listPrice = sale ? priceIAP_SUPER_WELCOMEPACK_SALE : priceIAP_SUPER_WELCOMEPACK,
          .coins = CoinSpecialOffer,
          .gems = GemSpecialOffer,
          .boosts = lstBoostSpecial,
          .eachBoost = QuatityBoostSpecial,
          .bought = Marks(OfRestaurant(kSpecialOfferBought, restaurant))};
}

Pack MegaPack(bool sale) { return MegaPack(sale, IDRestaurant); }

Pack MegaPack(bool sale, int restaurant) {
  return {.description = "IAP_MEGA_PACK",
          .packName = "IAP_MEGA_PACK",
          .listPrice = sale ? priceIAP_MEGA_PACK : priceIAP_MEGA_WELCOMEPACK,
          .coins = CoinMegaPack,
          .gems = GemMegaPack,
          .boosts = lstBoostMegaPack,
          .eachBoost = QuatityBoostMegaPack,
          .bought = Marks(OfRestaurant(kMegaPackBought, restaurant))};
}

Pack HelperPack() {
  // With no kind stored the pack would sell boosts that it never gives.
  const int kind = kHelperKind.Get();
  // Building the pack also writes this shared setting, even if the pack is never granted. Stored
  // kinds 1 to 4 are kept; 0 or 7 becomes 1.
  HP_TypeBoost = kind >= 1 && kind <= 4 ? kind : kDefaultHelperKind;
  return {.description = "IAP_HELPER_PACK",
          .packName = "IAP_HELPER_PACK",
          .listPrice = priceIAP_HELPER_PACK,
          .gems = GemHelperPack,
          .helperBoost = true};
}

// The amount is whatever the bank holds when the pack is built, not when it is granted. An empty
// bank gives no pack, so ForProduct returns nothing for its product.
std::optional<Pack> PiggyBank() {
  const int gems = Prefs::GetInt(kPiggyGems);
  if (gems <= 0) return std::nullopt;
  return Pack{.description = "IAP_PiggyBank",
              .packName = "IAP_PiggyBank",
              .listPrice = priceIAP_PiggyBank,
              .gems = gems,
              .bought = [] {
                // Emptied by the `bought` action, which Grant runs after paying; the pack carries
                // its own copy of the amount. Until then the bank stays full.
                Prefs::SetInt(kPiggyGems, 0);
                OfferMarks::MarkBought(kPiggyBought);
              }};
}

// Sale or not, the list price and the gems are the same; only the pack's name differs.
Pack SeasonPass(bool sale) {
  return {.description = "IAP_SeasonPass",
          .packName = sale ? "IAP_SeasonPassSale" : "IAP_SeasonPass",
          .detail = "IAP_SeasonPass",
          .listPrice = priceIAP_SEASONPASS,
          .gems = GemsSeasonPass,
          .bought = [] {
            DataManager::GetDataModel().dataSeasonPass.SSP_PURCHASE = DataSeasonPass::kOk;
          }};
}

// Gives no value for an id that matches no product, and for a piggy bank with nothing in it.
// `boughtIn` outranks the stored restaurant, which in turn outranks the current one.
std::optional<Pack> ForProduct(std::string_view storeId, std::optional<int> boughtIn) {
  const auto restaurant = [&] { return boughtIn.value_or(RestaurantOf(storeId)); };
  using namespace GameConstan;
  // A payment from an earlier run comes as the game starts, before it has read its tables.
  ConnectDB::LoadDataShop();
  const auto is = [&](const ProductId& product) { return product.Get() == storeId; };
  for (int n = 1; n <= kGemPackCount; ++n) {
    // Needs an entry for every n up to kGemPackCount, in pack order, since the position alone
    // decides which pack is granted.
    static constexpr const ProductId* kGems[] = {&IAP_GEM_PACK1, &IAP_GEM_PACK2, &IAP_GEM_PACK3,
                                                 &IAP_GEM_PACK4, &IAP_GEM_PACK5, &IAP_GEM_PACK6,
                                                 &IAP_GEM_PACK7, &IAP_GEM_PACK8};
    if (is(*kGems[n - 1])) return GemPack(n);
  }
  for (int n = 1; n <= kComboPackCount; ++n) {
    static constexpr const ProductId* kCombos[] = {&IAP_COMBO1, &IAP_COMBO2, &IAP_COMBO3,
                                                   &IAP_COMBO4, &IAP_COMBO5, &IAP_COMBO6};
    if (is(*kCombos[n - 1])) return Combo(n);
  }
  if (is(IAP_StarterKit1)) return StarterKit(1, false);
  if (is(IAP_StarterKit1_Sale)) return StarterKit(1, true);
  if (is(IAP_StarterKit2)) return StarterKit(2, false);
  if (is(IAP_StarterKit2_Sale)) return StarterKit(2, true);
  if (is(IAP_WELCOMEPACK)) return WelcomePack(false, restaurant());
  if (is(IAP_WELCOMEPACK_SALE)) return WelcomePack(true, restaurant());
  if (is(IAP_SUPER_WELCOMEPACK)) return SpecialOffer(false, restaurant());
  if (is(IAP_SUPER_WELCOMEPACK_SALE)) return SpecialOffer(true, restaurant());
  if (is(IAP_MEGA_WELCOMEPACK)) return MegaPack(false, restaurant());
  if (is(IAP_MEGA_WELCOMEPACK_SALE)) return MegaPack(true, restaurant());
  if (is(IAP_PiggyBank)) return PiggyBank();
  if (is(IAP_HELPER_PACK)) return HelperPack();
  // The regular bundle shares the sale's description but keeps its own pack name and price; all
  // three bundle products give the same contents.
  if (is(IAP_Bundle1)) return Bundle("IAP_Bundle1_Sale", priceIAP_Bundle1, "IAP_Bundle1");
  if (is(IAP_Bundle1_Sale)) return Bundle("IAP_Bundle1_Sale", priceIAP_Bundle1_Sale);
  if (is(IAP_LimatedSale)) return Bundle("IAP_LimatedSale", priceIAP_LimatedSale);
  if (is(IAP_SeasonPass)) return SeasonPass(false);
  if (is(IAP_SeasonPassSale)) return SeasonPass(true);
  return std::nullopt;
}

// Pays coins and gems into the balance first, without refreshing, and then lists the same amounts
// as rewards to be shown. Entries are added even when an amount is 0. Calling it twice pays twice,
// as nothing here checks for an earlier grant.
void Grant(const Pack& pack) {
  const Ref<IAPControler> controller = IAPControler::instance();
  const std::string detail = pack.detail.empty() ? "Buy_" + pack.description : pack.detail;
  GameConstan::AddCoin(kReason, pack.description, detail, pack.coins, /*refresh=*/false);
  GameConstan::AddGem(kReason, pack.description, detail, pack.gems, /*refresh=*/false);
  controller->LstItemReward.push_back({REWARD_TYPE::Coins, pack.coins});
  controller->LstItemReward.push_back({REWARD_TYPE::Gems, pack.gems});
  controller->AddInfinityHeartReward(pack.heartMinutes);
  // The helper pack's boosts are left to the controller; every other pack passes its own list,
  // which may be empty.
  if (pack.helperBoost) {
    controller->SetBoostHelperPack();
  } else {
    controller->SetReward(pack.boosts, pack.eachBoost, pack.coins, pack.gems, pack.packName);
  }
  // Set for every pack, whatever it costs or contains.
  DataManager::GetInstance().GetDataCurrency().NoAds = "ok";
  IAPControler::SyncPriceIAP(pack.listPrice);
  // Last, so that the offer is marked, or the piggy bank emptied, only after the contents have
  // been added.
  if (pack.bought) pack.bought();
}

void GrantAndShow(const Pack& pack) {
  Grant(pack);
  IAPControler::instance()->ShowRewards();
}

// Must run while the player is still in the restaurant whose offer is being bought. Each product
// has one slot: a later purchase of it overwrites the number, and granting does not clear it.
void RememberRestaurant(std::string_view storeId) {
  Prefs::SetInt(BoughtInKey(storeId), IDRestaurant);
}

void GrantUnasked(std::string_view storeId, const engine::Json& effect) {
  // Granted again on another device's save, an offer's payment marks the restaurant it was bought
  // in, not the one that this device stands in: else the two saves would differ by what one
  // payment gave, and read as progress of each.
  const auto pack = ForProduct(storeId, RestaurantMarkedIn(effect));
  if (pack) return GrantAndShow(*pack);
  Log::Warning("A payment for {}, which no pack holds, granted nothing", storeId);
}

}  // namespace game::StorePacks
