#include <thread>

#include "engine/assets/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/covers/LoadingController.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/download/DownloadBundleRestaurant.h"
#include "game/startup/download/Installation.h"
#include "game/startup/views/RemoteImage.h"
#include "game/ui/popup/UIController.h"
#include "platform/Analytics.h"
#include "tests/game/startup/HostTest.h"
#include "tests/journeys/ToALevel.h"
#include "tools/drive/Reach.h"

namespace game {
namespace {

using GameConstan::id_map1;
using GameConstan::id_map2;

class Download : public HostTest {
 protected:
  Download() {
    ServeVersions(R"({"bundlemap2": "new", "bundleres5": "new5", "bundleres6": "new6"})");
  }

  Zip::Entries Map() const {
    return {{"map2", RealBundle("map2", "new")}, {"res5", RealBundle("res5", "new")}};
  }

  /// The host may fall silent for as long as the test lasts.
  Game::Options OnPatientHost() const {
    Game::Options options = OnHost();
    options.launch.settings.back() = "StallTimeout=600";
    return options;
  }

  /// Unlike the driver's own waits, this lets the game's time run on during a transfer.
  static bool RunsOnUntil(Game& game, const std::function<bool()>& condition) {
    constexpr int kMostFrames = 20'000;
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
      game.app.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds{200});
    }
    return condition();
  }

  static int Reports(std::string_view event) {
    return std::ranges::count_if(platform::Analytics::Lines(),
                                 [&](const Json& line) { return line["event"].Text() == event; });
  }

  static constexpr int kRestaurant5Level = 2, kRestaurant6Level = 33;

  /// On the second world's map, due to play that level, with the world and its first two
  /// restaurants in place as the host announces them.
  Save InSecondWorldAt(int level) {
    const Zip::Entries installed{{"map2", RealBundle("map2", "new")},
                                 {"res5", RealBundle("res5", "new")},
                                 {"res6", RealBundle("res6", "new")}};
    return Returning()
        .With([=, this] {
          tools::PrepareMapFor({2, level, 1});
          GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_REPLAY);
          for (const auto& [bundle, bytes] : installed) {
            remove(data / bundle);  // The level scene's links to the build's own.
            Files::Write(data / bundle, bytes);
          }
        })
        .Pref("ZN_BundleMap2_300", "new")
        .Pref("ZN_BundleRes5_300", "new5")
        .Pref("ZN_BundleRes6_300", "new6");
  }

  /// Past what the map opens by itself on arrival.
  static void OpenCard(Game& game, int level) {
    ASSERT_TRUE(game.WaitFor([] { return ManageLevel::Instance && !GameManage::Instance; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    ManageLevel::Instance->Scrollmap1(level - 1);
    const std::string pin = fmt::format("Level{}", level);
    tools::Reach(game, pin, 60);
    game.Tap(pin).Until("LevelScreen").Wait(1);
  }

  /// The level's card offers the restaurant's update; whatever that meets, the card comes back
  /// with Play, and the level plays.
  static void PlayThroughTheUpdate(Game& game, int level) {
    OpenCard(game, level);
    EXPECT_EQ(game.Text("btnPlay"), "Download");
    journeys::Press(game, "btnPlay");
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("ConnectError") || game.IsShown("DownloadBundleRestaurant"));
    EXPECT_FALSE(
        game.IsShown(fmt::format("Restaurant{}/btnDownload", RestaurantOfLevel(2, level))));
    ASSERT_TRUE(game.IsShown("LevelScreen"));
    EXPECT_EQ(game.Text("btnPlay"), "Play");
    journeys::Start(game);
  }

  static void PressNextWorld() {
    UIController::Instance->isLoadMapDone = true;
    UIController::InitDownloadBundle.Open<DownloadBundleMap>()->StartDownloadMap2("Map", true);
    UIController::LoadingMap(id_map2);
  }
};

TEST_F(Download, ASecondWorldPlayerGetsTheMapFromTheBuiltInHost) {
  Game game{Returning().Pref("WorldMap", 2).Pref("ZN_BundleMap2_300", "old")};
  game.Until("DownloadSceneDownload").Wait(0.5f);
  EXPECT_THAT(game.Text("txtProgress"), testing::MatchesRegex("Downloading... [0-9.]+/[0-9.]+MB"));
  ASSERT_TRUE(Reaches(game, id_map2));
  EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
  EXPECT_TRUE(Archive::Restaurant(5).IsCurrent());

  for (const int map : {id_map1, id_map2}) {
    LoadingNew::Instance->LoadingData(map);
    ASSERT_TRUE(Reaches(game, map));
    EXPECT_EQ(GameSetting::IsMap2BundleOpen(), map == id_map2);
  }
}

TEST_F(Download, TheSyncWarningUnpausesAndTakesThePlayerToTheSecondWorld) {
  Game game{Returning().Pref("WorldMap", 2).Pref("ZN_BundleMap2_300", "old")};
  ASSERT_TRUE(Reaches(game, id_map2));
  LoadingNew::Instance->LoadingData(id_map1);
  ASSERT_TRUE(Reaches(game, id_map1));
  game.Wait(3);  // Until the map has come out from under its cover.
  GameSetting::isOnPause = true;
  Instantiate("Prefabs/WarningSynData", UIController::PopupParent());
  game.Wait(1);
  game.TapTwice("WarningSynData(Clone)/btnOK");
  EXPECT_FALSE(GameSetting::isOnPause);
  EXPECT_TRUE(Reaches(game, id_map2));
  EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

TEST_F(Download, TheStartScreenAsksForAConnectionAndGoesOnWithOne) {
  host.On("map2.zip", {.body = Zipped(Map())});
  Game::Options options = OnHost();
  options.offline = true;
  Game game{Returning().Pref("WorldMap", 2), options};
  game.Until("UINoInternetHandle").Wait(1).Tap("btnOK").Wait(1);
  Http::SetOnline(true);
  game.Tap("btnOK");
  EXPECT_TRUE(Reaches(game, id_map2));
}

TEST_F(Download, AMapThatIsGoneAndCannotBeFetchedLeavesTheWayToTheFirstWorld) {
  for (const bool isOffline : {false, true}) {
    Game::Options options = OnHost();
    options.offline = isOffline;
    Game game{Returning().Pref("WorldMap", 2).Pref("ZN_BundleMap2_300", "new"), options};
    game.Until("btnGiveUp").Wait(1).Tap("btnGiveUp");
    ASSERT_TRUE(Reaches(game, id_map1));

    UIController::LoadingMap(id_map2);
    game.Until("btnGiveUp").Wait(1).Tap("btnGiveUp").Wait(1);
    EXPECT_FALSE(LoadingController::Instance || game.IsShown("UINoInternetHandle"));
    EXPECT_EQ(Scenes::ActiveIndex(), id_map1);
    town.reset();
  }
}

TEST_F(Download, ADamagedMapSendsThePlayerToTheFirstWorldAndIsFetchedAgain) {
  host.On("map2.zip", {.body = Zipped(Map())});
  const Save save = Returning().Pref("WorldMap", 2).Pref("ZN_BundleMap2_300", "new").With([this] {
    Files::Write(Files::DataFolder() / "map2", "not a bundle");
    Files::Write(Files::DataFolder() / "res5", RealBundle("res5", "new"));
  });
  Game game{save, OnHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  EXPECT_FALSE(Archive::Map2().IsCurrent());
  game.TakeProblems();

  PressNextWorld();
  ASSERT_TRUE(Reaches(game, id_map2));
  EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
  EXPECT_EQ(Gets("map2.zip"), 1);
}

// A restaurant that the player has, whole, opens with what it has whatever its update meets, and
// the download is no longer offered for it.
TEST_F(Download, ARestaurantInPlaceOpensWhateverItsUpdateMeets) {
  const std::string before = RealBundle("res6", "old");
  auto failures = Failures({{"res6", RealBundle("res6", "new")}});
  failures["holds a torn bundle"] = {.body = Zipped({{"res6", "torn"}})};
  failures["holds an empty bundle"] = {.body = Zipped({{"res6", Zipped({})}})};
  failures["holds a bundle without its restaurant"] = {.body = Zipped({{"res6", Bundle("new")}})};
  for (const auto& [name, answer] : failures) {
    SCOPED_TRACE(name);
    host.On("res6.zip", answer);
    const int fetched = Gets("res6.zip");
    Game game{InSecondWorldAt(kRestaurant6Level).Pref("ZN_BundleRes6_300", "old6").With([&] {
                remove(data / "res6");
                Files::Write(data / "res6", before);
              }),
              OnHost()};
    PlayThroughTheUpdate(game, kRestaurant6Level);
    EXPECT_EQ(Files::Read(data / "res6"), before);
    EXPECT_EQ(Prefs::GetString("ZN_BundleRes6_300"), "old6");
    EXPECT_EQ(Gets("res6.zip"), fetched + 1);
    game.TakeProblems();
  }
}

TEST_F(Download, ThePopupAndTheCoverShareOneTransfer) {
  host.On("map2.zip", {.body = Zipped(Map())});
  Game game{Returning(), OnHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  PressNextWorld();
  EXPECT_TRUE(Reaches(game, id_map2));
  EXPECT_EQ(Gets("map2.zip"), 1);
  EXPECT_EQ(Prefs::GetString("ZN_BundleRes5_300"), "new5");
}

// A refused bundle came whole over the line: the player is not sent to check their connection.
TEST_F(Download, AfterARefusalTheCoverStaysInTheFirstWorldUntilARetry) {
  host.On("map2.zip", {.body = Zipped({{"map2", Bundle("without its restaurant")}})});
  Game game{Returning(), OnHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  PressNextWorld();
  EXPECT_FALSE(Reaches(game, id_map2));
  EXPECT_FALSE(LoadingController::Instance || exists(data / "map2"));
  EXPECT_TRUE(game.IsShown("popupError"));
  EXPECT_FALSE(game.IsShown("UINoInternetMap"));

  host.On("map2.zip", {.body = Zipped(Map())});
  game.Tap("btnOK").Wait(1);
  PressNextWorld();
  EXPECT_TRUE(Reaches(game, id_map2));
}

TEST_F(Download, HalfATransferShowsAsHalfAndALostConnectionIsReportedOnce) {
  host.On("res6.zip", {.body = std::string(2000, 'x'), .stallAfter = 1000});
  Game game{Returning(), OnPatientHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  game.Wait(2);
  UIController::InitDownloadBundleRest.Open<DownloadBundleRestaurant>()->StartDownloadRes(6);
  EXPECT_TRUE(RunsOnUntil(game, [&] { return game.Text("txtProgress") == "50%"; }));
  game.app.Wait(12);
  EXPECT_EQ(Reports("Downloading_Bundle"), 1);
  EXPECT_EQ(Reports("TreoDownload"), 0);

  Http::SetOnline(false);
  EXPECT_TRUE(RunsOnUntil(game, [&] { return game.IsShown("ConnectError"); }));
  game.app.Wait(2);
  EXPECT_EQ(Reports("DownloadFail_Bundle"), 1);
}

TEST_F(Download, ATransferThatNeverBeginsIsDroppedAndStartedAgain) {
  host.On("map2.zip", {.body = Zipped(Map()), .stallAfter = 0});
  Game game{Returning(), OnPatientHost()};
  ASSERT_TRUE(Reaches(game, id_map1));
  UIController::LoadingMap(id_map2);
  ASSERT_TRUE(RunsOnUntil(game, [&] { return Gets("map2.zip") == 1; }));

  host.On("map2.zip", {.body = Zipped(Map())});
  EXPECT_TRUE(RunsOnUntil(game, [] { return Archive::Map2().IsCurrent(); }));
  EXPECT_EQ(Reports("TreoDownload"), 1);
  EXPECT_EQ(Gets("map2.zip"), 2);
  EXPECT_TRUE(Reaches(game, id_map2));
}

/// A fault that a downloaded bundle may hold: a change to the files of the real one.
struct BundleFault {
  std::string name;
  std::string bundle;
  std::function<void(Zip::Entries& files)> change;
};

/// What would have crashed, frozen or broken the map or a level, or left it black.
std::vector<BundleFault> BundleFaults() {
  using Change = std::function<void(std::string & text)>;
  const auto in = [](std::string path, Change change) {
    return [=](Zip::Entries& files) { change(files.at(path)); };
  };
  const auto replace = [](std::string from, std::string to) -> Change {
    return [=](std::string& text) { text.replace(text.find(from), from.size(), to); };
  };
  const Change cut = [](std::string& text) { text.resize(text.size() / 2); };
  const auto without = [](std::string path) {
    return [=](Zip::Entries& files) { files.erase(path); };
  };
  const auto emptied = [](Zip::Entries& files) { files.clear(); };
  const std::string town = "towns/map2/World2.xml";
  return {
      {"a line without sprites", "map2",
       in(town, replace(R"(Line sprites="cypress")", R"(Line sprites="")"))},
      {"a prop without sprites", "map2",
       in(town, replace(R"(Prop sprites="sailboat-teal")", R"(Prop sprites="")"))},
      {"a scatter without sprites", "map2",
       in(town, replace(R"(Scatter sprites="ripple")", R"(Scatter sprites="")"))},
      {"a line of endless count", "map2",
       in(town, replace(R"(count="9")", R"(count="2147483647")"))},
      {"a district of no width", "map2",
       in(town, replace(R"(<District width="1660")", R"(<District width="0")"))},
      {"a town short of a group of levels", "map2",
       in(town, replace(R"(<Site name="Map/observatory" picture="map2/observatory" at="310 -20"/>)",
                        ""))},
      {"no town", "map2", without(town)},
      {"an empty map", "map2", emptied},
      {"a torn page", "map2", in("art/map2/0.page", cut)},
      {"a torn skeleton", "res5", in("skeletons/res5/bin.xml", cut)},
      {"a template with an unknown sprite", "res5",
       in("templates/res5/Restaurant5.xml",
          replace(R"("res5/place/city")", R"("res5/place/nowhere")"))},
      {"no restaurant", "res5", without("templates/res5/Restaurant5.xml")},
      {"an empty restaurant", "res5", emptied},
  };
}

TEST_F(Download, ABundleThatWouldNotLoadIsRefusedAndNeverStopsTheGame) {
  const auto real = [](const std::string& bundle) {
    return Zip::Read(Resources::Folder() / "../downloads" / bundle);
  };
  const auto zipped = [&](const std::string& bundle, const BundleFault* fault) {
    Zip::Entries files = real(bundle);
    if (fault && fault->bundle == bundle) fault->change(files);
    return Zipped(files);
  };
  const std::string good =
      Zipped({{"map2", zipped("map2", nullptr)}, {"res5", zipped("res5", nullptr)}});
  const auto clear = [&] {
    for (const char* file : {"map2", "res5", "map2.refused", "res5.refused"}) remove(data / file);
  };

  for (const BundleFault& fault : BundleFaults()) {
    SCOPED_TRACE(fault.name);
    const Zip::Entries hostile{{"map2", zipped("map2", &fault)}, {"res5", zipped("res5", &fault)}};
    clear();
    {
      // Fetched: it fails as a download does, and the first world goes on.
      host.On("map2.zip", {.body = Zipped(hostile)});
      Game game{Returning().Pref("WorldMap", 1), OnHost()};
      ASSERT_TRUE(Reaches(game, id_map1));
      PressNextWorld();
      EXPECT_FALSE(Reaches(game, id_map2));
      EXPECT_FALSE(exists(data / "map2") || exists(data / "res5"));
      EXPECT_FALSE(Archive::Map2().IsCurrent());
      game.TakeProblems();
    }
    {
      // An update of a world in place: refused, and the world opens with what it has.
      const Zip::Entries before{{"map2", RealBundle("map2", "old")},
                                {"res5", RealBundle("res5", "old")}};
      for (const auto& [bundle, bytes] : before) Files::Write(data / bundle, bytes);
      Game game{Returning()
                    .Pref("WorldMap", 1)
                    .Pref("ZN_BundleMap2_300", "old")
                    .Pref("ZN_BundleRes5_300", "old5"),
                OnHost()};
      ASSERT_TRUE(Reaches(game, id_map1));
      PressNextWorld();
      EXPECT_TRUE(Reaches(game, id_map2));
      EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
      for (const auto& [bundle, bytes] : before) EXPECT_EQ(Files::Read(data / bundle), bytes);
      EXPECT_FALSE(game.IsShown("popupError") || game.IsShown("UINoInternetMap"));
      game.TakeProblems();
    }
    // Installed by an earlier version: set aside when it is opened, and fetched again.
    for (const auto& [bundle, bytes] : hostile) Files::Write(data / bundle, bytes);
    host.On("map2.zip", {.body = good});
    const Save installed = Returning()
                               .Pref("WorldMap", 2)
                               .Pref("ZN_BundleMap2_300", "new")
                               .Pref("ZN_BundleRes5_300", "new5");
    Game game{installed, OnHost()};
    const bool isTown = fault.bundle == "map2";
    ASSERT_TRUE(Reaches(game, isTown ? id_map1 : id_map2));
    if (!isTown) GameSetting::CheckLoadBundleRes(5);
    EXPECT_TRUE(exists(data / (fault.bundle + ".refused")));
    EXPECT_FALSE(Archive::Map2().IsCurrent());
    if (isTown) {
      PressNextWorld();
      EXPECT_TRUE(Reaches(game, id_map2));
      EXPECT_FALSE(exists(data / "map2.refused"));
    }
    game.TakeProblems();
  }
}

// A restaurant fetched the first time: a damaged archive is told as the game's own fault, a failed
// transfer as a connection to check, and either way the map offers it again.
TEST_F(Download, AFirstRestaurantThatCameDamagedIsNotBlamedOnTheConnection) {
  const struct {
    const char* name;
    Answer answer;
    bool isDamaged;
  } kCases[] = {
      {"refused", {.body = Zipped({{"res6", Bundle("without its restaurant")}})}, true},
      {"404", {.status = 404}, false},
  };
  for (const auto& [name, answer, isDamaged] : kCases) {
    SCOPED_TRACE(name);
    host.On("res6.zip", answer);
    Game game{InSecondWorldAt(kRestaurant6Level).With([&] { remove(data / "res6"); }), OnHost()};
    OpenCard(game, kRestaurant6Level);
    journeys::Press(game, "btnPlay");
    game.Wait(3);
    EXPECT_EQ(game.IsShown("popupError"), isDamaged);
    EXPECT_EQ(game.IsShown("ConnectError"), !isDamaged);
    game.Tap(isDamaged ? "btnOK" : "btnClose").Wait(1);
    EXPECT_TRUE(game.IsShown("Restaurant6/btnDownload"));
    EXPECT_FALSE(exists(data / "res6"));
    game.TakeProblems();
  }
}

// A phone that loses its signal during the update of a restaurant in place opens the restaurant at
// once, rather than a connection error over the card until the transfer gives up.
TEST_F(Download, ARestaurantInPlaceOpensAtOnceWhenTheLineGoesDownDuringItsUpdate) {
  host.On("res6.zip", {.body = std::string(2000, 'x'), .stallAfter = 1000});
  Game game{InSecondWorldAt(kRestaurant6Level).Pref("ZN_BundleRes6_300", "old6"), OnPatientHost()};
  OpenCard(game, kRestaurant6Level);
  // The driver's own tap would wait for the transfer to end.
  const Vec2 play = game.Get("btnPlay").rect.Centre();
  Input::Press(Input::kMouse, play);
  game.app.Frame();
  Input::Release(Input::kMouse, play);
  ASSERT_TRUE(RunsOnUntil(game, [&] { return game.IsShown("DownloadBundleRestaurant"); }));

  SkeletonIRVExample::Instance()->wentOffline();
  EXPECT_TRUE(RunsOnUntil(game, [&] {
    return !game.IsShown("DownloadBundleRestaurant") && game.IsShown("LevelScreen");
  }));
  EXPECT_FALSE(game.IsShown("ConnectError"));
  EXPECT_EQ(game.Text("btnPlay"), "Play");
  EXPECT_EQ(Prefs::GetString("ZN_BundleRes6_300"), "old6");
  game.TakeProblems();
}

// The second world's archive brings its first restaurant: when an update of it is refused, the
// restaurant's level plays with what is in place, and its own archive is not fetched in its stead.
TEST_F(Download, ARestaurantInPlaceOpensWhenTheWorldThatBringsItIsRefused) {
  const auto real = [](const std::string& bundle) {
    return Zip::Read(Resources::Folder() / "../downloads" / bundle);
  };
  const Zip::Entries before{{"map2", RealBundle("map2", "old")},
                            {"res5", RealBundle("res5", "old")}};
  for (const BundleFault& fault : BundleFaults()) {
    SCOPED_TRACE(fault.name);
    Zip::Entries hostile;
    for (const char* bundle : {"map2", "res5"}) {
      Zip::Entries files = real(bundle);
      if (fault.bundle == bundle) fault.change(files);
      hostile[bundle] = Zipped(files);
    }
    host.On("map2.zip", {.body = Zipped(hostile)});
    host.On("res5.zip", {.body = Zipped({{"res5", hostile["res5"]}})});
    const int fetched = Gets("res5.zip");
    const Save save = InSecondWorldAt(kRestaurant5Level)
                          .Pref("ZN_BundleMap2_300", "old")
                          .Pref("ZN_BundleRes5_300", "old5")
                          .With([&] {
                            for (const auto& [bundle, bytes] : before) {
                              remove(data / bundle);
                              Files::Write(data / bundle, bytes);
                            }
                          });
    Game game{save, OnHost()};
    OpenCard(game, kRestaurant5Level);
    EXPECT_EQ(game.Text("btnPlay"), "Play");
    journeys::Start(game);
    EXPECT_EQ(Gets("res5.zip"), fetched);
    for (const auto& [bundle, bytes] : before) EXPECT_EQ(Files::Read(data / bundle), bytes);
    EXPECT_FALSE(game.IsShown("popupError") || game.IsShown("ConnectError"));
    game.TakeProblems();
  }
}

// A host that serves a map which is refused is asked again later and later, not every few seconds
// for as long as the game runs, and all is forgiven once it serves a good one.
TEST_F(Download, ARefusedMapIsFetchedAgainLaterAndLater) {
  Zip::Entries townless = Zip::Read(Resources::Folder() / "../downloads/map2");
  townless.erase("towns/map2/World2.xml");
  host.On("map2.zip",
          {.body = Zipped({{"map2", Zipped(townless)}, {"res5", RealBundle("res5", "")}})});
  Game game{Returning().Pref("WorldMap", 2), OnHost()};

  constexpr float kStep = 0.5f;
  std::vector<float> tries;
  for (float now = 0; now < 80; now += kStep) {
    game.Wait(kStep);
    if (Gets("map2.zip") > std::ssize(tries)) tries.push_back(now);
  }
  ASSERT_GE(tries.size(), 3u);
  EXPECT_LE(tries.size(), 5u);
  for (size_t i = 2; i < tries.size() && !HasFailure(); ++i) {
    const float gap = tries[i] - tries[i - 1], before = tries[i - 1] - tries[i - 2];
    EXPECT_GE(gap, 4) << "try " << i;
    EXPECT_GE(gap, 1.5f * before) << "try " << i;
  }
  EXPECT_FALSE(exists(data / "map2"));

  host.On("map2.zip", {.body = Zipped(Map())});
  game.Tap("btnGiveUp");
  ASSERT_TRUE(Reaches(game, id_map1));
  PressNextWorld();
  EXPECT_TRUE(Reaches(game, id_map2));
  EXPECT_EQ(Installation::RetryDelay(Archive::Map2()), 0);
}

// The host announced an update of a world that the player has, whole, and served it without its
// town: the game kept the old files but held the player at the download screen. The world opens
// as it is, and the update is fetched again once the back-off allows, while the player stays.
TEST_F(Download, AWorldInPlaceOpensWhenItsUpdateIsRefusedAndTheUpdateComesLater) {
  ServeVersions(R"({"bundlemap2": "newer", "bundleres5": "newer5"})");
  Zip::Entries townless = Zip::Read(Resources::Folder() / "../downloads/map2");
  townless.erase("towns/map2/World2.xml");
  host.On("map2.zip",
          {.body = Zipped({{"map2", Zipped(townless)}, {"res5", RealBundle("res5", "newer")}})});
  const std::string map = RealBundle("map2", "new"), restaurant = RealBundle("res5", "new");
  const Save installed = Returning()
                             .Pref("WorldMap", 2)
                             .Pref("ZN_BundleMap2_300", "new")
                             .Pref("ZN_BundleRes5_300", "new5")
                             .With([&] {
                               Files::Write(data / "map2", map);
                               Files::Write(data / "res5", restaurant);
                             });
  Game game{installed, OnHost()};
  ASSERT_TRUE(game.WaitFor([] { return Installation::RetryDelay(Archive::Map2()) > 0; }, 10));
  const float refused = Time::RealNow();
  ASSERT_TRUE(Reaches(game, id_map2));
  const float sinceTheRefusal = Time::RealNow() - refused;
  EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
  EXPECT_EQ(Gets("map2.zip"), 1);
  EXPECT_EQ(Files::Read(data / "map2"), map);
  EXPECT_EQ(Prefs::GetString("ZN_BundleMap2_300"), "new");
  EXPECT_FALSE(game.IsShown("UINoInternetHandle") || game.IsShown("UINoInternetMap"));

  // The player stays in the world: the host is left alone until the back-off is over, and then
  // the update comes in quietly, for the world's next opening.
  game.Wait(RetryDelayAfter(1) - sinceTheRefusal - 1);
  EXPECT_EQ(Gets("map2.zip"), 1);
  const std::string update = RealBundle("map2", "newer");
  host.On("map2.zip", {.body = Zipped({{"map2", update}, {"res5", RealBundle("res5", "newer")}})});
  EXPECT_TRUE(game.WaitFor([] { return Archive::Map2().IsCurrent(); }, 3));
  EXPECT_EQ(Gets("map2.zip"), 2);
  EXPECT_EQ(Scenes::ActiveIndex(), id_map2);
  EXPECT_EQ(Files::Read(data / "map2"), update);
  EXPECT_EQ(Prefs::GetString("ZN_BundleRes5_300"), "newer5");
  EXPECT_TRUE(GameSetting::IsMap2BundleOpen());
  EXPECT_FALSE(game.IsShown("DownloadBundleMap") || game.IsShown("LoadingController"));
  game.TakeProblems();
}

// However long the game runs, a host that keeps refusing what it serves is asked a few times an
// hour, for the world and for a restaurant alike, and never twice at once.
TEST_F(Download, ARefusedUpdateIsFetchedAFewTimesAnHourWhileTheGameRuns) {
  ServeVersions(R"({"bundlemap2": "newer", "bundleres5": "new5", "bundleres6": "newer6"})");
  host.On("map2.zip", {.body = Zipped({{"map2", Bundle("townless")}})});
  host.On("res6.zip", {.body = Zipped({{"res6", Bundle("without its restaurant")}})});
  Game game{InSecondWorldAt(kRestaurant6Level)
                .Pref("ZN_BundleMap2_300", "new")
                .Pref("ZN_BundleRes6_300", "new6"),
            OnHost()};
  PlayThroughTheUpdate(game, kRestaurant6Level);
  LoadingNew::Instance->LoadingData(id_map2);
  ASSERT_TRUE(Reaches(game, id_map2));

  constexpr float kStep = 1, kMinutes = 20;
  const char* const kFiles[] = {"map2.zip", "res6.zip"};
  std::map<std::string, std::vector<float>> tries;  // Those before the wait at its start.
  std::map<std::string, size_t> before;
  for (const char* file : kFiles) tries[file].assign(before[file] = Gets(file), 0);
  for (float now = 0; now < kMinutes * 60; now += kStep) {
    game.Wait(kStep);
    for (const char* file : kFiles) {
      if (Gets(file) > std::ssize(tries[file])) tries[file].push_back(now);
    }
  }
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    const std::vector<float>& times = tries[file];
    EXPECT_EQ(Gets(file), std::ssize(times)) << "two in one second";
    // 5, 10, 20 ... seconds apart, and then every five minutes: about ten in twenty minutes.
    EXPECT_GE(times.size(), 8u);
    EXPECT_LE(times.size(), 11u);
    for (size_t i = before[file] + 1; i < times.size(); ++i)
      EXPECT_GE(times[i] - times[i - 1], 4) << i;
  }
  EXPECT_EQ(Prefs::GetString("ZN_BundleRes6_300"), "new6");
  EXPECT_EQ(Zip::Read(data / "res6").at("mark.txt"), "new");
  game.TakeProblems();
}

// Checking a bundle loads all that it holds, and the level's restaurant comes from one: nothing is
// fetched unasked while a level is played, and what arrives meanwhile is put in place once the
// player is back on the map.
TEST_F(Download, AnUpdateThatArrivesDuringALevelWaitsForTheMap) {
  const std::string before = RealBundle("res6", "old"), update = RealBundle("res6", "new");
  host.On("res6.zip", {.body = Zipped({{"res6", Bundle("without its restaurant")}})});
  Game game{InSecondWorldAt(kRestaurant6Level).Pref("ZN_BundleRes6_300", "old6").With([&] {
              remove(data / "res6");
              Files::Write(data / "res6", before);
            }),
            OnHost()};
  PlayThroughTheUpdate(game, kRestaurant6Level);
  game.Wait(RetryDelayAfter(1) + 2);
  EXPECT_EQ(Gets("res6.zip"), 1);

  // A transfer that the map began just before the level.
  host.On("res6.zip", {.body = Zipped({{"res6", update}})});
  Installation::Start(Archive::Restaurant(6));
  game.Wait(3);
  EXPECT_EQ(Gets("res6.zip"), 2);
  EXPECT_EQ(Files::Read(data / "res6"), before);
  EXPECT_EQ(Prefs::GetString("ZN_BundleRes6_300"), "old6");
  EXPECT_TRUE(GameManage::Instance);

  LoadingNew::Instance->LoadingData(id_map2);
  ASSERT_TRUE(Reaches(game, id_map2));
  EXPECT_TRUE(game.WaitFor([] { return Archive::Restaurant(6).IsCurrent(); }, 3));
  EXPECT_EQ(Files::Read(data / "res6"), update);
  EXPECT_EQ(Gets("res6.zip"), 2);
  game.TakeProblems();
}

TEST(DownloadRetry, TheDelayDoublesToACapWithoutOverflowing) {
  const struct {
    int failures;
    float seconds;
  } kCases[] = {{0, 0}, {1, 5}, {2, 10}, {3, 20}, {6, 160}, {7, 300}, {8, 300}, {1'000'000, 300}};
  for (const auto& [failures, seconds] : kCases) {
    EXPECT_EQ(RetryDelayAfter(failures), seconds) << failures << " failures";
  }
}

TEST_F(Download, ATricklingHostNeverHoldsThePlayerAtTheStart) {
  // A failure offers the way back at once, and a transfer that merely takes long, after a while.
  host.On("map2.zip",
          {.body = Zipped(Map()), .stallAfter = 40, .trickle = std::chrono::milliseconds{500}});
  for (const bool isPatient : {false, true}) {
    Game game{Returning().Pref("WorldMap", 2), isPatient ? OnPatientHost() : OnHost()};
    ASSERT_TRUE(RunsOnUntil(game, [&] { return game.IsShown("btnGiveUp"); })) << isPatient;
    // The driver's own tap would wait for the transfer to end.
    const Vec2 button = game.Get("btnGiveUp").rect.Centre();
    Input::Press(Input::kMouse, button);
    game.app.Frame();
    Input::Release(Input::kMouse, button);
    game.app.Frame();
    EXPECT_TRUE(Reaches(game, id_map1));
    EXPECT_FALSE(Archive::Map2().IsCurrent());
  }
}

TEST_F(Download, TheCounterShowsMegabytesAndNoUnknownTotal) {
  const Game game = Game::Sandbox();
  EXPECT_EQ(MapDownloadScreen::ProgressText(7'864'320, 31'457'280).Text(),
            "Downloading... 7.5/30MB");
  EXPECT_EQ(MapDownloadScreen::ProgressText(1'000'000, std::nullopt).Text(),
            "Downloading... 0.95MB");
}

TEST_F(Download, ARemoteSpriteKeepsItsPictureOnAnError) {
  Game game = Game::Sandbox();
  Node& node = InstantiateText(fmt::format(
      R"(<Image component="RemoteSprite" sprite="ui/coin" url="{}"/>)", host.Url("/a.png")));
  game.Wait(0.1f);
  EXPECT_EQ(node.Require<Image>().GetSprite()->name, "ui/coin");

  host.On("a.png", {.body = EncodePng({16, 16})});
  node.Require<RemoteSprite>().StartDownloadAgain();
  game.Wait(0.1f);
  EXPECT_NE(node.Require<Image>().GetSprite()->name, "ui/coin");
}

TEST_F(Download, ARemoteImageRefusesATinyPictureAndCachesAGoodOne) {
  Game game = Game::Sandbox();
  Node& node = InstantiateText(R"(<Image component="RemoteImage" sprite="ui/coin"/>)");
  const auto showsItsOwn = [&](Answer answer) {
    host.On("a.png", std::move(answer));
    node.Require<RemoteImage>().LoadImageFromURL(host.Url("/a.png"));
    game.Wait(0.1f);
    return node.Require<Image>().GetSprite()->name == "ui/coin";
  };
  EXPECT_TRUE(showsItsOwn({.body = EncodePng({10, 10})}));
  EXPECT_FALSE(showsItsOwn({.body = EncodePng({16, 16})}));
  EXPECT_FALSE(showsItsOwn({.status = 404}));
}

using LevelCover = HostTest;

TEST_F(LevelCover, ASecondRequestIsIgnoredAndTheNextSceneIsUncovered) {
  Game game{Returning()};
  ASSERT_TRUE(Reaches(game, id_map1));
  LoadingNew::Instance->LoadingData(GameConstan::id_MainScene);
  game.Wait(0.2f);
  LoadingNew::Instance->LoadingData(id_map2);
  game.Wait(2.5f);
  EXPECT_EQ(Scenes::ActiveIndex(), GameConstan::id_MainScene);
  EXPECT_FALSE(game.IsShown("LoadingOut"));
}

}  // namespace

}  // namespace game
