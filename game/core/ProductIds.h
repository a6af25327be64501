/*
 * Names each store product by a preference whose fallback is the built-in id. Reading a constant
 * gives the stored id if there is one and the fallback otherwise, and assigning to it stores a new
 * id for later reads. The objects can be constexpr and still be assigned, because they hold only a
 * key and a fallback while the changing id lives in Prefs. Since each read goes to Prefs, an id
 * kept in a variable does not follow a later change.
 */
#pragma once

#include "game/core/PrefValue.h"

/// The store's product ids. The tables overwrite them, so a new database can change an id without
/// a new build. The irregular spellings are the ids that the store knows.
namespace game::GameConstan {

using ProductId = PrefValue<std::string>;

// The key is the constant's name with _ZN added. The key finds the stored id, and only the second
// text is an id for the store, so the two must not be swapped.
inline constexpr ProductId IAP_GEM_PACK1{"IAP_GEM_PACK1_ZN", "com.brisklark.plumtoast.gem01"};
inline constexpr ProductId IAP_GEM_PACK2{"IAP_GEM_PACK2_ZN", "com.brisklark.plumtoast.gem02"};
inline constexpr ProductId IAP_GEM_PACK3{"IAP_GEM_PACK3_ZN", "com.brisklark.plumtoast.gem03"};
inline constexpr ProductId IAP_GEM_PACK4{"IAP_GEM_PACK4_ZN", "com.brisklark.plumtoast.gem04"};
inline constexpr ProductId IAP_GEM_PACK5{"IAP_GEM_PACK5_ZN", "com.brisklark.plumtoast.gem05"};
inline constexpr ProductId IAP_GEM_PACK6{"IAP_GEM_PACK6_ZN", "com.brisklark.plumtoast.gem06"};
inline constexpr ProductId IAP_GEM_PACK7{"IAP_GEM_PACK7_ZN", "com.brisklark.plumtoast.gem07"};
inline constexpr ProductId IAP_GEM_PACK8{"IAP_GEM_PACK8_ZN", "com.brisklark.plumtoast.gem08"};
inline constexpr ProductId IAP_COMBO1{"IAP_COMBO1_ZN", "com.brisklark.plumtoast.combo01"};
inline constexpr ProductId IAP_COMBO2{"IAP_COMBO2_ZN", "com.brisklark.plumtoast.combo02"};
inline constexpr ProductId IAP_COMBO3{"IAP_COMBO3_ZN", "com.brisklark.plumtoast.combo03"};
// This fallback ends in "combo4", without the zero that the other combos have, so the ids cannot
// be built from the number.
inline constexpr ProductId IAP_COMBO4{"IAP_COMBO4_ZN", "com.brisklark.plumtoast.combo4"};
inline constexpr ProductId IAP_COMBO5{"IAP_COMBO5_ZN", "com.brisklark.plumtoast.combo05"};
inline constexpr ProductId IAP_COMBO6{"IAP_COMBO6_ZN", "com.brisklark.plumtoast.combo06"};
// The fallbacks of both super packs spell "supper", which a search for "super" does not find.
inline constexpr ProductId IAP_SUPER_WELCOMEPACK_SALE{
    "IAP_SUPER_WELCOMEPACK_SALE_ZN", "com.brisklark.plumtoast.supperwelcomepacksale"};
inline constexpr ProductId IAP_SUPER_WELCOMEPACK{"IAP_SUPER_WELCOMEPACK_ZN",
                                                 "com.brisklark.plumtoast.supperwelcomepack"};
inline constexpr ProductId IAP_WELCOMEPACK_SALE{"IAP_WELCOMEPACK_SALE_ZN",
                                                "com.brisklark.plumtoast.welcomepacksale"};
inline constexpr ProductId IAP_WELCOMEPACK{"IAP_WELCOMEPACK_ZN",
                                           "com.brisklark.plumtoast.welcomepack"};
inline constexpr ProductId IAP_MEGA_WELCOMEPACK{"IAP_MEGA_WELCOMEPACK_ZN",
                                                "com.brisklark.plumtoast.megawelcomepack"};
inline constexpr ProductId IAP_MEGA_WELCOMEPACK_SALE{"IAP_MEGA_WELCOMEPACK_SALE_ZN",
                                                     "com.brisklark.plumtoast.megawelcomepacksale"};
// The fallback has "pigybank" with one g, while the key has two.
inline constexpr ProductId IAP_PiggyBank{"IAP_PiggyBank_ZN", "com.brisklark.plumtoast.pigybank"};
inline constexpr ProductId IAP_HELPER_PACK{"IAP_HELPER_PACK_ZN",
                                           "com.brisklark.plumtoast.helperpack"};
inline constexpr ProductId IAP_StarterKit2_Sale{"IAP_StarterKit2_Sale_ZN",
                                                "com.brisklark.plumtoast.kit02sale"};
inline constexpr ProductId IAP_StarterKit2{"IAP_StarterKit2_ZN", "com.brisklark.plumtoast.kit02"};
inline constexpr ProductId IAP_StarterKit1_Sale{"IAP_StarterKit1_Sale_ZN",
                                                "com.brisklark.plumtoast.kit01sale"};
// Ends in "kit001", with one more zero than its sale id "kit01sale" and than "kit02".
inline constexpr ProductId IAP_StarterKit1{"IAP_StarterKit1_ZN", "com.brisklark.plumtoast.kit001"};
// Has the same fallback as IAP_Bundle1_Sale. Until a stored id replaces one of them, both
// constants read alike, and an id alone does not tell which was meant.
inline constexpr ProductId IAP_LimatedSale{"IAP_LimatedSale_ZN",
                                           "com.brisklark.plumtoast.bundle01predict"};
// Three digits here, but "bundle01" in the sale's fallback, so one cannot be derived from the
// other by adding an ending.
inline constexpr ProductId IAP_Bundle1{"IAP_Bundle1_ZN", "com.brisklark.plumtoast.bundle001"};
inline constexpr ProductId IAP_Bundle1_Sale{"IAP_Bundle1_Sale_ZN",
                                            "com.brisklark.plumtoast.bundle01predict"};
inline constexpr ProductId IAP_SeasonPass{"IAP_SeasonPass_ZN",
                                          "com.brisklark.plumtoast.seasonpass"};
// The key puts an underscore before Sale, which the constant's name lacks, and the fallback has
// "seasonpassale" with only two of the three s in a row.
inline constexpr ProductId IAP_SeasonPassSale{"IAP_SeasonPass_Sale_ZN",
                                              "com.brisklark.plumtoast.seasonpassale"};

}  // namespace game::GameConstan
