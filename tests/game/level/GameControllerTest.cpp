/*
 * Checks what the game does around the levels: daily counters at login, avatar downloads, the
 * connection probe and the welcome offers. Each test builds its state from a save, a fixed clock
 * or a scripted server and then reads prefs, requests or return values. The offers depend on
 * shared settings that the test rewrites between calls, so the order of its steps matters.
 */
#include "game/level/GameController.h"

#include <gmock/gmock.h>

#include "engine/assets/ImageFile.h"
#include "engine/render/Rasteriser.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/time/WallClock.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/level/WelcomeOffers.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

TEST(GameController, TheDailyCountersGoWhenTheDateMovesOn) {
  // Dates count, not hours: 22:00 to 08:00 is only ten hours but resets. A login stamped in the
  // future changes nothing, and an unreadable one is replaced without touching the counter.
  const struct {
    const char* lastLogin;
    bool resets;
    bool restamps;
  } kCases[] = {
      {"2029/12/31 22:00:00", true, true},
      {"2030/01/01 01:00:00", false, false},
      {"2030/01/03 01:00:00", false, false},
      {"yesterday", false, true},
  };
  for (const auto& [lastLogin, resets, restamps] : kCases) {
    Game game{Save{}.Pref("LAST_TIME_LOGIN_1", lastLogin).Pref("FREE_NMC_ADS_QUANTITY", 2),
              {.now = "2030/01/01 08:00:00", .scene = kSandboxScene}};
    EXPECT_EQ(Prefs::HasKey("FREE_NMC_ADS_QUANTITY"), !resets) << lastLogin;
    EXPECT_EQ(Prefs::GetString("LAST_TIME_LOGIN_1") != lastLogin, restamps) << lastLogin;
  }
}

TEST(GameController, AnAvatarIsDownloadedOnceAndOnlyIfItIsAPicture) {
  test::ScriptedPeer peer;
  const Files::TemporaryFolder folder;
  int downloads = 0;
  // Both runs share one data folder, so the second finds the picture already stored. The three
  // requests are the picture once and the page twice, as a reply that is no picture is not kept.
  // The file address sends none.
  for (int run = 0; run < 2; ++run) {
    Game game{{}, {.launch{.dataFolder = folder.Path()}, .size{64, 36}, .scene = kSandboxScene}};
    peer.On("/me.png", {.body = EncodePng(Rasterise(game.app.Draw()))});
    peer.On("/page.png", {.body = "<html>"});
    for (const std::string& url : {peer.Url("/me.png"), peer.Url("/page.png"), peer.Url("/me.png"),
                                   std::string{"file:///etc/hostname"}}) {
      GameController::Instance()->LoadFaceBookOrGoogleAvatar(
          url, [&](SpritePtr) { ++downloads; }, nullptr);
      game.Wait(0.1f);
    }
  }
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(peer.Requests().size(), 3u);
}

TEST(GameController, TheProbeNeedsASuccessfulAnswer) {
  test::ScriptedPeer peer;
  peer.On("/up", {});
  peer.On("/down", {.status = 500});
  Game game = Game::Sandbox();
  // The server answers on both paths, so being reachable is not enough: status 500 counts as
  // offline.
  for (const std::string path : {"/up", "/down"}) {
    Settings::Override("ProbeUrl", peer.Url(path));
    EXPECT_EQ(GameController::CheckInterNet(), path == "/up");
  }
}

TEST(WelcomeOffers, ComeInTurnAndAnIntervalApartButNotInTheFirstRestaurant) {
  using enum WelcomeOffers::Pack;
  Game game = Game::Sandbox(Save{}.AtLevel(10, 2));
  const auto afterInterval = [] {
    GameSetting::_showSP = GameSetting::SP_Num;
    return WelcomeOffers::TakeDue();
  };
  GameSetting::IDRestaurant = 1;
  EXPECT_EQ(afterInterval(), std::nullopt);

  GameSetting::IDRestaurant = 2;
  GameSetting::_showSP = 1;
  EXPECT_EQ(WelcomeOffers::TakeDue(), Starter);
  EXPECT_EQ(WelcomeOffers::TakeDue(), std::nullopt);
  // Each pref written from here on rules out one pack, so the next call that is due moves on from
  // Starter to Special, to Mega and then to nothing.
  Prefs::SetString("COUNT_DOWN_TIMER_STARTERPACK_1_2", WallClock::Now().ToString());
  EXPECT_EQ(afterInterval(), Special);
  Prefs::SetInt("BUY_SPECIAL_OFFER_2", 1);
  EXPECT_EQ(afterInterval(), Mega);
  Prefs::SetInt("BUY_MEGA_PACK_2", 1);
  EXPECT_EQ(afterInterval(), std::nullopt);
}

}  // namespace
}  // namespace game
