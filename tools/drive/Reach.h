#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/Driver.h"

namespace tools {

/// What the game opens by itself on the way to a screen: the map's offers, calendar and notices,
/// what a won level leads to, and the next level's screen.
struct SelfOpening {
  std::string_view popup;  ///< Its node's name in the popup layer, without "(Clone)".
  std::string_view close;  ///< The end of the path of the button that closes it; none if it goes.
};

// clang-format off
inline constexpr SelfOpening kSelfOpening[] = {
    {"_objLevelScreen", "btnClose"},       // The next level's screen.
    {"DailyBonus", "btnClose"},            // The login calendar, on the first visit of a day.
    {"FirstPurchaseEvent", "btnClose"},    // The first-purchase gift, once a launch.
    {"LimitedOffer", "btnClose"},          // Its sequel, once that gift has been claimed.
    {"WelcomePack", "btnClose"},           // The restaurant's starter pack, after a won level.
    {"SuperWelcomePack", "btnClose"},      // The special offer, after a won level.
    {"UnlockLevel", "btnClose"},           // A gate whose keys are all found.
    {"FindKey", "btnClose"},               // A gate come to with keys still to find.
    {"UnlockNewWorld", "btnClose"},        // The next world, once this one is done.
    {"PopupNojob", "btnClose"},            // The next world, before this one has its stars.
    {"SeasonPass", "btnClose"},            // The season pass, once it is due.
    {"IAPAds", "btnClose"},                // Gems for a video, as the shop closes.
    {"FullStar", "btnTaptocontinue"},      // Every star of a restaurant.
    {"TutorialReplayPopup", "btnOk"},      // A replayed level's lesson, offered again.
    {"PopupTutCard", "btnOK"},             // The first card won, and what cards are for.
    {"PopupTutKey", "btnOK"},              // The first key won, and what keys are for.
    {"Shop", "btnClose"},                  // Where the shop's present leaves the player.
    {"NeedBuyCus", "btnClose"},            // A level about to be lost: more customers on offer,
    {"NeedBuyTime", "btnClose"},           // or more time,
    {"MegaPack", "btnClose"},              // or a pack of boosts,
    {"GameLose", "btnClose"},              // and the level lost, which leads to the map.
    {"achievement", ""},                   // An award's toast, which goes by itself.
};

/// What the game lays over one of those, and the button that puts it away: the pass's lesson ends
/// by opening its help over it.
inline constexpr SelfOpening kOpenedWithin[] = {
    {"HowDoesItWork", "btnCloseHelp"},     // How the season pass works.
};
// clang-format on

/// Plays on until `what` shows with nothing over it, a finger would reach it, and nothing has
/// opened for a moment. On the way it closes what the game opens by itself and follows the
/// tutorials that start, and gives their names. `what` is as for `Driver::Until`. Throws, naming
/// it, on a popup that is none of those, or when `what` has not come within `seconds` of play,
/// naming then what stands in the way: a popup, what covers the button that would close it, or
/// what covers `what`.
std::vector<std::string> Reach(Driver& driver, std::string_view what, float seconds);

}  // namespace tools
