#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace game {

/// What one purchase grants, as it is when granted: the tables may have changed it since the shop
/// showed it.
struct Pack {
  std::string description;  ///< Analytics get "BUY_IAP", this and "Buy_" followed by this.
  std::string packName;     ///< The purchase report's name for it.
  std::string detail;       ///< When it is not "Buy_" and the description.
  float listPrice = 0;      ///< Booked as spent, whatever the local price.
  int coins = 0;
  int gems = 0;
  int heartMinutes = 0;
  std::vector<int> boosts;  ///< Boost numbers, each given `eachBoost` times.
  int eachBoost = 0;
  bool helperBoost = false;      ///< The helper pack's one boost, of the kind it holds now.
  std::function<void()> bought;  ///< Marks the offer as bought.
};

/// The one recipe by which every purchase is granted, and the pack of each product.
namespace StorePacks {

// What each pack costs in the store's list, whatever a player pays locally.
inline constexpr float priceIAP_GEM_PACK[] = {0.99f,  4.99f,  9.99f,  14.99f,
                                              19.99f, 24.99f, 49.99f, 99.99f};
inline constexpr float priceIAP_COMBO[] = {1.99f, 5.99f, 14.99f, 29.99f, 49.99f, 99.99f};
inline constexpr float priceIAP_STARTERPARK = 16.99f, priceIAP_STARTERPARK_SALESOFF = 3.99f;
inline constexpr float priceIAP_SPECIAL_OFFER = 6.99f, priceIAP_SPECIAL_OFFER_SALEOFF = 4.99f;
inline constexpr float priceIAP_SUPER_WELCOMEPACK = 7.99f, priceIAP_SUPER_WELCOMEPACK_SALE = 4.99f;
inline constexpr float priceIAP_MEGA_WELCOMEPACK = 20.99f, priceIAP_MEGA_WELCOMEPACK_SALE = 14.99f;
inline constexpr float priceIAP_PiggyBank = 2.99f;
inline constexpr float priceIAP_Bundle1 = 4.99f, priceIAP_Bundle1_Sale = 1.99f;
inline constexpr float priceIAP_LimatedSale = 2.99f;
inline constexpr float priceIAP_MEGA_PACK = 14.99f;
inline constexpr float priceIAP_StarterKit1 = 14.99f, priceIAP_StarterKit1_Sale = 3.99f;
inline constexpr float priceIAP_StarterKit2 = 49.99f, priceIAP_StarterKit2_Sale = 9.99f;
inline constexpr float priceIAP_HELPER_PACK = 0.99f;
inline constexpr float priceIAP_SEASONPASS = 6.99f;

/// Gem packs 1 to 8 and combos 1 to 6.
Pack GemPack(int n);
Pack Combo(int n);
/// The shop's starter pack, at its full or its sale price.
Pack StarterPack(bool sale);
/// The limited bundle under each of its three products.
Pack Bundle(std::string_view description, float listPrice, std::string_view packName = {});
/// Kits 1 and 2.
Pack StarterKit(int kit, bool sale);
/// The three offers of the current restaurant, or of the one named.
Pack WelcomePack(bool sale);
Pack SpecialOffer(bool sale);
Pack MegaPack(bool sale);
Pack WelcomePack(bool sale, int restaurant);
Pack SpecialOffer(bool sale, int restaurant);
Pack MegaPack(bool sale, int restaurant);
Pack HelperPack();
/// Nothing while the bank holds no gems.
std::optional<Pack> PiggyBank();
Pack SeasonPass(bool sale);

/// The pack that a payment of `storeId` grants, for a payment that no screen waits for: a
/// restaurant's offer for `boughtIn`, or else the restaurant that its purchase began in.
std::optional<Pack> ForProduct(std::string_view storeId,
                               std::optional<int> boughtIn = std::nullopt);

/// Grants it and queues its items for the reward popup, without opening it.
void Grant(const Pack& pack);
/// Grants it and opens the purchase reward popup on what it brought.
void GrantAndShow(const Pack& pack);
/// Keeps the restaurant that a purchase starts in, for a payment that comes after a restart.
void RememberRestaurant(std::string_view storeId);
/// For a payment that no screen asked for: the product's pack, and its popup. `effect` is what the
/// payment changed on the save that it was granted on first, where another device's payment is
/// granted again on this one.
void GrantUnasked(std::string_view storeId, const engine::Json& effect = {});

}  // namespace StorePacks
}  // namespace game
