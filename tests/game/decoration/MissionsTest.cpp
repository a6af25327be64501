/*
 * Plays the seaside resort through its interface, from the mission list to the looks of an object,
 * and checks what is shown, held in memory and written to disk. A test builds a save with Player,
 * whose callback fills the decoration store before the map starts, and hands it to AtTheSeaside,
 * which walks to the resort. From there OpenList comes before DoIt or RowIds, since both read the
 * open MissionController. Expectations then compare the screen with the live currency and with
 * Saved, which reads the stored preferences afresh.
 */
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/CoreSignals.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Tutorials.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationPopups.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/ui/rewards/ReviewRewardMSB.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using testing::ElementsAreArray;

constexpr int kSeaside = 3;

// The live store in memory. Tests write to it while a save is being prepared and use Saved
// afterwards, so that a change which never reached the preferences is noticed.
DataDecorateSync& Store() { return DataManager::GetInstance().GetDataDecorate(); }

/// The seaside's missions, the first `built` of them built.
std::vector<ProcessMission> Built(int built, int length = 12) {
  std::vector<ProcessMission> list;
  for (int id = 1; id <= length; ++id) {
    // Integer division puts four missions in a phase: IDs 1 to 4 give phase 1, 5 to 8 give phase
    // 2, and 9 to 12 give phase 3.
    list.push_back({.ID = id, .Builted = id <= built, .Phase = (id - 1) / 4 + 1});
  }
  return list;
}

/// A seaside player past its tutorial, with `cards` and what `prepare` puts in the store.
Save Player(int cards, const std::function<void(DataDecorateSync&)>& prepare = {}) {
  return Regular(12).With([=] {
    for (const char* lesson :
         {PlayerPrefKey::TUTORIAL_DECORATE_MAP, PlayerPrefKey::TUTORIAL_DECORATE_BUILD,
          PlayerPrefKey::TUTORIAL_DECORATE}) {
      GameSetting::SetTutorial(lesson);
    }
    OnMap::Currency().TotalCard = cards;
    // An empty std::function throws when called, and the default argument is one, so it has to be
    // tested first.
    if (prepare) prepare(Store());
  });
}

// The store keeps its lists as JSON text, so a list has to go through here before it is assigned
// to one of its fields.
template <class Entry>
std::string Text(const std::vector<Entry>& list) {
  return ToJson(list).Dump();
}

/// What the save on disk holds under a key of the decoration store.
template <class Entry>
std::vector<Entry> Saved(std::string_view key) {
  // Two parses are needed: the preference is a JSON object, and the value under the key is a
  // string that itself holds JSON. A list that was never saved comes back empty, so a test that
  // goes on to call at(0) fails with an exception.
  const std::string text = Json::Parse(Prefs::GetString("decorate_s"))[key].AsString();
  return text.empty() ? std::vector<Entry>{} : FromJson<std::vector<Entry>>(Json::Parse(text));
}

/// A player who has tapped the map's resort button and has the seaside before them.
class AtTheSeaside : public OnMap {
 public:
  explicit AtTheSeaside(const Save& save) : OnMap{save} {
    Tap("btnResort");
    Until("DecorateController").Wait(2);
    EXPECT_EQ(Scenes::ActiveIndex(), kSeaside);
  }

  AtTheSeaside& OpenList() {
    Tap("btnMission").Wait(1);
    return *this;
  }
  // Parts of the resort are found by their place in the world, not by name. The screen point is
  // worked out at the moment of the tap, so it holds for wherever the camera is then.
  AtTheSeaside& TapPart(const Node& node) {
    Tap(Camera::WorldToScreen(node.WorldRect().Centre()));
    return *this;
  }
  // The row is a position in the list, counted from 0, and not a mission ID. The list must be
  // open, and a row that it lacks throws.
  AtTheSeaside& DoIt(int row) {
    return TapPart(MissionController::Instance->lstItemmissionClone.at(row)->btnDoit->GetNode());
  }
  static std::vector<int> RowIds() {
    std::vector<int> ids;
    for (const auto& row : MissionController::Instance->lstItemmissionClone) ids.push_back(row->ID);
    return ids;
  }
};

TEST(DecorationMissions, ADoItShowsTheCardGoneButOnlyAConfirmedLookPaysIt) {
  AtTheSeaside game{Player(6)};
  game.OpenList().DoIt(0).Wait(0.3f);
  // The first mission costs five cards, so the bar goes from 6 to 1 here, before any look has been
  // confirmed.
  EXPECT_EQ(game.Text("txtCard"), "1");
  game.Wait(2);
  // An assertion rather than an expectation, because the next step dereferences the instance.
  ASSERT_TRUE(SelectOptionController::Instance);
  EXPECT_FALSE(MissionController::Instance);

  // Closed without a choice: nothing was paid, and the bar says so again.
  game.TapPart(*SelectOptionController::Instance->btnClose).Wait(1);
  EXPECT_EQ(game.Text("txtCard"), "6");
  EXPECT_EQ(OnMap::Currency().TotalCard, 6);

  // Nothing was built the first time, so row 0 is still the same mission at the same price.
  game.OpenList().DoIt(0).Wait(2);
  game.TapPart(*SelectOptionController::Instance->btnChoose).Wait(2);
  EXPECT_EQ(OnMap::Currency().TotalCard, 1);
  EXPECT_EQ(game.Text("txtCard"), "1");
  EXPECT_TRUE(Saved<ProcessMission>("MissionDecorateProcess").at(0).Builted);
  // The build also counts towards the first big mission, which goes from 0 to 1.
  EXPECT_EQ(Saved<ProcessMissionBig>("Processmsb").at(0).process, 1);
}

TEST(DecorationMissions, TooFewCardsOfferTheLevelsOnceAndSpendNothing) {
  // One card short of the five that the first mission costs.
  AtTheSeaside game{Player(4)};
  game.OpenList().DoIt(0).Wait(1);
  EXPECT_FALSE(MissionController::Instance);
  ASSERT_TRUE(MoreTicket::Instance);
  game.Tap("btnPlay");
  // Loading the level map takes a varying time, so this polls for up to ten seconds instead of
  // waiting for a fixed one.
  EXPECT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == GameConstan::id_map1; }, 10));
  EXPECT_EQ(OnMap::Currency().TotalCard, 4);
}

TEST(DecorationMissions, TheListShowsTheThreeLowestOpenMissionsOfTheCurrentPhase) {
  // Rows are the mission IDs expected from top to bottom. With Built(3), missions 1 to 3 are done
  // and phase 1 ends at 4, so 4 stands alone although 5 is open too. The video offer goes with
  // that last mission, and three watched videos remove it. Built(2, 2) saves just two entries, yet
  // 3 and 4 are listed.
  const struct {
    const char* name;
    std::vector<ProcessMission> saved;
    int videosWatched;
    std::vector<int> rows;
    bool videos;
  } cases[] = {
      {"new", {}, 0, {1, 2, 3}, false},
      {"one built", Built(1), 0, {2, 3, 4}, false},
      {"the phase's last", Built(3), 0, {4}, true},
      {"the phase's last, no videos left", Built(3), 3, {4}, false},
      {"the next phase", Built(4), 0, {5, 6, 7}, false},
      {"saved before objects were added", Built(2, 2), 0, {3, 4}, false},
      {"all built", Built(12), 0, {}, false},
  };
  for (const auto& [name, saved, videosWatched, rows, videos] : cases) {
    SCOPED_TRACE(name);
    AtTheSeaside game{Player(6, [&](DataDecorateSync& store) {
      // The new player's case leaves the field untouched, which is not the same as saving an empty
      // list.
      if (!saved.empty()) store.MissionDecorateProcess = Text(saved);
      store.NumAdsDecoMissionWatched = videosWatched;
    })};
    game.OpenList();
    EXPECT_THAT(AtTheSeaside::RowIds(), ElementsAreArray(rows));
    EXPECT_EQ(game.IsShown("itemWatchAds"), videos);
    // The completed text takes the place of the rows, so it is expected exactly when there are
    // none.
    EXPECT_EQ(game.IsShown("txtRestaurantCompleted"), rows.empty());
  }
}

TEST(DecorationMissions, TheBigMissionShowsItsShareAndPaysOnlyWhenFull) {
  // The list is copied into the callback, so the save does not depend on this argument staying
  // alive.
  const auto withBig = [](std::vector<ProcessMissionBig> big) {
    return Player(6, [=](DataDecorateSync& store) { store.Processmsb = Text(big); });
  };
  // The share is cut, not rounded: two of three is 66.67 and shows as 66%. In the last case the
  // one saved mission is claimed, so the list moves on to the next, which stands at 0%.
  const struct {
    const char* name;
    std::vector<ProcessMissionBig> big;
    const char* shown;
    // Whether the gift button is shown at all. It is there below the full count too, where a tap
    // pays nothing.
    bool claimable;
  } shares[] = {
      {"one of three", {{.process = 1}}, "33%", true},
      {"two of three", {{.process = 2}}, "66%", true},
      // Saved before the later big missions were added: they start from the table.
      {"every one claimed",
       {{.process = 3, .Rewarded = true},
        {.process = 3, .Rewarded = true},
        {.process = 3, .Rewarded = true},
        {.process = 3, .Rewarded = true}},
       "100%",
       false},
      {"a shorter list", {{.process = 3, .Rewarded = true}}, "0%", true},
  };
  for (const auto& [name, big, shown, claimable] : shares) {
    SCOPED_TRACE(name);
    AtTheSeaside game{withBig(big)};
    game.OpenList().Wait(1);
    EXPECT_EQ(game.Text("txtProcessMSB"), shown);
    EXPECT_EQ(game.IsShown("btnRewardMSB"), claimable);
  }

  // Below its count the gift only shows what it holds.
  AtTheSeaside game{withBig({{.process = 2}})};
  const int coins = GameConstan::GetCoin();
  game.OpenList().Tap("btnRewardMSB").Wait(1);
  EXPECT_TRUE(ReviewRewardMSB::Instance);
  EXPECT_TRUE(MissionController::Instance);
  EXPECT_EQ(GameConstan::GetCoin(), coins);
  EXPECT_FALSE(Saved<ProcessMissionBig>("Processmsb").at(0).Rewarded);
}

TEST(DecorationMissions, AFullBigMissionPaysItsThreeRewardsOnceAndClosesTheList) {
  AtTheSeaside game{Player(6, [](DataDecorateSync& store) {
    // Three of three, so the tap on the gift claims it instead of previewing it.
    store.Processmsb = Text(std::vector<ProcessMissionBig>{{.process = 3}});
  })};
  const int coins = GameConstan::GetCoin(), gems = GameConstan::GetGem();
  const int boosts = OnMap::Currency().GetBooster(BOOST_TYPE::BOOST1);
  game.OpenList().Tap("btnRewardMSB").Wait(1);
  EXPECT_FALSE(MissionController::Instance);
  EXPECT_TRUE(game.IsShown("BoxReward2020"));
  // The seaside's first big mission: 300 coins, 10 gems and two of the first boost.
  EXPECT_EQ(GameConstan::GetCoin(), coins + 300);
  EXPECT_EQ(GameConstan::GetGem(), gems + 10);
  EXPECT_EQ(OnMap::Currency().GetBooster(BOOST_TYPE::BOOST1), boosts + 2);
  const auto saved = Saved<ProcessMissionBig>("Processmsb");
  EXPECT_TRUE(saved.at(0).Rewarded);
  // One entry was saved before the claim and four are there after it, so the claim also writes the
  // big missions that the old save lacked.
  EXPECT_EQ(saved.size(), 4u);
  // The interstitial comes once, and only after the box has shown what it paid.
  std::vector<std::string> interstitials;
  // Listening starts after the gift was tapped. The list must still be empty a second later, with
  // the box open, and hold exactly one entry once the reward is taken.
  const Object listener;
  Signals().interstitialDue.Add(&listener,
                                [&](std::string_view place) { interstitials.emplace_back(place); });
  game.Wait(1);
  EXPECT_TRUE(interstitials.empty());
  game.TakeReward();
  EXPECT_EQ(interstitials, std::vector<std::string>{"Decorate MissionBig"});
}

TEST(DecorationMissions, BigMissionsGrantNothingOfTheKindsThatTheyNeverPaid) {
  AtTheSeaside game{Player(6)};
  game.OpenList();
  const Ref<MissionController> list = MissionController::Instance;
  using enum REWARD_TYPE;
  // Each kind is granted directly with an amount of 5. Both the result and the balances are
  // checked, so a kind that paid and still returned false would be caught.
  for (const REWARD_TYPE type : {CookDouble, MusicPlayer, Heart, keys, Medal, Frame_puppy}) {
    const int coins = GameConstan::GetCoin(), gems = GameConstan::GetGem();
    const int hearts = GameConstan::GetHeart(), cards = OnMap::Currency().TotalCard;
    // A scoped enum cannot be streamed, so its number is printed to tell which kind failed.
    EXPECT_FALSE(list->RewardMSB(type, 5, true)) << static_cast<int>(type);
    EXPECT_EQ(GameConstan::GetCoin(), coins);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    EXPECT_EQ(OnMap::Currency().TotalCard, cards);
  }
  const int cards = OnMap::Currency().TotalCard;
  // The counterpart: a kind that does pay returns true and adds its amount, which shows that the
  // refusals above depend on the kind.
  EXPECT_TRUE(list->RewardMSB(Card, 2, true));
  EXPECT_EQ(OnMap::Currency().TotalCard, cards + 2);
}

TEST(DecorationMissions, TheDaysVideosPayUntilTheirLimitAndComeBackTheNextDay) {
  AtTheSeaside game{Player(6)};
  constexpr int kADay = 3;
  for (int watched = 1; watched <= kADay; ++watched) {
    game.OpenList().Tap("btnInbox").Wait(0.5f);
    game.Tap("btnWatchAds");
    game.WatchVideo();
    EXPECT_TRUE(game.IsShown("BoxReward2020"));
    game.TakeReward();
    // The count is read back from the preferences after each video, so it has to be saved every
    // time and not just at the end of the day's three.
    EXPECT_EQ(Json::Parse(Prefs::GetString("decorate_i"))["NumAdsDecoMissionWatched"].AsInt(),
              watched);
    // The list may still be open after a reward. Closing it lets each round start from the resort,
    // where OpenList finds its button.
    if (MissionController::Instance) game.Tap("btnClose").Wait(1);
  }
  game.OpenList().Tap("btnInbox").Wait(0.5f);
  EXPECT_FALSE(MissionController::Instance->CanWatchAds());
  EXPECT_FALSE(game.Find("btnWatchAds")->IsTappable());
  // Runs the new day's reset directly, so the clock does not have to move.
  GameSetting::ResetVariableNewDay();
  EXPECT_TRUE(MissionController::CanWatchAds());
}

TEST(DecorationMissions, AFingerThatWandersPansTheResortInsteadOfHoldingTheObject) {
  // Mission 1 is built and its object active with a look chosen, so there is something in the
  // resort to hold.
  AtTheSeaside game{Player(6, [](DataDecorateSync& store) {
    store.MissionDecorateProcess = Text(Built(1));
    store.DecorateData =
        Text(std::vector<DataDecorate>{{.decorate_id = 1, .option = 2, .active = true}});
  })};
  const Node& object = DecorateController::Instance->lstClone.at(0)->spriterenderer->GetNode();
  const Vec2 spot = Camera::WorldToScreen(object.WorldRect().Centre());
  const Vec2 camera = Camera::Position();
  // The finger rests for 0.2 seconds, moves 120 to the right and stays down for another second.
  // That is as long as the hold that opens the looks below, so it is the movement that must rule
  // it out. Dragging to the right takes the camera left, hence the smaller x.
  Input::Press(Input::kMouse, spot);
  game.Wait(0.2f);
  Input::Move(Input::kMouse, spot + Vec2{120, 0});
  game.Wait(1);
  Input::Release(Input::kMouse, spot + Vec2{120, 0});
  game.Wait(1);
  EXPECT_FALSE(SelectOptionController::Instance);
  EXPECT_LT(Camera::Position().x, camera.x);

  // Resting where it is, the same finger opens the object's looks.
  game.Hold(Camera::WorldToScreen(object.WorldRect().Centre()), 1).Wait(1);
  EXPECT_TRUE(SelectOptionController::Instance);
}

}  // namespace
}  // namespace game
