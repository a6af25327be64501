#pragma once

#include <string_view>

/// The marks of the offers that a purchase ends for good: the starter pack, a restaurant's welcome,
/// special and mega packs, the bundle's sale, the starter kits' sales and the piggy bank. What a
/// purchase gives travels whole with the save, so a mark lives in a synced store: a save taken
/// from the other device keeps the offer bought, and its purchase says that it set the mark.
namespace game::OfferMarks {

/// Whether the offer of the mark `offer`, such as "BUY_MEGA_PACK_3", was bought.
bool IsBought(std::string_view offer);
void MarkBought(std::string_view offer);

}  // namespace game::OfferMarks
