/*
 * Decides which welcome pack, if any, to offer in the current restaurant. TakeDue checks the
 * unlock conditions, the shared counter and the saved greeting, and then picks the first pack that
 * is neither bought nor expired. The saved keys carry the restaurant's id, so each restaurant has
 * its own greeting, purchases and deadlines.
 */
#include "game/level/WelcomeOffers.h"
#include "game/data/save/OfferMarks.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Unlocks.h"

namespace game::WelcomeOffers {
namespace {

using namespace GameSetting;
using namespace PlayerPrefKey;

struct Keys {
  std::string_view bought;
  std::string_view deadline;
};

/// By `Pack`.
constexpr Keys kKeys[] = {
    {BUY_STARTER_PACK, COUNT_DOWN_TIMER_STARTERPACK},
    {BUY_SPECIAL_OFFER, COUNT_DOWN_TIMER_SPECIAL_OFFER},
    {BUY_MEGA_PACK, COUNT_DOWN_TIMER_MEGA_PACK},
};

// The enum's value is the index, so the table's rows must keep the order of `Pack`.
const Keys& KeysOf(Pack pack) { return kKeys[static_cast<int>(pack)]; }

std::string InRestaurant(std::string_view key) { return fmt::format("{}_{}", key, IDRestaurant); }

}  // namespace

std::optional<Pack> TakeDue() {
  const bool isOffered = SP_On == 1 && GameData::OnGetLevel(1) >= LEVEL_UNLOCK_SP &&
                         IDRestaurant != GameConstan::IDRes1;
  const std::string greeted = InRestaurant(FIRST_SHOW_WELCOME_PACK);
  // A restaurant without a saved greeting gets its offer whatever the counter says. After that,
  // with SP_Num at 3, a counter of 2 gives nothing and 3 offers again.
  if (!isOffered || (_showSP < SP_Num && Prefs::HasKey(greeted))) return std::nullopt;

  // The turn is spent even if every pack below turns out to be bought or expired.
  Prefs::SetString(greeted, "Ok");
  _showSP = 0;
  for (const Pack pack : {Pack::Starter, Pack::Special, Pack::Mega}) {
    if (!IsBought(pack) && !CheckExpireWelcomePack(pack)) return pack;
  }
  return std::nullopt;
}

bool CheckExpireWelcomePack(Pack pack) {
  const auto deadline = TryParseExactFormat(Prefs::GetString(InRestaurant(KeysOf(pack).deadline)));
  // A deadline that cannot be parsed counts as not expired; one that equals the present moment
  // counts as expired.
  return deadline && *deadline <= WallClock::Now();
}

bool IsBought(Pack pack) { return OfferMarks::IsBought(InRestaurant(KeysOf(pack).bought)); }

}  // namespace game::WelcomeOffers
