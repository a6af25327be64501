/*
 * Copies the product ids of the store from row 1 of two tables into the ProductId constants used
 * elsewhere. Each column list pairs a column name with the constant it fills, and both loaders
 * pass their list to LoadProductIds.
 */
#include <span>

#include "game/core/ProductIds.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameConstan;

// The reference is to a const ProductId, yet LoadProductIds assigns through it, so the type's
// assignment has to work on const objects. The constexpr lists also need the products to have
// static storage.
struct Column {
  std::string_view name;
  const ProductId& product;
};

// The names are spelled as in the table. A product added here needs its column in the table too,
// since one absent column makes the whole table fail the check.
constexpr Column kGemColumns[] = {
    {"Combo01", IAP_COMBO1},
    {"Combo02", IAP_COMBO2},
    {"Combo03", IAP_COMBO3},
    {"Combo04", IAP_COMBO4},
    {"Combo05", IAP_COMBO5},
    {"Combo06", IAP_COMBO6},
    {"Gem01", IAP_GEM_PACK1},
    {"Gem02", IAP_GEM_PACK2},
    {"Gem03", IAP_GEM_PACK3},
    {"Gem04", IAP_GEM_PACK4},
    {"Gem05", IAP_GEM_PACK5},
    {"Gem06", IAP_GEM_PACK6},
    {"Gem07", IAP_GEM_PACK7},
    {"Gem08", IAP_GEM_PACK8},
    {"WelcomePack", IAP_WELCOMEPACK},
    {"WelcomepackSale", IAP_WELCOMEPACK_SALE},
    {"Superwelcomepack", IAP_SUPER_WELCOMEPACK},
    {"SuperwelcomepackSale", IAP_SUPER_WELCOMEPACK_SALE},
    {"Megawelcompack", IAP_MEGA_WELCOMEPACK},
    {"MegawelcompackSale", IAP_MEGA_WELCOMEPACK_SALE},
    {"Pigy", IAP_PiggyBank},
};

constexpr Column kBundleColumns[] = {
    {"Bundle01", IAP_Bundle1},
    {"Bundle01Sale", IAP_Bundle1_Sale},
    {"Bundle01Predict", IAP_LimatedSale},
    {"Kit01", IAP_StarterKit1},
    {"Kit01Sale", IAP_StarterKit1_Sale},
    {"Kit02", IAP_StarterKit2},
    {"Kit02Sale", IAP_StarterKit2_Sale},
    {"HelperPack", IAP_HELPER_PACK},
};

/// Row 1 has a column for each product.
void LoadProductIds(std::string_view table, std::span<const Column> columns) {
  ReadTableJson(table, [&](const engine::Json& rows) {
    const engine::Json& row = rows["1"];
    // All columns are checked before the first is assigned, so a table that lacks one cannot leave
    // a mix of new and old ids.
    for (const Column& column : columns) Require(row[column.name].IsString(), column.name);
    for (const Column& column : columns) column.product = row[column.name].AsString();
  });
}

}  // namespace

void LoadKeyIAP() { LoadProductIds("KeysIAPGem", kGemColumns); }

void LoadKeysBundle() { LoadProductIds("KeysIAPBundle", kBundleColumns); }

}  // namespace game::ConnectDB
