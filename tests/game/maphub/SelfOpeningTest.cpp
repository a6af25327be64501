// What the map opens by itself, and how often.

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

constexpr char kOffer[] = "LimitedOffer", kGift[] = "FirstPurchaseEvent",
               kCard[] = "_objLevelScreen";

/// A player whose first-purchase gift is claimed, so that the limited offer follows it, and who
/// has been shown round the resort.
Save Claimed() {
  return Regular(30).With([] {
    OnMap::Currency().FPE_CLAIM = "1";
    for (const char* lesson :
         {PlayerPrefKey::TUTORIAL_DECORATE_MAP, PlayerPrefKey::TUTORIAL_DECORATE_BUILD,
          PlayerPrefKey::TUTORIAL_DECORATE}) {
      GameSetting::SetTutorial(lesson);
    }
  });
}

/// After `seconds` of play, closes the first of the popups that opened by themselves and names it.
std::string CloseNext(Game& game, float seconds = 4) {
  game.Wait(seconds);
  for (const std::string popup : {kOffer, kGift, kCard}) {
    for (const tools::Shown& shown : game.Tree()) {
      const std::string path = shown.node->Path();
      const bool within = path.find("/" + popup + "/") != std::string::npos ||
                          path.find("/" + popup + "(Clone)/") != std::string::npos;
      if (!within || !path.ends_with("/btnClose") || !shown.IsTappable()) continue;
      game.Tap(path);
      return popup;
    }
  }
  return "nothing";
}

// Back from the resort the offer comes first, and the next level's card once after it.
TEST(SelfOpening, BackFromTheResortTheOfferLeadsToTheNextLevelsCardOnce) {
  OnMap game{Claimed()};
  game.Tap("btnResort").Until("DecorateController", 20).Wait(3).Tap("btnBackMap");
  ASSERT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == GameConstan::id_map1; }, 20));
  EXPECT_EQ(CloseNext(game), kOffer);
  EXPECT_EQ(CloseNext(game), kCard);
  EXPECT_EQ(CloseNext(game, 10), "nothing");
}

// The gift waits for a second visit, and then comes once each time the game starts until it is
// claimed; after that the limited offer takes its turn. Each leads to the next level's card once.
TEST(SelfOpening, TheGiftOrTheLimitedOfferComesOnceALaunchFromTheSecondOn) {
  const std::pair<Save, const char*> players[] = {{Regular(12), kGift}, {Claimed(), kOffer}};
  for (const auto& [save, popup] : players) {
    SCOPED_TRACE(popup);
    const Files::TemporaryFolder data;
    const Game::Options options{.launch = {.dataFolder = data.Path()}};
    {
      OnMap game{save, options};
      EXPECT_EQ(CloseNext(game), "nothing") << "the first launch";
    }
    for (const int launch : {2, 3}) {
      SCOPED_TRACE(fmt::format("launch {}", launch));
      OnMap game{{}, options};
      EXPECT_EQ(CloseNext(game), popup);
      EXPECT_EQ(CloseNext(game), kCard);
      EXPECT_EQ(CloseNext(game, 10), "nothing");
    }
  }
}

}  // namespace
}  // namespace game
