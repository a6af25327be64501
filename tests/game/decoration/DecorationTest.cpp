/*
 * Tests how the resort's objects are built, restyled, paid for and saved. The first tests call the
 * DecorationProgress rules on plain lists and check that the content tables agree with one
 * another. The scene tests then prepare a save with Seaside, enter the resort through InResort,
 * and work the picker by taps and long presses. They compare three places that must agree: the
 * picture on the object, the currency in DataManager, and the lists written to the preferences.
 * Object and mission ids start at 1 while the lists start at 0, so entry id - 1 belongs to object
 * id.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationPopups.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

constexpr int kSeaside = 3;
constexpr int kSeasideObjects = 12;

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

/// What the save holds under a key of the decoration store, as the preference has it.
template <class Entry>
std::vector<Entry> Saved(std::string_view key) {
  // The store is JSON whose fields are strings that hold JSON again, so it is parsed twice. A
  // field with empty text gives an empty list, which is how the tests see that a list was not
  // written.
  const Json store = Json::Parse(Prefs::GetString("decorate_s"));
  const std::string text = store[key].AsString();
  return text.empty() ? std::vector<Entry>{} : FromJson<std::vector<Entry>>(Json::Parse(text));
}

template <class Entry>
std::string Text(const std::vector<Entry>& list) {
  // The counterpart of the inner parse in Saved: it gives a list the text form that a field of the
  // store holds.
  return ToJson(list).Dump();
}

/// A seaside player with `cards` and `gems`, and these lists in the save, if not empty.
Save Seaside(int cards, int gems, const std::vector<DataDecorate>& objects = {},
             const std::vector<ProcessMission>& missions = {},
             const std::vector<ProcessMissionBig>& big = {}) {
  // The arguments are captured by copy, so the lambda can run after Seaside has returned, when the
  // default empty lists no longer exist.
  return Regular(12).With([=] {
    ConnectDB::LoadDataGame();
    for (const char* lesson :
         {PlayerPrefKey::TUTORIAL_DECORATE_MAP, PlayerPrefKey::TUTORIAL_DECORATE_BUILD,
          PlayerPrefKey::TUTORIAL_DECORATE}) {
      // With the three decoration lessons marked as done, a tutorial does not get in the way of
      // the taps.
      GameSetting::SetTutorial(lesson);
    }
    Currency().TotalCard = cards;
    Currency().Gems = gems;
    auto& store = DataManager::GetInstance().GetDataDecorate();
    // An empty list leaves its field untouched, so the resort has to start from the content's own
    // entries, as it does for a new player.
    if (!objects.empty()) store.DecorateData = Text(objects);
    if (!missions.empty()) store.MissionDecorateProcess = Text(missions);
    if (!big.empty()) store.Processmsb = Text(big);
  });
}

/// A player who has come from the map into the seaside resort, as its button takes them.
class InResort : public OnMap {
 public:
  explicit InResort(const Save& save) : OnMap{save} {
    EventDispatcher::Dispatch(EventName::ClickBtnResort, ResortChoice{.flag = true, .area = 1});
    Until("DecorateController").Wait(2);
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. A test goes on after this one fails.
    EXPECT_EQ(Scenes::ActiveIndex(), kSeaside);
  }
};

// Ids count from 1. An id outside the list makes at() throw instead of reading beyond the end.
Ref<itemDecorate> Object(int id) { return DecorateController::Instance->lstClone.at(id - 1); }

Vec2 OnScreen(int id) {
  // Worked out afresh at each call from the sprite's present bounds and the camera, so the press
  // lands on the object wherever the view stands.
  return Camera::WorldToScreen(Object(id)->spriterenderer->GetNode().WorldRect().Centre());
}

std::string Picture(int id) { return Object(id)->spriterenderer->GetSprite()->name; }

/// As the missions list's build button does.
void OpenPicker(InResort& game, int id) {
  // The mission is chosen before the popup opens, and the wait afterwards gives the popup time to
  // arrive before a test taps its buttons.
  SelectOptionController::IDMission = id;
  UIController::InitSelectOptionController.Open<SelectOptionController>()->LoadAtlast(1, id);
  game.Wait(1.2f);
}

std::vector<ProcessMission> Built(int count, int look) {
  std::vector<ProcessMission> missions;
  for (int id = 1; id <= count; ++id) {
    // Phase 1 suits every entry here, even where the content has another phase, because fitting a
    // saved list takes ids and phases from the content.
    missions.push_back({.ID = id, .Builted = true, .Phase = 1});
    DecorationProgress::Own(missions.back(), look);
  }
  return missions;
}

// The companion of Built: this list says which look each object wears, the other which objects are
// built and which looks are owned. Tests pass both with the same count and look to get a save that
// agrees with itself.
std::vector<DataDecorate> Shown(int count, int look) {
  std::vector<DataDecorate> objects;
  for (int id = 1; id <= count; ++id) objects.push_back({id, look, true});
  return objects;
}

// The rules.

TEST(DecorationProgress, ASavedListTakesWhatItLacksFromTheContentAndDropsWhatItHasBeyond) {
  const std::vector<DataDecorate> content{{1, 0, true}, {2, 0, true}, {3, 2, false}};
  struct Case {
    std::vector<DataDecorate> saved;
    std::vector<int> options;
  };
  // One saved entry keeps its look 3 and the rest come from the content, giving 3, 0, 2. Of five
  // saved entries the first three count and the other two are dropped, giving 3, 1, 1. The
  // content's third look is 2, so a tail filled with zeros would be noticed.
  const Case cases[] = {
      {{}, {0, 0, 2}},
      {{{1, 3, true}}, {3, 0, 2}},
      {{{1, 3, true}, {2, 1, true}, {3, 1, true}, {4, 1, true}, {5, 1, true}}, {3, 1, 1}},
  };
  for (const Case& each : cases) {
    const auto fitted = DecorationProgress::FitToContent(each.saved, content);
    std::vector<int> options;
    for (const DataDecorate& entry : fitted) options.push_back(entry.option);
    EXPECT_EQ(options, each.options) << each.saved.size() << " saved";
  }
}

TEST(DecorationProgress, MissionIdsAndPhasesComeFromTheContentAndTheFlagsFromTheSave) {
  const std::vector<ProcessMission> starting{{.ID = 1, .Phase = 1}, {.ID = 2, .Phase = 2}};
  // Entries are matched by position and not by id: the saved one has id 7 and phase 9, yet its
  // flags land on the first mission, which keeps id 1 and phase 1.
  const auto fitted = DecorationProgress::FitToContent(
      {{.ID = 7, .Builted = true, .Phase = 9, .BuyOtion2 = true}}, starting);
  ASSERT_EQ(fitted.size(), 2);
  EXPECT_EQ(
      Text(fitted),
      R"([{"ID":1,"Builted":true,"Phase":1,"BuyOtion1":false,"BuyOtion2":true,"BuyOtion3":false},)"
      R"({"ID":2,"Builted":false,"Phase":2,"BuyOtion1":false,"BuyOtion2":false,"BuyOtion3":false}])");
}

TEST(DecorationProgress, ABuildCountsForTheFirstUnclaimedBigMissionOrSpillsPastAFullOne) {
  struct Case {
    std::vector<int> needs;
    std::vector<ProcessMissionBig> before;
    int index;
    std::vector<int> after;
  };
  // In the first case mission one is full at 3 of 3 but unclaimed, so the build spills over and
  // mission two goes from 0 to 1. In the second it has 1 of 3 and takes the build itself. In the
  // third it is claimed, so mission two goes from 4 to 5. The index returned is that of the
  // mission the build fell to, or -1 when there is none.
  const Case cases[] = {
      {{3, 5}, {{1, 3, false}, {2, 0, false}}, 1, {3, 1}},
      {{3, 5}, {{1, 1, false}, {2, 0, false}}, 0, {2, 0}},
      {{3, 5}, {{1, 3, true}, {2, 4, false}}, 1, {3, 5}},
      {{3, 5}, {{1, 3, true}, {2, 5, false}}, 1, {3, 5}},  // The last one full counts no further.
      {{3, 5}, {{1, 3, true}, {2, 5, true}}, -1, {3, 5}},  // All claimed: nothing changes.
      {{3, 5}, {}, -1, {}},
  };
  for (const Case& each : cases) {
    // Rows are keyed from 0, as in the big mission tables, although the progress entries carry ids
    // from 1.
    std::map<int, MissionBigData> rows;
    for (size_t k = 0; k < each.needs.size(); ++k)
      rows[static_cast<int>(k)].CountNeed = each.needs[k];
    // CountBuild changes the list in place, so it works on a copy of the constant case.
    auto progress = each.before;
    EXPECT_EQ(DecorationProgress::CountBuild(progress, rows), each.index);
    std::vector<int> counts;
    for (const ProcessMissionBig& entry : progress) counts.push_back(entry.process);
    EXPECT_EQ(counts, each.after);
  }
}

TEST(DecorationContent, EachAreaHasAMissionAndAStartingEntryPerObjectAndPaysOutItsBuilds) {
  for (const auto& [missions, starting, big, startingBig, objects] :
       {std::tuple{"Mission", "ProcessMission", "MissionBig", "ProcessMissionBig", 12},
        std::tuple{"Mission2", "ProcessMission2", "MissionBig2", "ProcessMissionBig2", 35}}) {
    const auto rows = ConnectDB::ReadTable<ConnectDB::RowsById<MisionData>>(missions).value();
    const auto progress = ConnectDB::ReadTable<std::vector<ProcessMission>>(starting).value();
    const auto bigRows = ConnectDB::ReadTable<ConnectDB::RowsById<MissionBigData>>(big).value();
    const auto bigProgress =
        ConnectDB::ReadTable<std::vector<ProcessMissionBig>>(startingBig).value();
    ASSERT_EQ(rows.size(), objects) << missions;
    ASSERT_EQ(progress.size(), objects) << starting;
    ASSERT_EQ(bigProgress.size(), bigRows.size()) << startingBig;
    int counted = 0;
    for (int k = 0; k < static_cast<int>(bigRows.size()); ++k) {
      // Big mission rows must be numbered from 0 without a gap, since CountBuild is given them by
      // position; the ordinary missions below are numbered from 1.
      ASSERT_TRUE(bigRows.contains(k)) << big;
      EXPECT_GE(bigRows.at(k).CountNeed, 1);
      counted += bigRows.at(k).CountNeed;
    }
    // If the big missions needed more builds than the area has objects, the last could not be
    // filled by building each object once.
    EXPECT_LE(counted, objects) << big;
    for (int id = 1; id <= objects; ++id) {
      ASSERT_TRUE(rows.contains(id)) << missions << " " << id;
      // Progress is looked up by position, so entry id - 1 must carry that very id, and its phase
      // must match the mission's row.
      EXPECT_EQ(progress[id - 1].ID, id);
      EXPECT_EQ(progress[id - 1].Phase, rows.at(id).Phase);
    }
  }
  EXPECT_LE(ConnectDB::ReadTable<ConnectDB::RowsById<MisionData>>("Mission")->at(1).Card, 6)
      << "the tutorial builds the first with the cards that a new player has";
}

// The scene.

TEST(Resort, AFreshSaveShowsEveryPlotAndStoresOnlyTheObjects) {
  InResort game(Seaside(6, 0));
  // Entering writes the objects straight away. The two mission lists stay unwritten until a build
  // changes them, so they read as empty here.
  EXPECT_EQ(Saved<DataDecorate>("DecorateData").size(), kSeasideObjects);
  EXPECT_TRUE(Saved<ProcessMission>("MissionDecorateProcess").empty());
  EXPECT_TRUE(Saved<ProcessMissionBig>("Processmsb").empty());
  for (int id = 1; id <= kSeasideObjects; ++id) {
    // Look 0 is the picture of the unbuilt plot; looks 1 to 3 are the choices in the picker.
    EXPECT_EQ(Picture(id), fmt::format("decorate/area1/{}_Decorate_0", id));
  }
  EXPECT_EQ(Scenes::Find("Music")->Require<AudioSource>().clip->Name(), "seaside");
}

TEST(Resort, ASaveFromASmallerContentOpensWithTheNewObjectsUnbuilt) {
  auto objects = Shown(8, 2);
  // One object differs from its neighbours, so the check on its picture shows that looks are
  // restored object by object.
  objects[1].option = 3;
  InResort game(Seaside(20, 0, objects, Built(8, 2), {{1, 2, false}, {2, 0, false}}));
  // Eight saved missions are filled up to twelve and two big missions to four, before anything is
  // built.
  EXPECT_EQ(MissionController::processMissions.size(), kSeasideObjects);
  EXPECT_EQ(DecorateController::Instance->lstProcessMSB.size(), 4);
  EXPECT_EQ(Saved<DataDecorate>("DecorateData").size(), kSeasideObjects);
  EXPECT_EQ(Picture(2), "decorate/area1/2_Decorate_3");
  EXPECT_EQ(Picture(12), "decorate/area1/12_Decorate_0");

  OpenPicker(game, 12);
  game.Tap("btnOption1").Tap("btnChoose").Wait(1.5f);
  const auto missions = Saved<ProcessMission>("MissionDecorateProcess");
  ASSERT_EQ(missions.size(), kSeasideObjects);
  EXPECT_TRUE(missions[11].Builted && missions[11].BuyOtion1);
  // The saved count of 2 went up by one, so fitting the list to the content kept the progress
  // already made.
  EXPECT_EQ(Saved<ProcessMissionBig>("Processmsb")[0].process, 3);
  EXPECT_EQ(Picture(12), "decorate/area1/12_Decorate_1");
}

TEST(Resort, ALongerSavedListIsReadUpToTheObjectsThatThereAre) {
  // Fifteen entries are saved for twelve objects; the last three must neither add missions nor
  // break the lookup of the twelfth picture.
  InResort game(Seaside(0, 0, Shown(15, 1), Built(15, 1)));
  EXPECT_EQ(MissionController::processMissions.size(), kSeasideObjects);
  EXPECT_EQ(Picture(12), "decorate/area1/12_Decorate_1");
}

TEST(Resort, BuildingWithCardsThenEachLookFreeForAVideoAndForGems) {
  InResort game(Seaside(6, 100));
  const int price = GameSetting::_MissionDecorateData.at(1).Gem;

  OpenPicker(game, 1);
  EXPECT_EQ(Picture(1), "decorate/area1/1_Decorate_2") << "the picker tries look 2 first";
  game.Tap("btnOption3").Tap("btnChoose").Wait(1.5f);
  // The first build is paid in cards, whichever look is chosen, and that look is owned from then
  // on.
  EXPECT_EQ(Currency().TotalCard, 6 - GameSetting::_MissionDecorateData.at(1).Card);
  EXPECT_EQ(Saved<DataDecorate>("DecorateData")[0].option, 3);
  EXPECT_TRUE(Saved<ProcessMission>("MissionDecorateProcess")[0].BuyOtion3);
  EXPECT_EQ(Saved<ProcessMissionBig>("Processmsb")[0].process, 1);

  // A long press opens the picker for a built object; the first new look costs a video.
  game.Hold(OnScreen(1), 0.8f).Until("btnOption1").Wait(1);
  game.Tap("btnOption1");
  EXPECT_EQ(game.Text("txtnumGem"), "Free");
  // The clip gets 5.5 seconds to play out and another second for the reward to be granted and
  // saved.
  game.Tap("btnChoose").Until("AdClip").Wait(5.5f).Wait(1);
  EXPECT_TRUE(Saved<ProcessMission>("MissionDecorateProcess")[0].BuyOtion1);
  EXPECT_EQ(Prefs::GetInt("ADS_SELECTOPTION_DECO"), 1);
  EXPECT_EQ(Currency().Gems, 100);

  // Once the day's videos for looks are used, the next look is paid for in gems.
  Prefs::Set("ADS_SELECTOPTION_DECO", 2);
  // Look 3 came with the build and look 1 with the video, so look 2 is the one still to be bought.
  game.Hold(OnScreen(1), 0.8f).Until("btnOption2").Wait(1);
  game.Tap("btnOption2");
  EXPECT_EQ(game.Text("txtnumGem"), std::to_string(price));
  game.Tap("btnChoose").Wait(1.5f);
  EXPECT_EQ(Currency().Gems, 100 - price);
  EXPECT_EQ(Saved<DataDecorate>("DecorateData")[0].option, 2);

  // A look owned once is free to go back to.
  game.Hold(OnScreen(1), 0.8f).Until("btnOption3").Wait(1);
  game.Tap("btnOption3").Tap("btnChoose").Wait(1.5f);
  // Still one price below 100: going back to look 3 took nothing more.
  EXPECT_EQ(Currency().Gems, 100 - price);
  EXPECT_EQ(Picture(1), "decorate/area1/1_Decorate_3");
  EXPECT_EQ(Saved<DataDecorate>("DecorateData")[0].option, 3);
}

TEST(Resort, AShortTapOrAnUnconfirmedLookChangesNothing) {
  InResort game(Seaside(0, 100, Shown(1, 1), Built(1, 1)));
  // 0.3 s is too short for a long press, so no picker exists; 0.8 s on the same spot opens it.
  game.Hold(OnScreen(1), 0.3f).Wait(1);
  EXPECT_FALSE(SelectOptionController::Instance);
  game.Hold(OnScreen(1), 0.8f).Until("btnOption3").Wait(1);
  game.Tap("btnOption3");
  EXPECT_EQ(Picture(1), "decorate/area1/1_Decorate_3");
  game.Tap("btnClose").Wait(1.5f);
  // The tapped look was a preview on the object itself, and closing the picker without choosing
  // puts back the look that is saved.
  EXPECT_EQ(Picture(1), "decorate/area1/1_Decorate_1");
  EXPECT_EQ(Currency().Gems, 100);
  EXPECT_FALSE(Object(1)->Selecting) << "its pulse ends with the picker";
  EXPECT_EQ(Object(1)->GetNode().scale, Vec2{1});
}

TEST(Resort, TooFewCardsBuildWithGemsWithoutCountingTowardsTheBigMissions) {
  InResort game(Seaside(0, 100));
  OpenPicker(game, 1);
  game.Tap("btnChoose").Wait(1.5f);
  // With no cards at all the build falls back on gems. It is saved as built, but the big missions'
  // list stays unwritten, because it is builds paid in cards that count there.
  EXPECT_EQ(Currency().Gems, 100 - GameSetting::_MissionDecorateData.at(1).Gem);
  EXPECT_TRUE(Saved<ProcessMission>("MissionDecorateProcess")[0].Builted);
  EXPECT_TRUE(Saved<ProcessMissionBig>("Processmsb").empty());
}

TEST(Resort, TheLastObjectBuiltWithCardsCompletesTheArea) {
  // Eleven missions are built and the twelfth is not, so a single build completes the area. The
  // ten cards have to cover its cost, or the build would go by gems, of which there are none.
  auto missions = Built(11, 1);
  missions.push_back({.ID = 12, .Phase = 3});
  InResort game(Seaside(10, 0, Shown(12, 1), missions));
  OpenPicker(game, 12);
  game.Tap("btnChoose").Until("CongratDecorate");
  game.Tap("btnOK").Wait(1);
  EXPECT_FALSE(CongratDecorate::Instance);
  // Asked of the live mission list, which the build itself has to have updated.
  EXPECT_TRUE(DecorationProgress::IsAreaComplete(MissionController::processMissions));
}

TEST(Resort, ABuildThatArrivesWithoutAnAnimationIsNotLeftSeeThrough) {
  for (const TypeAnimDeco arrival : {TypeAnimDeco::None, TypeAnimDeco::UpToDownScaleY}) {
    // Each arrival gets its own fresh resort, because object 1 has to be unbuilt for its build to
    // play.
    InResort game(Seaside(6, 0));
    Object(1)->typeAnimDeco = arrival;
    OpenPicker(game, 1);
    game.Tap("btnChoose").Wait(0.1f);
    // Just 0.1 s after the choice, the falling object must still be partly transparent. Without an
    // animation there is no fade to catch, so that case is checked at the end alone, where both
    // must be fully opaque.
    if (arrival == TypeAnimDeco::UpToDownScaleY) {
      EXPECT_LT(Object(1)->spriterenderer->color.a, 1) << "it fades in as it lands";
    }
    game.Wait(1.5f);
    EXPECT_EQ(Object(1)->spriterenderer->color.a, 1);
  }
}

TEST(ResortInfo, SaysTheLevelAtWhichTheResortOpens) {
  Game game = Game::Sandbox();
  UIController::InitPopupDecoInfo();
  game.Wait(1);
  // Looks for the level's digit and not the whole sentence, so the wording around it can change.
  EXPECT_THAT(game.Text("txtTitle"), testing::HasSubstr("5"));
  game.Tap("btnOK").Wait(1);
  EXPECT_FALSE(game.IsShown("txtTitle"));
}

}  // namespace
}  // namespace game
