/*
 * Checks the game's services: when advertisements are due, the loading cover, the mixer levels and
 * the downloaded restaurant bundles. Each test sets globals, Prefs or files, calls the service and
 * watches a signal, the scene or the open templates. Several calls are made twice or in an unusual
 * order on purpose, because the services keep state between calls.
 */
#include "game/core/setting/Services.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "game/core/GameData.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Preferences.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using namespace GameSetting;
using Services = CoreTest;

TEST_F(Services, AnInterstitialAfterALevelNeedsEveryGateOpen) {
  int shown = 0;
  Signals().interstitialDue.Add(&listener, [&](auto) { ++shown; });
  // Opens every gate, lets the change shut one of them, then reports whether exactly one
  // advertisement came. Resetting all the gates each time keeps the cases independent of their
  // order.
  const auto showsAfter = [&](const Action& change) {
    IDWorldMap = Ads_On = State_AdsWin = 1;
    GameData::OnSetLevelUnlock(1, 11);
    save.GetDataCurrency().NoAds = "";
    // The counter starts at its limit, Ads_Num, so an advertisement is due at once. Showing one
    // sets it back to 0.
    MaxAdsEndgameTemp = Ads_Num;
    change();
    showAdsGameWin("GameWin");
    return std::exchange(shown, 0) == 1;
  };

  EXPECT_TRUE(showsAfter([] {}));
  EXPECT_EQ(MaxAdsEndgameTemp.Get(), 0);
  EXPECT_TRUE(showsAfter([] { IDWorldMap = 2; }));
  EXPECT_FALSE(showsAfter([] { GameData::OnSetLevelUnlock(1, 10); }));
  EXPECT_FALSE(showsAfter([&] { save.GetDataCurrency().NoAds = "ok"; }));
  EXPECT_FALSE(showsAfter([] { Ads_On = 0; }));
  EXPECT_FALSE(showsAfter([] { State_AdsWin = 0; }));
  EXPECT_FALSE(showsAfter([] { MaxAdsEndgameTemp = 2; }));
  // A refusal leaves the counter as it was.
  EXPECT_EQ(MaxAdsEndgameTemp.Get(), 2);
}

TEST_F(Services, TheLoadingCoverKeepsItsFirstTimerAndGoesWhileTheGameIsPaused) {
  const Resources::Mount cover{{{"templates/Prefab/LoadAds.xml", "<Node/>"}}};
  const Node& canvas = Node::Create("Canvas");
  // With the scale at 0 game time stands still, so the cover can go only if its timer runs on real
  // time.
  Time::SetScale(0);
  InitLoadAds(2);
  InitLoadAds(1);
  app.Wait(1.5f);
  // The second call neither added a cover nor shortened the time: after 1.5 seconds its 1 second
  // would be over, but the first timer's 2 are not. At 2.1 seconds the cover is gone.
  EXPECT_EQ(canvas.ChildCount(), 1);
  app.Wait(0.6f);
  EXPECT_EQ(canvas.ChildCount(), 0);

  RemoveLoadAds();  // There is none, which is no fault.
  InitLoadAds(8);
  RemoveLoadAds();
  app.Wait(0.2f);
  EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(Services, RestoringAudioObeysThePlayersSwitches) {
  const auto levels = [] {
    return std::array{Audio::MixerVolume(kMusicGroup), Audio::MixerVolume(kSoundGroup),
                      Audio::MixerVolume(kStationGroup)};
  };
  StopAllAudio();
  // The order is music, sound, station, and -80 is the silenced level. Stopping leaves the sound
  // group at 0; once its switch is off, even PlayAllAudio brings it to -80.
  EXPECT_THAT(levels(), testing::ElementsAre(-80, 0, -80));
  Prefs::SetInt("SoundVol", 0);
  PlayAllAudio();
  EXPECT_THAT(levels(), testing::ElementsAre(0, -80, -80));
}

TEST_F(Services, OneRestaurantsBundleIsOpenAtATime) {
  // Each holds its restaurant's scene too, without which it would be refused.
  Zip::Write(Files::DataFolder() / "res5", {{"templates/res5/Duck.xml", "<Node/>"},
                                            {"templates/res5/Restaurant5.xml", "<Node/>"}});
  Zip::Write(Files::DataFolder() / "res6", {{"templates/res6/Bread.xml", "<Node/>"},
                                            {"templates/res6/Restaurant6.xml", "<Node/>"}});
  CheckLoadBundleRes(5);
  // With the file gone, the next call can succeed only by keeping the bundle that is already open.
  std::filesystem::remove(Files::DataFolder() / "res5");
  CheckLoadBundleRes(5);
  EXPECT_TRUE(HasTemplate(listObjRes["Duck"]));

  CheckLoadBundleRes(6);
  EXPECT_FALSE(HasTemplate("res5/Duck"));
  EXPECT_ANY_THROW(listObjRes["Duck"]);

  CheckLoadBundleRes(7);  // Not downloaded.
  EXPECT_FALSE(IsRestaurantBundleOpen());
  EXPECT_FALSE(listObjRes.Has("Bread"));
  EXPECT_EQ(Prefs::GetInt("CurrentBundleRes"), 6);
  // Prefs still names 6 although its bundle was closed by the attempt at 7. The stored number
  // alone must therefore not count as open, or Bread would stay missing.
  CheckLoadBundleRes(6);
  EXPECT_TRUE(listObjRes.Has("Bread"));
}

}  // namespace
}  // namespace game
