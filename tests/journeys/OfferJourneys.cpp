// What a restaurant offers between its levels, played as a player plays: levels won by taps, left
// through either of the win screen's ways out, and what opens over the finished level counted.

#include <algorithm>

#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/OfferMarks.h"
#include "game/store/RestaurantOffers.h"
#include "tests/journeys/ToALevel.h"
#include "tools/drive/Reach.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using namespace journeys;

constexpr int kLevel = 22;  ///< In the second restaurant, the first that greets with offers.
/// The offers' popups, by their names.
constexpr std::string_view kOffersPopups[] = {"WelcomePack", "SuperWelcomePack", "MegaPack"};

/// The restaurant's offer that stands over the finished level, if any.
std::string OfferShown() {
  if (IAPManagerStarterPack::instance) return "starter pack";
  if (UISpecialOfferHandle::Instance) return "special offer";
  if (IAPManagerMegaPack::Instance) return "mega pack";
  return "";
}

/// Leaves the won level through the upgrade screen, which leads on once it is closed.
void LeaveThroughTheUpgrades(Game& game) {
  Press(game, "btnUpgrade");
  game.Until("UIUpgrade", 10).Wait(1.5f);
  tools::FollowTutorials(game);
  game.Tap("UIUpgrade(Clone)/MainPopup/FitWidth/panel/btnClose");
}

/// Buys the offer as a player would, through the store's sheet and the reward popup.
void Buy(Game& game) {
  game.Wait(1).Tap("btnBuy").Until("TestStoreSheet/sheet/btnBuy");
  game.Tap("TestStoreSheet/sheet/btnBuy").Until("btnTaptocontinue", 8).Wait(1);
  game.Tap("btnTaptocontinue");
}

/// On the map, what opens by itself until the next level's card, which is closed. Gives the names
/// of what was closed on the way.
std::vector<std::string> RestOnTheMap(Game& game) {
  EXPECT_TRUE(game.WaitFor([] { return ManageLevel::Instance && !GameManage::Instance; }, 30));
  std::vector<std::string> passed = tools::Reach(game, "btnPlay", 90);
  game.Tap("_objLevelScreen/FitWidth/panel/btnClose");
  return passed;
}

// The first result in a restaurant brings its first offer, and then one in each run of as many
// results as the game is set to, whichever way out of the win the player takes: an offer once
// bought is never offered again.
TEST(OfferJourney, ARestaurantsOffersComeAtItsFirstResultAndOnceInEachRunAfter) {
  Game game = Game::Level({1, kLevel, 1}, Save{}.With([] {
    using namespace PlayerPrefKey;
    for (const char* lesson :
         {TUTORIAL_SSP, TUTORIAL_REPLAY, TUTORIAL_COLLECT_KEY, "TUTORIAL_FIRST_CARD"}) {
      GameSetting::SetTutorial(lesson);
    }
  }));
  const int period = GameSetting::SP_Num;
  ASSERT_GT(period, 1);
  std::vector<std::string> opened;
  for (int result = 1; result <= 2 * period; ++result) {
    SCOPED_TRACE(fmt::format("result {}", result));
    ASSERT_TRUE(tools::Cook(game).won);
    // After the first, the way out is the upgrade screen, which has an offer rule of its own.
    if (result == 1) {
      Press(game, "btnTaptpContinue");
    } else {
      LeaveThroughTheUpgrades(game);
    }
    ASSERT_TRUE(game.WaitFor([] { return !OfferShown().empty() || !GameManage::Instance; }, 30));
    if (const std::string offer = OfferShown(); !offer.empty()) {
      opened.push_back(fmt::format("{} at result {}", offer, result));
      if (opened.size() == 1) {
        Buy(game);
      } else {
        game.Wait(1).Tap("btnClose");
      }
    }
    for (const std::string& closed : RestOnTheMap(game)) {
      if (std::ranges::count(kOffersPopups, closed) > 0)
        opened.push_back(fmt::format("{} on the map", closed));
    }
    if (result == 2 * period) break;
    Choose(game, kLevel);
    Start(game);
  }
  EXPECT_EQ(opened,
            (std::vector<std::string>{"starter pack at result 1",
                                      fmt::format("special offer at result {}", period + 1)}));
  EXPECT_TRUE(OfferMarks::IsBought("BUY_STARTER_PACK_2"));
}

}  // namespace
}  // namespace game
