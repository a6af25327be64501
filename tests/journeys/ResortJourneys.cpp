// A player's resorts, from a new save: built with the cards that the levels pay, by taps.

#include <ranges>

#include "engine/scene/Camera.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/itemDecorate.h"
#include "game/map/ManageLevel.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Decorator.h"
#include "tools/drive/bot/Pupil.h"
#include "tools/drive/bot/Traveller.h"

namespace game {
namespace {

// Four hours in seconds, 14400. Each call of PlayAndBuild starts its own deadline from it, so the
// seaside and the lake get the full time each.
constexpr float kWholeJourney = 4 * 60 * 60;
constexpr int kLakeObjectsBuilt = 6;

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

// The store is JSON whose entries are themselves JSON written as text, so a list is parsed twice.
// An empty text gives an empty list and is not parsed.
template <class Entry>
std::vector<Entry> Saved(std::string_view key) {
  const Json store = Json::Parse(Prefs::GetString("decorate_s"));
  const std::string text = store[key].AsString();
  return text.empty() ? std::vector<Entry>{} : FromJson<std::vector<Entry>>(Json::Parse(text));
}

/// Each object gets a look of its own, so that a mix-up shows.
int LookOf(int object) { return object % 3 + 1; }

// The instance is tested first, since the next call goes through it.
bool IsMapFree(Game& game) {
  return ManageLevel::Instance && !ManageLevel::Instance->IsBusy() && !tools::IsBeingTaught() &&
         tools::IsResortButtonFree(game);
}

/// Plays levels, and builds in the area whenever the cards allow, until `isDone`.
void PlayAndBuild(Game& game, tools::Decorator& decorator, int area,
                  const std::function<bool()>& isDone, std::vector<int>& levelsAtBuilds) {
  tools::Traveller traveller{game};
  traveller.wantsCards = [area] { return tools::WantsCards(area); };
  const Time::Deadline limit{kWholeJourney, true};
  while (!isDone()) {
    // A failed assert leaves only this function, so the test has to ask HasFatalFailure after each
    // call.
    ASSERT_FALSE(limit.HasPassed()) << "stuck at level " << GameData::OnGetLevel() << " with "
                                    << Currency().TotalCard << " cards";
    traveller.PlayUntil([&] { return isDone() || (tools::CanBuild(area) && IsMapFree(game)); });
    // Play may have stopped because the goal was reached, and then there is nothing left to visit
    // for.
    if (isDone()) return;
    const int built = decorator.Visit(area);
    // One entry per object built, so a visit that builds three adds the same level three times and
    // the last entry is the level of the latest build.
    levelsAtBuilds.insert(levelsAtBuilds.end(), built, GameData::OnGetLevel());
  }
}

// Ids count from 1 and the list from 0. The area has to be open, since the picture is read from
// its live objects.
std::string Picture(int id) {
  return DecorateController::Instance->lstClone.at(id - 1)->spriterenderer->GetSprite()->name;
}

TEST(ResortJourney, FromANewSaveTheLevelsCardsFinishTheSeasideAndBeginTheLake) {
  Game game;
  tools::Decorator decorator{game};
  decorator.lookOf = LookOf;
  std::vector<int> levelsAtBuilds;
  PlayAndBuild(
      game, decorator, 1, [] { return tools::IsResortComplete(1); }, levelsAtBuilds);
  // Without this, a failed journey would go on to read the last entry of a list that may be empty.
  if (HasFatalFailure()) return;
  // Most of the first world is before the seaside is finished.
  EXPECT_GT(levelsAtBuilds.back(), 30);

  const auto objects = Saved<DataDecorate>("DecorateData");
  const auto missions = Saved<ProcessMission>("MissionDecorateProcess");
  ASSERT_EQ(missions.size(), 12u);
  EXPECT_TRUE(DecorationProgress::IsAreaComplete(missions));
  ASSERT_EQ(objects.size(), 12u);
  EXPECT_GE(objects[0].option, 1) << "the resort's lesson builds the first";
  // The first object is skipped because its look need not be the one LookOf gives.
  for (const DataDecorate& object : objects | std::views::drop(1)) {
    EXPECT_EQ(object.option, LookOf(object.decorate_id)) << "object " << object.decorate_id;
  }
  const auto big = Saved<ProcessMissionBig>("Processmsb");
  EXPECT_EQ(big.size(), 4u);
  for (const ProcessMissionBig& mission : big) EXPECT_TRUE(mission.Rewarded);
  EXPECT_EQ(decorator.congratulations, 1);

  // Other looks for built objects: a video each while the videos last, then gems.
  decorator.Open(1);
  std::map<int, int> chosen;
  const int videos = GameSetting::_AdsDecoMission.at(1).NumAds;
  // The bound is included, so there is one change more than there are videos: with 3 videos,
  // objects 2, 3 and 4 are free and object 5 costs gems.
  for (int object = 2; object <= 2 + videos; ++object) {
    const int gems = Currency().Gems;
    // The next look in the cycle of 1 to 3, which always differs from the built one: object 2 was
    // built with look 3 and gets 3 % 3 + 1 = 1.
    const int look = LookOf(object) % 3 + 1;
    const std::string price = decorator.ChangeLook(object, look);
    chosen[object] = look;
    if (object < 2 + videos) {
      EXPECT_EQ(price, "Free") << "object " << object;
      EXPECT_EQ(Currency().Gems, gems);
    } else {
      const int cost = GameSetting::_MissionDecorateData.at(object).Gem;
      EXPECT_EQ(price, std::to_string(cost));
      EXPECT_EQ(Currency().Gems, gems - cost);
    }
  }
  // The change paid in gems leaves the count of videos as it was.
  EXPECT_EQ(Prefs::GetInt("ADS_SELECTOPTION_DECO"), videos);

  // Left and opened again, the seaside shows what the save holds.
  decorator.Leave();
  decorator.Open(1);
  const auto reopened = Saved<DataDecorate>("DecorateData");
  for (const DataDecorate& object : reopened) {
    const int id = object.decorate_id;
    // A changed object keeps its new look, the first keeps what was saved before the changes, and
    // the others keep the look they were built with.
    EXPECT_EQ(object.option, chosen.contains(id) ? chosen[id]
                             : id == 1           ? objects[0].option
                                                 : LookOf(id));
    EXPECT_EQ(Picture(id), AreaOf(1).Picture(id, object.option));
  }
  decorator.Leave();

  // On into the second world: the lake is fetched from the content host, and half of its first
  // phase built.
  PlayAndBuild(
      game, decorator, 2, [] { return tools::BuiltCount(2) >= kLakeObjectsBuilt; }, levelsAtBuilds);
  if (HasFatalFailure()) return;
  EXPECT_EQ(decorator.downloads, 1);
  decorator.Open(2);
  const auto lake = Saved<DataDecorate>("Decorate2Data");
  ASSERT_EQ(lake.size(), 35u);
  // Opening the lake afresh makes the pictures below come from the save and not from the building
  // just done.
  decorator.Leave();
  decorator.Open(2);
  EXPECT_EQ(DecorateController::Instance->IDDecorate, 2);
  int built = 0;
  for (const DataDecorate& object : lake) {
    const int id = object.decorate_id;
    const bool isBuilt = Saved<ProcessMission>("MissionDecorate2Process").at(id - 1).Builted;
    built += isBuilt;
    // An object not yet built is saved with option 0, and its picture is compared as well.
    EXPECT_EQ(object.option, isBuilt ? LookOf(id) : 0) << "object " << id;
    EXPECT_EQ(Picture(id), AreaOf(2).Picture(id, object.option));
  }
  // A visit can build several objects, so the count may pass the goal. Below 35, some are still
  // unbuilt, so the loop has met both cases.
  EXPECT_GE(built, kLakeObjectsBuilt);
  EXPECT_LT(built, 35);
}

}  // namespace
}  // namespace game
