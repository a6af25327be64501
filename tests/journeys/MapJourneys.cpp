/*
 * Walks the maps as a player does, by taps, drags and waits, and checks both what is on the screen
 * and what the save holds. A test usually prepares a save, starts a game on it, waits for the
 * map's scene and then goes through gates, downloads, level cards or popups. The save data, the
 * gates and the active scene are global, so they are read directly beside the running game. Where
 * progress must outlast a restart, two games run one after the other on the same data folder, and
 * the first is destroyed before the second starts.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/startup/download/Archive.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Traveller.h"

namespace game {
namespace {

DataManager& Data() { return DataManager::GetInstance(); }

/// Level `gate` is unlocked and every earlier key won, but the gate is still shut.
Save AtGate(int gate) {
  return Save{}.AtLevel(gate - 1).With([gate] {
    // For gate 11 the save stands at level 10, and this brings that level to the stage that gives
    // its key. The stages and the count of keys are stored apart, so the next line must add the
    // key as well.
    Data().SetLevelStage(1, gate - 1, ConnectDB::GetKeyLevel(gate - 1, 1));
    Data().AddWorldmapKeys(1, 1);
    // Gate 91 stands for the end of the first world's road. There is no level 91, so the unlocked
    // level stops at 90.
    Data().GetDataWorld(1).UnlockState = std::min(gate, 90);
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_COLLECT_KEY);
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_REPLAY);
    GameSetting::SetTutorial("TUTORIAL_FIRST_CARD");
  });
}

void Arrive(Game& game, int scene) {
  // A fatal assertion leaves only this helper, so after a failure here the calling test still runs
  // on.
  ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == scene; }, 30));
  game.Wait(2);
}

/// Arrives on a map, and stays there: no level's screen opens by itself.
void Visit(Game& game, int world) {
  ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
  // The map's instance belongs to its scene, so this has to follow the scene's arrival. It also
  // has to precede the wait, during which a level's screen could open.
  ManageLevel::Instance->isAutoShowLevel = false;
  game.Wait(2);
}

/// From the level's screen to the map.
void PlayAndWin(Game& game) {
  game.Until("btnPlay").Wait(1).Tap("btnPlay");
  Arrive(game, tools::kLevelScene);
  ASSERT_TRUE(tools::Cook(game).won);
  game.Until("btnTaptpContinue", 20).Wait(4).Tap("btnTaptpContinue");
  // The way back is awaited as scene 1, so this helper serves levels of the first world only.
  Arrive(game, 1);
}

TEST(MapJourney, TheFirstWinBringsItsStarAndKeyToTheMap) {
  Game game = Game::Level({1, 1, 1});
  ASSERT_TRUE(tools::Cook(game).won);
  game.Until("btnTaptpContinue", 20).Wait(4).Tap("btnTaptpContinue").Until("MapScroll");
  // Read almost at once, while the key still sits on its level and the counter has not yet taken
  // it in. A longer wait would miss this state.
  EXPECT_EQ(game.Wait(0.1f).Text("txtKey"), "0/90");
  EXPECT_TRUE(game.IsShown("Level1/face/keyMark"));

  game.Until("PopupTutKey(Clone)");
  EXPECT_EQ(game.Text("txtKey"), "1/90");
  EXPECT_FALSE(game.IsShown("Level1/face/keyMark"));
  EXPECT_TRUE(Gates::IsPlayable(2));
}

// A new player holds a handful of cards already, so the lesson must not call the won one the first.
TEST(MapJourney, TheFirstCardWonIsCountedOnTopOfTheStartingHandfulAndExplainedOnce) {
  // Level 6 is started at the very stage that gives its card, so a single win is enough.
  Game game = Game::Level({1, 6, ConnectDB::GetCardLevel(6, 1)});
  const int held = Data().GetDataCurrency().TotalCard;
  ASSERT_TRUE(tools::Cook(game).won);
  game.Until("btnTaptpContinue", 20).Wait(4).Tap("btnTaptpContinue");
  game.Until("PopupTutCard(Clone)").Wait(1);
  EXPECT_EQ(Data().GetDataCurrency().TotalCard, held + 1);
  EXPECT_EQ(game.Text("txtCard"), std::to_string(held + 1));
  EXPECT_EQ(game.Text("PopupTutCard(Clone)/FitWidth/panel/ribbon"), "One More Card!");

  game.Tap("PopupTutCard(Clone)/btnOK").Wait(1);
  EXPECT_FALSE(game.IsShown("PopupTutCard(Clone)"));
  EXPECT_TRUE(GameSetting::HasTutorial("TUTORIAL_FIRST_CARD"));
}

TEST(MapJourney, AMissingKeyHoldsTheGateUntilItIsWon) {
  Game game{AtGate(11).With([] {
    // Puts level 8 one stage short of its key. The key is then taken off the count too, so that
    // the stages and the count agree.
    Data().GetDataWorld(1).dataLevelStage.SetInt("8", ConnectDB::GetKeyLevel(8, 1) - 1);
    Data().AddWorldmapKeys(1, -1);
  })};
  Arrive(game, 1);
  EXPECT_FALSE(Gates::IsPlayable(11));
  game.Tap("Gate11").Wait(1);
  EXPECT_THAT(game.Text("txtWhere"), testing::HasSubstr("Level 8"));
  game.Tap("btnFindKey");
  PlayAndWin(game);

  game.Until("UnlockLevel", 20).Wait(1);
  // Read after the level is won, so the difference below is the gate's own five gems.
  const int gems = GameConstan::GetGem();
  game.Tap("btnUnlock").Until("NewRestaurant").Wait(1).Tap("btnOK").Wait(1);
  EXPECT_EQ(Data().GetDataRes(2).UnlockRes.Get(), "ok");
  EXPECT_TRUE(Prefs::HasKey("Unlock111"));
  // With gate 11 open, the next one to ask for keys is at level 21.
  EXPECT_EQ(GameSetting::GetKeyUnlock(), 21);
  EXPECT_EQ(GameConstan::GetGem(), gems + 5);
  EXPECT_TRUE(Gates::IsPlayable(11));
  // The day's tasks for a restaurant opened and for anything opened.
  EXPECT_EQ(GameSetting::GetScoreDailyTask(31), 1);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(32), 1);
}

// The store holds what the server or an editor left in it: a gate that no map has must be read as
// one that it has, and open as that one.
TEST(MapJourney, ADamagedGateInTheSaveOpensAsTheFirstGate) {
  // Two values below the gates and one far above them: the low ones are read as the first gate,
  // the high one as the last.
  for (const int damaged : {-7, 0, 5000}) {
    SCOPED_TRACE(damaged);
    Game game{AtGate(11).With([damaged] {
      Data().GetDataWorld(1).SetInt("level_key_lock", damaged);
      Data().GetDataWorld(1).dataLevelStage.SetInt("50", 9);
    })};
    Visit(game, 1);
    // The stored stage of 9 is read back as 3.
    EXPECT_EQ(Data().GetLevelStage(1, 50), 3);
    if (damaged > 90) {
      // Read as the last level's gate, which the keys open only at the world's end.
      EXPECT_EQ(GameSetting::GetKeyUnlock(), 90);
      continue;
    }
    // As the map knocks at the gate by itself once the keys are there.
    LevelEntry::KnockAtGate();
    game.Wait(1).Tap("btnUnlock").Until("NewRestaurant").Wait(1).Tap("btnOK");
    EXPECT_EQ(GameSetting::GetKeyUnlock(), 21);
    EXPECT_TRUE(Gates::IsPlayable(11));
  }
}

TEST(MapJourney, QuittingDuringAnOpeningLosesNothingAndPaysOnce) {
  // Declared before both games, so the folder outlives them and the second finds what the first
  // one left.
  const Files::TemporaryFolder folder;
  const Game::Options options{.launch = {.dataFolder = folder.Path()}};
  int gems = 0;
  {
    Game game{AtGate(31), options};
    Visit(game, 1);
    game.Tap("Gate31").Wait(1);
    gems = GameConstan::GetGem();
    // The game ends right after this tap, before the new restaurant's popup has been confirmed.
    game.Tap("btnUnlock");
  }
  // No save is prepared this time: the state comes from the folder.
  Game game{{}, options};
  Visit(game, 1);
  // The gate was already opened before the quit, so there is nothing left to open and no second
  // reward to collect.
  EXPECT_FALSE(Gates::CanOpen());
  EXPECT_TRUE(Gates::IsRestaurantOpen(3));
  EXPECT_TRUE(Gates::IsPlayable(31));
  // Exactly one payment of eight gems, counted from before the tap: neither lost with the quit nor
  // paid again at the restart.
  EXPECT_EQ(GameConstan::GetGem(), gems + 8);
}

TEST(MapJourney, ALandmarkGivesAMysteryGiftAndTheLastGateEndsTheGates) {
  Game game{AtGate(81)};
  Visit(game, 1);
  game.Tap("Level81").Wait(1).Tap("btnUnlock").Until("NewLandmark").Wait(1).Tap("btnOK");
  game.Until("MysteryGift").Wait(1).Tap("btnBox").Until("btnClaim").Tap("btnClaim").Wait(1);
  // The map is free again only once the gift has been claimed.
  EXPECT_FALSE(ManageLevel::Instance->IsBusy());
  EXPECT_EQ(GameSetting::GetScoreDailyTask(31), 0) << "a landmark is no restaurant";
  EXPECT_EQ(GameSetting::GetScoreDailyTask(32), 1);

  Data().GetDataWorld(1).UnlockState = 90;
  // Even with 89 keys and every level unlocked there is no further gate, so level 90 is playable
  // and opening reports false.
  Data().SetWorldMapKeys(1, 89);
  EXPECT_TRUE(Gates::IsPlayable(90));
  EXPECT_FALSE(Gates::Open());
}

TEST(MapJourney, TheSecondWorldIsEarnedDownloadedVisitedAndKeptOffline) {
  const Files::TemporaryFolder folder;
  Game::Options options{.launch = {.dataFolder = folder.Path()}};
  int gems = 0;
  {
    Game game{AtGate(91).With([] { GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_NEW_COIN); }),
              options};
    Visit(game, 1);
    // The ship lies beyond the right edge, so the map is dragged to the left before it can be
    // tapped.
    game.Drag({1000, 130}, {400, 130}).Wait(2).Tap("btnNextWorld").Wait(1).Tap("btnGo");
    EXPECT_TRUE(game.IsShown("DownloadBundleMap"));
    Visit(game, 2);
    game.Until("NewRestaurant").Wait(1).Tap("btnOK");
    EXPECT_TRUE(Gates::IsRestaurantOpen(5));
    // Taken after the fifth restaurant's opening, so the equal sum in the second game shows that
    // the opening was not paid twice.
    gems = GameConstan::GetGem();

    // The second world comes last, because the restaurant downloaded next is on its map.
    for (const int world : {1, 2}) {
      game.Wait(1).Tap("btnWorlds").Wait(1).Tap(fmt::format("World{}/btnEnter", world));
      Visit(game, world);
    }
    ManageLevel::Instance->Scrollmap1(32);
    game.Tap("btnDownload").WaitFor([] { return Archive::Restaurant(6).IsCurrent(); }, 10);
    EXPECT_TRUE(Archive::Restaurant(6).IsCurrent());
    // Only the level card's Play brings the card back after the download.
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("LevelScreen"));
  }
  // Without a connection nothing can be fetched, so the second world's map has to come from what
  // the first game stored in the folder.
  options.offline = true;
  Game game{{}, options};
  Visit(game, 2);
  EXPECT_TRUE(game.IsShown("Restaurant5"));
  EXPECT_EQ(GameConstan::GetGem(), gems);
}

TEST(MapJourney, WithoutHeartsALevelOffersThemAndALockedRestaurantTellsOfItsKeys) {
  Game game{Save{}.AtLevel(9).With([] { GameConstan::SetHeart(0); })};
  Visit(game, 1);
  // The map rests with the next restaurant clear of the side menu, its name and all.
  game.Wait(2).Tap("Restaurant2").Wait(1);
  EXPECT_THAT(game.Text("UIRestaurantInfo/txtKeys"), testing::HasSubstr("2"));
  game.Tap("btnOK").Wait(1).Tap("Level9").Wait(1);
  EXPECT_TRUE(game.IsShown("PopupHeart"));
  EXPECT_FALSE(game.IsShown("LevelScreen"));
}

TEST(MapJourney, LosingTheLastHeartLeadsToItsPopupUntilOneComesBack) {
  Game game{Save{}.AtLevel(9).With([] { GameConstan::SetHeart(1); })};
  Visit(game, 1);
  game.Tap("Level9").Wait(1).Tap("btnPlay");
  Arrive(game, tools::kLevelScene);
  // Nobody cooks, so the level is lost by itself, which can take long.
  game.WaitFor([&] { return tools::IsLevelOver(); }, 300);
  if (!game.Wait(5).IsShown("GameLose")) game.Tap("btnClose");  // An offer to go on.
  game.Until("GameLose").Wait(2).Tap("btnPlay").Until("WarningReply").Wait(1);
  game.Tap("btnNoLost");
  Arrive(game, 1);
  game.Tap("Level9").Until("PopupHeart").Wait(1).Tap("btnClose");

  // Moves the clock on by the time that one heart takes to come back, so the same tap now opens
  // the level's screen.
  WallClock::Advance(GameConstan::timeCoutHeart);
  game.Wait(2).Tap("Level9").Until("LevelScreen");
}

TEST(MapJourney, TheUpgradeScreenGoesBackToWhereItWasOpened) {
  Game game{Save{}.AtLevel(9)};
  Visit(game, 1);
  game.Tap("Level9").Wait(1).Tap("btnUpgrade").Until("PopupUpgrade").Wait(1);
  game.Tap("btnClose").Wait(1);
  EXPECT_TRUE(game.IsShown("LevelScreen"));

  // Back to the start of the road, where the first restaurant stands. Opened from there, the
  // upgrades must close onto the bare map and not onto a level's screen.
  ManageLevel::Instance->Scrollmap1(0);
  game.Tap("btnClose").Wait(1).Tap("Restaurant1").Until("PopupUpgrade").Wait(1);
  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("LevelScreen"));
  EXPECT_TRUE(game.Get("btnMenu").IsTappable());
}

TEST(MapJourney, TheChoosersDownloadStaysOpenUntilItsCardOffersTheWorld) {
  // The second world is already earned but its map is not yet on the device, so its card has a
  // button that first downloads and then enters.
  Game game{AtGate(91).With([] { Data().GetDataWorld(1).RewardWorld = 1; })};
  Visit(game, 1);
  EXPECT_TRUE(game.Get("btnNextWorld").IsTappable());
  game.Tap("btnWorlds").Wait(1);
  EXPECT_EQ(game.Text("World2/btnEnter/face/label"), "Download");
  game.Tap("World2/btnEnter").Wait(10);
  EXPECT_TRUE(Archive::Map2().IsCurrent());
  // The download alone must not carry the player off: the first map stays until Enter is tapped.
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_EQ(game.Text("World2/btnEnter/face/label"), "Enter");
  game.Tap("World2/btnEnter");
  Arrive(game, 2);
}

// The second world's card tells what is left to do: the keys while some are missing, and with
// every key the ship at the road's end, from which the world is entered.
TEST(MapJourney, TheLockedWorldsCardSaysWhatIsLeftToDo) {
  const struct {
    int keys;
    const char* says;
  } kCases[] = {
      {89, "Find every key in Mellowbrook to set sail."},
      {90, "Every key is found! Your ship waits at the end of the road."},
  };
  for (const auto& [keys, says] : kCases) {
    SCOPED_TRACE(keys);
    // Runs after the gate's own preparation and replaces its count of keys, so the two cases
    // differ in the keys alone.
    Game game{AtGate(91).With([keys] { Data().SetWorldMapKeys(1, keys); })};
    Visit(game, 1);
    game.Tap("btnWorlds").Wait(1);
    EXPECT_EQ(game.Text("World2/txtLocked"), says);
    EXPECT_EQ(game.Text("World2/txtKeys"), "0/120");
    // Having every key is not enough for a button here: the world is first entered by the ship.
    EXPECT_FALSE(game.IsShown("World2/btnEnter"));
  }
}

TEST(MapJourney, TheHandAtTheWorldChooserGoesWhenTheMapSaysATapNeedsTheInternet) {
  Game game{AtGate(91).With([] { Data().GetDataWorld(1).RewardWorld = 1; }), {.offline = true}};
  Visit(game, 1);
  EXPECT_TRUE(game.IsShown("UINaviagteButtonHandle/hand"));
  game.Tap("AdsButton").Until("UINoInternetHandle");
  EXPECT_FALSE(game.IsShown("UINaviagteButtonHandle/hand"));
}

TEST(MapJourney, TheShipAnswersATapOnTheFootOfItsLabel) {
  Game game{AtGate(91)};
  Visit(game, 1);
  ManageLevel::Instance->ScrollTo(*game.Get("btnNextWorld").node, 0);
  // The label moves with the map, so its place is read only after the scrolling.
  const Rect label = game.Wait(1).Get("btnNextWorld/face/Image/Label").rect;
  // Screen y grows downwards, so this point is two pixels above the label's lower edge, still
  // inside it.
  game.Tap(Vec2{label.Centre().x, label.max.y - 2}).Wait(1);
  EXPECT_TRUE(game.IsShown("UnlockNewWorld"));
}

TEST(MapJourney, PlayOnARestaurantNotYetDownloadedSaysDownloadAndFetchesIt) {
  const int first = Gates::FirstLevelOf(6);
  // The save stands at the sixth restaurant's first level, whose download has not been made.
  Game game{Save{}.With([=] { tools::PrepareMapFor({2, first}); })};
  Visit(game, 2);
  ManageLevel::Instance->Scrollmap1(first - 1);
  game.Wait(1).Tap(fmt::format("Level{}", first)).Until("LevelScreen").Wait(1);
  EXPECT_EQ(game.Text("btnPlay/face/label"), "Download");
  game.Tap("btnPlay").WaitFor([] { return Archive::Restaurant(6).IsCurrent(); }, 10);
  EXPECT_TRUE(Archive::Restaurant(6).IsCurrent());
  EXPECT_EQ(Scenes::ActiveIndex(), 2);
  // The card comes back by itself, now offering to play.
  game.Until("LevelScreen").Wait(1);
  EXPECT_EQ(game.Text("btnPlay/face/label"), "Play");
  game.Tap("btnPlay");
  Arrive(game, tools::kLevelScene);
}

TEST(MapJourney, ARestaurantIsOpenedDownloadedAndPlayed) {
  Game game{Save{}.With([] { tools::PrepareMapFor({2, 30}); })};
  tools::Traveller traveller{game};
  // Starts at level 30 and ends once level 31 has a stage won, so the bot must open the restaurant
  // between them and download it on the way.
  traveller.PlayUntil([] { return Data().GetLevelStage(2, 31) > 0; });
  EXPECT_TRUE(Archive::Restaurant(6).IsCurrent());
}

TEST(MapJourney, AFlingCoastsOnTheWheelScrollsAndOnlyNearbyLevelsAreActive) {
  Game game{Save{}.AtLevel(3)};
  Visit(game, 1);
  const ScrollView& scroll = game.Wait(2).Get("MapScroll").node->Require<ScrollView>();
  game.Drag({1000, 130}, {400, 130});
  // Taken as the finger lifts: whatever the offset gains after this comes from the coasting, since
  // nothing touches the map.
  const float released = scroll.Offset().x;
  game.Wait(1);
  EXPECT_GT(scroll.Offset().x, released + 100);
  // The first map has 90 levels, so at most a third of them may be active at once.
  EXPECT_LE(Scenes::FindAll<DragSelectLevel>().size(), 30u);

  // Lets the coasting die out, so that the change measured next is the wheel's alone.
  game.Wait(3);
  const float rested = scroll.Offset().x;
  Input::Wheel({640, 360}, 3);
  game.Wait(1);
  // A positive turn of the wheel scrolls back towards the start, so the offset falls.
  EXPECT_LT(scroll.Offset().x, rested - 200);
}

}  // namespace
}  // namespace game
