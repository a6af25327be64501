/*
 * Tests the services around the game by their effects: analytics lines, remote configuration,
 * network state and the message to support. Remote answers come from a ScriptedPeer, so a test
 * decides their status and body. Its address is passed to the game as a launch setting, so the
 * peer has to be up and scripted before the game is created. What was applied is then read back
 * from the global settings and preferences.
 */
#include <algorithm>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST(Analytics, AGemChangeIsWrittenWithItsReasonAndTheFilesStayBounded) {
  Game game = Game::Sandbox();
  GameConstan::AddGem("Gift", "Daily", "Day 1", 5);
  const Json last = platform::Analytics::Lines().back();
  EXPECT_EQ(last["event"].Text(), "GemChange");
  // The three texts land in change_type, desc and detail, and 0 + 5 gives the value after.
  // Comparing the whole dump also shows that no location is written here, unlike on the map.
  EXPECT_EQ(
      last["parameters"].Dump(),
      R"({"change_type":"Gift","desc":"Daily","detail":"Day 1","value_change_new":5,"value_after":5,"value_before":0})");

  for (int event = 0; event < 10'000; ++event) MyFirebaseTracking::TrackAdsMap(4, 31, 40);
  // The newest event has to survive whatever is dropped to keep the size down. The sum below takes
  // in the files of the whole data folder, not just those of the analytics.
  EXPECT_EQ(platform::Analytics::Lines().back()["event"].Text(), "Watch_ADS_Rest4");
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator{Files::DataFolder()})
    bytes += file.file_size();
  EXPECT_LE(bytes, 1'000'000u);
}

TEST(Analytics, ACurrencyChangeOnTheMapSaysSo) {
  OnMap game{Regular()};
  GameConstan::AddGem("Gift", "Daily", "Day 1", 5);
  const std::vector<Json> lines = platform::Analytics::Lines();
  // Searched from the newest line backwards, as other events may have been written after the gem
  // change.
  const auto gems = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const Json& line) {
    return line["event"].Text() == "GemChange";
  });
  ASSERT_NE(gems, lines.rend());
  EXPECT_EQ((*gems)["parameters"]["location"].Text(), "MAP");
}

TEST(RemoteConfiguration, AppliesWhatItCanAndFallsBackOnTheRest) {
  struct Case {
    int status;
    const char* prediction;
    int rateNum;
    const char* abTest;
  };
  // Set before the answer arrives, and unlike both 9 and 5, so it shows when an answer left the
  // settings alone.
  constexpr int kFromTheTables = 77;
  // A full prediction gives its 9, even written as text. One with keys missing, one with a rate of
  // 0 and an empty one all end at 5, while AB_Test is still taken. A broken one costs AB_Test too,
  // and an answer with status 500 changes nothing, so 77 stays.
  const Case cases[] = {
      {200, R"({"type_user":2,"Rate_Num":"9","Ads_Num":1,"Ads_On":0,"SP_Num":2,"SP_On":0})", 9,
       "ON"},
      {200, R"({"type_user":2,"Rate_Num":9})", 5, "ON"},
      {200, R"({"type_user":2,"Rate_Num":"0","Ads_Num":1,"Ads_On":0,"SP_Num":2,"SP_On":0})", 5,
       "ON"},
      {200, "", 5, "ON"},
      {200, "{broken", 5, ""},
      {500, "", kFromTheTables, ""},
  };
  for (const Case& each : cases) {
    test::ScriptedPeer peer;
    // The prediction is a JSON text inside a JSON string, so it can be broken while the answer
    // around it is well formed.
    const Json values = Json::Object{{"AB_Test", "ON"}, {"User_Prediction", each.prediction}};
    peer.On("/config", {.status = each.status, .body = values.Dump()});
    Game game{Save{}.With([] { GameSetting::Rate_Num = kFromTheTables; }),
              {.launch = {.settings = {"RemoteConfigUrl=" + peer.Url("/config")}},
               .scene = kSandboxScene}};
    game.Wait(0.1f);
    EXPECT_EQ(GameSetting::Rate_Num, each.rateNum) << each.prediction;
    EXPECT_EQ(GameSetting::AB_Test, each.abTest) << each.prediction;
  }
}

TEST(RemoteConfiguration, AnOverlongValueOrAnswerIsIgnored) {
  constexpr int kFromTheTables = 77;
  const std::string prediction =
      R"({"type_user":2,"Rate_Num":"9","Ads_Num":1,"Ads_On":0,"SP_Num":2,"SP_On":0})";
  // Two separate limits. The value of 5000 characters is dropped by itself, and the prediction
  // beside it still gives 9. The answer padded with 100 << 10 = 102400 spaces is ignored as a
  // whole, so 77 stays.
  const std::pair<Json, int> answers[] = {
      {Json::Object{{"AB_Test", std::string(5000, 'O')}, {"User_Prediction", prediction}}, 9},
      {Json::Object{{"User_Prediction", prediction}, {"pad", std::string(100 << 10, ' ')}},
       kFromTheTables}};
  for (const auto& [values, rateNum] : answers) {
    test::ScriptedPeer peer;
    peer.On("/config", {.body = values.Dump()});
    Game game{Save{}.With([] { GameSetting::Rate_Num = kFromTheTables; }),
              {.launch = {.settings = {"RemoteConfigUrl=" + peer.Url("/config")}},
               .scene = kSandboxScene}};
    game.Wait(0.1f);
    EXPECT_EQ(GameSetting::Rate_Num, rateNum);
    EXPECT_EQ(GameSetting::AB_Test, "");
  }
}

TEST(Connectivity, LoopbackCountsAsANetworkAndLossAndReturnAreAnnouncedOnce) {
  test::ScriptedPeer host;
  host.On("/probe", {});
  Game game = Game::Sandbox();
  std::string heard;
  SkeletonIRVExample::Instance()->wentOffline.Add(Life::Forever(), [&] { heard += "off "; });
  SkeletonIRVExample::Instance()->cameOnline.Add(Life::Forever(), [&] { heard += "on "; });
  SkeletonIRVExample::Watch(host.Url("/probe"));
  EXPECT_TRUE(GameConstan::HasInternet());

  // HasInternet follows the switch at once, while the announcements get two seconds. The opening
  // state is announced too, so three states give three words.
  for (const bool online : {true, false, true}) {
    Http::SetOnline(online);
    EXPECT_EQ(GameConstan::HasInternet(), online);
    game.Wait(2);
  }
  EXPECT_EQ(heard, "on off on ");
}

TEST(RatePrompt, WritingToUsEndsTheAskingButDecliningDoesNot) {
  Game game = Game::Sandbox(Save{}.With([] { GameSetting::IDWorldMap = 1; }));
  Settings::Override("SupportAddress", "support@mellowbrook.example");
  game.Open("UI/Gameplay/Rate");
  game.Tap("btnNoThanks");
  // The missing key is what keeps the question open after a refusal.
  EXPECT_FALSE(Prefs::HasKey("Rate"));

  game.Open("UI/Gameplay/Rate");
  game.Tap("btnContactus");
  EXPECT_EQ(Prefs::GetString("Rate"), "OK");
  // Exactly one link may have been opened, so declining must have opened none. The space in the
  // message has to arrive percent-encoded, as %20.
  EXPECT_THAT(platform::Links::Opened(),
              testing::ElementsAre(
                  testing::AllOf(HasSubstr("Mellowbrook_Feedback."), HasSubstr("Please%20tell"))));
}

}  // namespace
}  // namespace game
