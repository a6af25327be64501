/*
 * Opens the friends screen in a sandbox and checks what the player sees there: the ranking, the
 * tabs with their badge, the ticks for asking friends, and the avatar's sliding name. The lists in
 * GameSetting are static and are not reset by a new sandbox, so tests fill or clear them before
 * opening the screen. MyFriends::Instance is there only while the screen is open.
 */
#include "game/social/friends/MyFriends.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/setting/Social.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/social/friends/FriendRows.h"
#include "game/social/friends/LivesRequests.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

constexpr std::string_view kScreen = "Prefabs/MyFriends";

/// The rows under the ranking, in order: name, resort, level, and the place shown.
struct Row {
  // The place is the sprite's name when the rank plate is shown, otherwise the rank's number, and
  // empty when neither is visible.
  std::string name, resort, level, place;
  bool operator==(const Row&) const = default;
};

// Reads the ranking from the nodes on screen rather than from the data behind it, so it also
// covers how the rows are filled.
std::vector<Row> Ranking(Game& game) {
  game.Wait(1.2f);  // The cover goes after a second.
  std::vector<Row> rows;
  for (const tools::Shown& shown : game.Tree()) {
    Node& row = *shown.node;
    // Only nodes that carry a FriendsItem are rows; the rest of the tree is passed over.
    if (!row.Get<FriendsItem>()) continue;
    // A hidden label counts as empty, so text left in it cannot pass for something the player
    // sees.
    const auto text = [&](std::string_view id) {
      const Node& label = *row.Find(id);
      return label.IsActive() ? label.Require<Label>().Text() : std::string{};
    };
    const Node& plate = *row.Find("imgRank");
    const std::string place =
        plate.IsActive() ? plate.Require<Image>().GetSprite()->name : text("txtRank");
    rows.push_back({text("txtName"), text("txtMapName"), text("txtLevel"), place});
  }
  return rows;
}

TEST(MyFriends, TheRankingShowsThePlayersLevelAboveTheTopChefsUnranked) {
  // Level 85 lies past the 70 levels of Island Resort, so it reads as 85 - 70 = 15 in Beach
  // Resort.
  const struct {
    int level;
    Row me;
  } kCases[] = {
      {85, {"Maya", "Beach Resort", "15-1", "social/rank1"}},
      {1, {"Maya", "Island Resort", "1-1", "social/rank1"}},  // Not even level 1 finished.
  };
  for (const auto& each : kCases) {
    Game game = Game::Sandbox(Save{}.AtLevel(each.level).Pref("fullName", "Maya"));
    DataLoginUtils::SyncFullName.Set("Maya");
    game.Open(kScreen);
    // Instance is set by opening the screen, so this call has to follow Open.
    MyFriends::Instance->InitFriends();
    EXPECT_EQ(Ranking(game), (std::vector<Row>{each.me, {"Top Chef", "Romantic Euro", "90-3", ""}}))
        << each.level;
    EXPECT_TRUE(game.IsShown("tab0"));
    EXPECT_FALSE(game.IsShown("objLoad"));
    EXPECT_TRUE(game.IsShown("objSend"));  // Then the send tab opens.
  }
}

TEST(MyFriends, TheResortAndLevelOfALevelCountedAcrossTheWorlds) {
  // Levels count on through the worlds: 70 in Island Resort, then 90 in Beach Resort. So 160 is
  // 160 - 70 = 90 there, and 161 starts Romantic Euro at 1. The second argument goes after the
  // dash unchanged.
  const struct {
    int level;
    const char* resort;
    const char* text;
  } kCases[] = {{70, "Island Resort", "70-2"},
                {71, "Beach Resort", "1-2"},
                {160, "Beach Resort", "90-2"},
                {161, "Romantic Euro", "1-2"}};
  for (const auto& each : kCases) {
    EXPECT_EQ(MyFriends::MapName(each.level), each.resort);
    EXPECT_EQ(MyFriends::LevelText(each.level, 2), each.text);
  }
}

TEST(MyFriends, TheTabsSwitchThePanelsAndTheBadgeCountsTheLivesWaiting) {
  // Two lives sent and one asked for make the 3 on the badge. Both lists must be filled before the
  // screen opens and counts them.
  GameSetting::LstInfoSend = {{"a", {}}, {"b", {}}};
  GameSetting::LstInfoAsk = {{"c", {}}};
  Game game = Game::Sandbox();
  game.Open(kScreen);
  game.Wait(1);
  EXPECT_EQ(game.Text("objNoti"), "3");

  // The send and ask tabs share one list, lstSendAsk, and tab3 shows none of the five panels.
  const struct {
    const char* tab;
    std::vector<const char*> shown;
  } kCases[] = {
      {"tab0", {"objSend", "lstSendAsk"}},
      {"tab1", {"objInbox", "lstInbox"}},
      {"tab2", {"objAsk", "lstSendAsk"}},
      {"tab3", {}},
  };
  for (const auto& each : kCases) {
    game.Tap(each.tab);
    // All five panels are checked after each tap, so one left open by the tab before fails too.
    for (const char* panel : {"objSend", "objInbox", "objAsk", "lstInbox", "lstSendAsk"}) {
      const bool wanted =
          std::ranges::find(each.shown, std::string_view{panel}) != each.shown.end();
      EXPECT_EQ(game.IsShown(panel), wanted) << each.tab << " " << panel;
    }
    EXPECT_EQ(game.Get(std::string{each.tab} + "/lstMenu").Inspect().sprite, "ui/tab-on");
  }

  // Emptied so that later tests in this process do not inherit the entries.
  GameSetting::LstInfoSend.clear();
  GameSetting::LstInfoAsk.clear();
  MyFriends::Instance->SetNotiInbox(0, 0);
  game.Wait(0.1f);
  EXPECT_FALSE(game.IsShown("objNoti"));
  game.Tap("MyFriends/btnClose").Wait(0.5f);
  // Closing clears Instance, so code that outlives the screen must check it before use.
  EXPECT_FALSE(MyFriends::Instance);
}

TEST(MyFriends, AFriendIsAskedOnceHoweverOftenTickedAndANameSlidesOutAndBack) {
  GameSetting::LstIDFriends.clear();
  Game game = Game::Sandbox();
  game.Open(kScreen);
  game.Wait(1.2f).Tap("tab2");
  FriendsInfo& row = *Scenes::FindFirst<FriendsInfo>();
  row.ShowInfo("Bob", "12");
  game.Tap("Checkbox");
  // Adds the id a second time, past the checkbox. The list must still hold "12" once, so that a
  // single untick empties it.
  row.ChangeListAsk(true);
  EXPECT_EQ(GameSetting::LstIDFriends, std::vector<std::string>{"12"});
  game.Tap("Checkbox");
  EXPECT_TRUE(GameSetting::LstIDFriends.empty());

  game.Open("Prefabs/UI/Social/FriendBadge");
  LoadAvata& avatar = *Scenes::FindFirst<LoadAvata>();
  avatar.strName = "Bob";
  // Switching the node off and on runs its enabling again, now with the name in place.
  avatar.GetNode().SetActive(false);
  avatar.GetNode().SetActive(true);
  const auto nameWidth = [&] {  // What shows of the name, in pixels; nothing when it is hidden.
    const auto name = game.Find("txtNameFriend");
    return name ? name->rect.Size().x : 0.0f;
  };
  game.Wait(0.1f);
  EXPECT_EQ(nameWidth(), 0);
  // The same tap slides the name out and, the next time, back in.
  game.Tap("LoadAvata").Wait(0.5f);
  EXPECT_TRUE(avatar.IsNameOut());
  EXPECT_EQ(game.Text("txtNameFriend"), "Bob");
  EXPECT_GT(nameWidth(), 0);  // Slid out, and to be read.
  game.Tap("LoadAvata").Wait(0.5f);
  EXPECT_FALSE(avatar.IsNameOut());
}

TEST(MyFriends, NobodyAskingLeavesTheSendTabWithItsNoticeAndNoFriendsBadge) {
  GameSetting::LstInfoAsk.clear();
  Game game = Game::Sandbox();
  game.Open(kScreen);
  // The trip through tab2 makes the tap on tab0 a real change of tab.
  game.Wait(1.2f).Tap("tab2").Tap("tab0").Wait(0.2f);
  EXPECT_TRUE(game.IsShown("objSend"));
  EXPECT_THAT(game.Text("objSend"), testing::HasSubstr("Nobody has asked you"));
  EXPECT_FALSE(game.IsShown("LoadAvata"));
  EXPECT_FALSE(game.IsShown("avata"));
}

TEST(FBUserInfo, APictureAddressForAnIdAndNoneWithout) {
  // The one size is used for both height and width. Without an id there is no picture, and the
  // address is empty.
  EXPECT_THAT(FBUserInfo("42", "Ann").getAvatarURL(200),
              testing::EndsWith("/42/picture?type=square&height=200&width=200"));
  EXPECT_EQ(FBUserInfo{}.getAvatarURL(200), "");
  // The name has to survive both ways of copying, CopyValue and then Clone.
  FBUserInfo copy;
  copy.CopyValue(FBUserInfo{"7", "Bo"});
  EXPECT_EQ(copy.Clone().m_FBName, "Bo");
}

}  // namespace
}  // namespace game
