#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/decoration/ChooseDecorate.h"
#include "game/decoration/DecorateController.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/startup/HostTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

DataManager& Data() { return DataManager::GetInstance(); }

constexpr int kSeasideScene = 3, kLakeScene = 5;

class ChooseDecorateTest : public HostTest {
 protected:
  ChooseDecorateTest() { ServeVersions(R"({"bundleresort2": "new2"})"); }

  /// Has been to the second world, so the resort button offers both resorts, and knows them.
  Save Travelled() const {
    return Save{}.AtLevel(12).With([] {
      Data().GetDataWorld(2).FIRSTPLAYMAP2 = WallClock::UtcNow().AddMinutes(-30).ToString();
      for (const char* lesson :
           {PlayerPrefKey::TUTORIAL_DECORATE_MAP, PlayerPrefKey::TUTORIAL_DECORATE_BUILD,
            PlayerPrefKey::TUTORIAL_DECORATE}) {
        GameSetting::SetTutorial(lesson);
      }
    });
  }

  /// The lake of an earlier version, which a failed download must leave as it is.
  Save WithOldLake() const {
    return Travelled().Pref("ZN_BundleDecorate20", "old").With([this] {
      Files::Write(Files::DataFolder() / "decorate2", RealBundle("decorate2", "old"));
    });
  }

  /// Opens the chooser once the map's arrival cover has gone.
  static void OpenChooser(Game& game) {
    ASSERT_TRUE(Reaches(game, GameConstan::id_map1));
    game.Wait(2);
    UIController::InitChooseDecorate();
    game.Wait(1);
  }

  /// Taps the map's resort button once what greets a returning player (an offer, the next level)
  /// is put away.
  static void OpenResorts(Game& game) {
    game.Wait(2);
    for (int popup = 0; popup < 3 && game.IsShown("btnClose"); ++popup)
      game.Tap("btnClose").Wait(2);
    game.Tap("btnResort").Wait(1);
  }

  static Ref<ChooseDecorateItem> Lake() {
    for (const auto& item : Scenes::FindAll<ChooseDecorateItem>()) {
      if (item->IDDecorate == 2) return item;
    }
    return nullptr;
  }

  std::string Good() const { return Zipped({{"decorate2", RealBundle("decorate2", "new")}}); }

  /// Lakes that open whole but would show nothing: the lake stayed black behind them.
  std::map<std::string, std::string> EmptyLakes() const {
    Zip::Entries withoutAtlases = Zip::Read(Resources::Folder() / "../downloads/decorate2");
    std::erase_if(withoutAtlases,
                  [](const auto& file) { return file.first.ends_with("atlas.xml"); });
    return {{"an empty bundle", Zipped({})},
            {"no art", Bundle("new")},
            {"no atlases", Zipped(withoutAtlases)}};
  }

  /// The sprite of a tile of the lake's background, which it lacked when it opened black.
  static std::string LakeTile(const Game& game) {
    const auto tile = game.Find("background/Image");
    return tile ? tile->Inspect().sprite : "";
  }

  /// What an archive that got out would have left beside the data folder, or anywhere else.
  const fs::path outside = scratch / "outside";
};

// What a hostile host serves as an update of the lake writes nothing and changes nothing: the lake
// in place opens as it was, and the archive that brought it stays beside it.
TEST_F(ChooseDecorateTest, AHostileArchiveWritesNothingOutsideAndLeavesTheLakeAsItWas) {
  std::string symlink = Zipped({{"decorate2", outside.string()}});
  // The unpacked file's mode, in its central directory record, turned into a link's.
  symlink.replace(symlink.rfind("PK\1\2") + 40, 2, "\xff\xa1");
  const std::string good = Good();
  const std::map<std::string, Answer> hostile{
      {"absolute", {.body = Zipped({{"decorate2", Bundle("new")}, {outside.string(), "x"}})}},
      {"climbs out", {.body = Zipped({{"decorate2", Bundle("new")}, {"../outside", "x"}})}},
      {"a link", {.body = symlink}},
      {"truncated", {.body = good.substr(0, good.size() - 30)}},
      {"cut off", {.body = good, .cutAfter = 40}},
      {"a torn bundle", {.body = Zipped({{"decorate2", "torn"}})}},
  };
  // The build's own lake stands for the one in place, which the player then visits.
  const std::string before = *Files::Read(Resources::Folder() / "../downloads/decorate2");
  const std::string archived = Zipped({{"decorate2", before}});
  for (const auto& [name, answer] : hostile) {
    SCOPED_TRACE(name);
    host.On("decorate2.zip", answer);
    const int fetched = Gets("decorate2.zip");
    Game game{Travelled().Pref("ZN_BundleDecorate20", "old").With([&] {
                Files::Write(Files::DataFolder() / "decorate2", before);
                Files::Write(Files::DataFolder() / "decorate2.zip", archived);
              }),
              OnHost()};
    OpenChooser(game);
    game.Tap("Area2/btnDownload");
    EXPECT_TRUE(Reaches(game, kLakeScene));
    EXPECT_EQ(Gets("decorate2.zip"), fetched + 1);
    EXPECT_FALSE(exists(outside) || exists(data.Path().parent_path() / "outside"));
    EXPECT_EQ(Files::Read(data / "decorate2"), before);
    EXPECT_EQ(Files::Read(data / "decorate2.zip"), archived);
    EXPECT_FALSE(exists(data / "decorate2.zip.partial"));
    EXPECT_EQ(Prefs::GetString("ZN_BundleDecorate20"), "old");
    EXPECT_FALSE(game.IsShown("UINoInternetHandle"));
    game.TakeProblems();
  }
}

// The lake fetched the first time: a damaged archive is told as the game's own fault, a failed
// transfer as a connection to check, and either way the card offers it again.
TEST_F(ChooseDecorateTest, AFirstLakeThatCameDamagedIsNotBlamedOnTheConnection) {
  const struct {
    const char* name;
    Answer answer;
    bool isDamaged;
  } kCases[] = {
      {"refused", {.body = Zipped({{"decorate2", "torn"}})}, true},
      {"404", {.status = 404}, false},
  };
  for (const auto& [name, answer, isDamaged] : kCases) {
    SCOPED_TRACE(name);
    host.On("decorate2.zip", answer);
    Game game{Travelled(), OnHost()};
    OpenChooser(game);
    game.Tap("Area2/btnDownload").Wait(3);
    EXPECT_EQ(game.IsShown("popupError"), isDamaged);
    EXPECT_EQ(game.IsShown("UINoInternetHandle"), !isDamaged);
    EXPECT_EQ(game.Text("Area2/btnDownload"), "Retry");
    EXPECT_FALSE(Lake()->IsReady());
    game.TakeProblems();
  }
}

// An update that brings an empty lake is refused as it is unpacked, and the lake in place opens
// with its pictures, now and after a restart.
TEST_F(ChooseDecorateTest, AnEmptyLakeIsRefusedAndTheOneInPlaceOpensAsItWas) {
  const std::string before = RealBundle("decorate2", "old");
  for (const auto& [name, lake] : EmptyLakes()) {
    SCOPED_TRACE(name);
    host.On("decorate2.zip", {.body = Zipped({{"decorate2", lake}})});
    const Save save = Travelled().Pref("ZN_BundleDecorate20", "old").With([&] {
      Files::Write(Files::DataFolder() / "decorate2", before);
    });
    for (const bool restarted : {false, true}) {
      SCOPED_TRACE(restarted ? "after a restart" : "at once");
      Game game{restarted ? Save{} : save, OnHost()};
      OpenChooser(game);
      game.Tap("Area2/btnDownload");
      ASSERT_TRUE(Reaches(game, kLakeScene));
      game.Until("DecorateController").Wait(2);
      EXPECT_EQ(Files::Read(data / "decorate2"), before);
      EXPECT_EQ(Prefs::GetString("ZN_BundleDecorate20"), "old");
      EXPECT_THAT(LakeTile(game), testing::StartsWith("decorate2/0/bg-"));
      game.TakeProblems();
    }
  }
}

// An empty lake that an earlier version installed is set aside when the player goes to it: she
// stays on the map, told of the fault, and the card offers the lake again, also after a restart.
TEST_F(ChooseDecorateTest, AnEmptyLakeInPlaceIsSetAsideAndOfferedAgain) {
  for (const auto& [name, lake] : EmptyLakes()) {
    SCOPED_TRACE(name);
    fs::remove(data / "decorate2.refused");
    const Save save = Travelled().Pref("ZN_BundleDecorate20", "new2").With([&] {
      Files::Write(Files::DataFolder() / "decorate2", lake);
    });
    {
      Game game{save, OnHost()};
      OpenChooser(game);
      game.Tap("Area2/btnGo").Wait(2);
      EXPECT_EQ(Scenes::ActiveIndex(), GameConstan::id_map1);
      EXPECT_TRUE(game.IsShown("popupError"));
      EXPECT_FALSE(exists(data / "decorate2"));
      game.TakeProblems();
    }
    Game again{Save{}, OnHost()};
    OpenChooser(again);
    EXPECT_TRUE(again.IsShown("Area2/btnDownload"));
    EXPECT_FALSE(again.IsShown("Area2/btnGo"));
    again.TakeProblems();
  }
}

TEST_F(ChooseDecorateTest, TheVersionIsKeptOnlyOnceTheLakeIsUnpackedWhole) {
  host.On("decorate2.zip", {.body = Good()});
  Game game{Travelled(), OnHost()};
  OpenChooser(game);
  EXPECT_FALSE(game.IsShown("Area2/btnGo"));
  EXPECT_FALSE(Lake()->IsReady());

  game.Tap("Area2/btnDownload");
  EXPECT_TRUE(game.IsShown("blockClick"));
  EXPECT_TRUE(game.WaitFor([] { return Prefs::HasKey("ZN_BundleDecorate20"); }, 5));
  EXPECT_EQ(Prefs::GetString("ZN_BundleDecorate20"), "new2");
  EXPECT_EQ(Files::Read(data / "decorate2"), RealBundle("decorate2", "new"));
  EXPECT_EQ(Files::Read(data / "decorate2.zip"), Good());
  EXPECT_TRUE(Lake()->IsReady());
  EXPECT_EQ(Gets("decorate2.zip"), 1);
}

TEST_F(ChooseDecorateTest, ANewLakeOverTheOpenOneRefreshesTheChooserAndLetsThePlayerChoose) {
  host.On("decorate2.zip", {.body = Good()});
  Game game{WithOldLake(), OnHost()};
  OpenChooser(game);
  GameSetting::LoadBundleDecorate(2);
  ASSERT_TRUE(GameSetting::IsResortBundleOpen());

  game.Tap("Area2/btnDownload").Wait(3);
  EXPECT_EQ(Scenes::ActiveIndex(), GameConstan::id_map1);
  EXPECT_TRUE(Lake()->IsReady());
  EXPECT_TRUE(GameSetting::IsResortBundleOpen());
  EXPECT_FALSE(game.IsShown("blockClick"));
  EXPECT_TRUE(game.Find("Area2/btnGo")->IsTappable());
}

TEST_F(ChooseDecorateTest, TheLakeIsOfferedAgainUnlessBothTheFileAndItsVersionAreThere) {
  const struct {
    const char* name;
    bool file;
    const char* version;
    bool ready;
  } cases[] = {
      {"current", true, "new2", true},
      {"outdated", true, "old", false},
      {"file gone", false, "new2", false},
  };
  for (const auto& [name, file, version, ready] : cases) {
    SCOPED_TRACE(name);
    const fs::path lake = data / "decorate2";
    if (file) Files::Write(lake, Bundle("new"));
    if (!file) fs::remove(lake);
    Game game{Travelled().Pref("ZN_BundleDecorate20", version), OnHost()};
    OpenChooser(game);
    EXPECT_EQ(game.IsShown("Area2/btnGo"), ready);
    EXPECT_EQ(game.IsShown("Area2/btnDownload"), !ready);
    EXPECT_TRUE(game.IsShown("Area1/btnGo"));
  }
}

TEST_F(ChooseDecorateTest, TheLakeIsFetchedByTapsOpensAndIsThereWhenThePlayerComesBack) {
  const fs::path built = Resources::Folder() / "../downloads/decorate2";
  // The object routine waits for more than nine folders of pictures before it dresses anything.
  EXPECT_GE(engine::Bundle::Open(built)->Atlases().size(), 10u);
  host.On("decorate2.zip", {.body = Zipped({{"decorate2", *Files::Read(built)}})});
  Game game{Travelled(), OnHost()};
  ASSERT_TRUE(Reaches(game, GameConstan::id_map1));
  OpenResorts(game);
  game.Tap("Area2/btnDownload");
  ASSERT_TRUE(Reaches(game, kLakeScene));
  game.Until("DecorateController").Wait(2);
  EXPECT_TRUE(DecorateController::Instance->loadBGDecorate2);
  EXPECT_EQ(DecorateController::Instance->IDDecorate, 2);

  game.Tap("btnBackMap");
  ASSERT_TRUE(Reaches(game, GameConstan::id_map1));
  OpenResorts(game);
  EXPECT_TRUE(Lake()->IsReady());
  game.Tap("Area2/btnGo");
  ASSERT_TRUE(Reaches(game, kLakeScene));
  EXPECT_EQ(Gets("decorate2.zip"), 1);

  // The seaside is a card of the same chooser.
  game.Until("DecorateController").Wait(2).Tap("btnBackMap");
  ASSERT_TRUE(Reaches(game, GameConstan::id_map1));
  OpenResorts(game);
  game.Tap("Area1/btnGo");
  EXPECT_TRUE(Reaches(game, kSeasideScene));
}

}  // namespace
}  // namespace game
