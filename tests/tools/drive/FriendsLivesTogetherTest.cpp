#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "server/store/Database.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

constexpr char kAskRow[] = "objAsk/Image/ScrollView/target/objFriends(Clone)";
constexpr char kSendRow[] = "objSend/Image/ScrollView/target/objFriends(Clone)";
constexpr char kInboxRow[] = "LstInboxItems/ObjInboxItems(Clone)";
constexpr char kFriendRow[] =
    "Friends(Clone)/FitWidth/panel/Image/ScrollView/target/objFriends(Clone)";
/// Past the minutes of endless hearts that the first login to the network gives.
constexpr int kPastTheLoginReward = 400;

/// Two players on one server who are friends on its social network, each in a game of their own,
/// who ask each other for lives and send them by taps.
class FriendsLives : public testing::Test {
 protected:
  /// Through the side menu's connect button and the network's account chooser, as a new account.
  void LogInToTheNetwork(std::string_view game, std::string_view name) {
    players.TapUntil(game, "btnConnectFB", "btnLogin");
    players.TapUntil(game, "btnLogin", "AccountChooser");
    players.Tap(game, "newName");
    players.Tell(game, fmt::format("type {}", name));
    players.Tap(game, "btnCreate");
    players.Tell(game, "wait 4");
    ASSERT_EQ(players.Pref(game, "SyncLoginType"), 1);
  }

  /// The friends screen, from the team button's friends tab.
  void OpenFriends(std::string_view game) {
    players.TapUntil(game, "btnSocial", "tab5");
    players.TapUntil(game, "tab5", "btnOpenFriends");
    players.TapUntil(game, "btnOpenFriends", "btnAskLives");
  }

  /// The requests of that kind that the network holds for a player.
  int Pending(std::string_view game, std::string_view type) {
    const std::string to = players.Stored(game, "social_s")["fbId"].Text();
    const auto database = server::Database::Open(players.ServerFolder().string());
    return database->Read<int>([&](server::Session& session) {
      int count = 0;
      for (const server::Row& row :
           session.Query("SELECT data FROM app_requests WHERE to_fb = $1", {to}))
        count += row.Text(0).find(fmt::format(R"("type":"{}")", type)) != std::string::npos;
      return count;
    });
  }

  /// The name that the game's server gives the player, which their friends and team see.
  std::string ServerName(std::string_view game) {
    const std::string id = players.Stored(game, "social_s")["fbId"].Text();
    const auto database = server::Database::Open(players.ServerFolder().string());
    return database->Read<std::string>([&](server::Session& session) {
      const auto row = session.One("SELECT fullname FROM accounts WHERE fb_id = $1", {id});
      return row ? row->Text(0) : std::string{};
    });
  }

  /// The names on the rows of the friends screen, opened as a player opens it; a player with
  /// no friends who play sees their own row alone.
  std::vector<std::string> FriendsListed(std::string_view game) {
    OpenFriends(game);
    std::vector<std::string> names = players.Texts(game, fmt::format("{}/txtUsername", kFriendRow));
    for (const char* popup : {"Friends(Clone)", "UISocial(Clone)"}) {
      players.Tap(game, fmt::format("{}/FitWidth/panel/btnClose", popup));
      players.Tell(game, "wait 1");
    }
    return names;
  }

  Players players{{"ann", "bob"}};
};

// The network lists a player who joined after Ann only once her game reads it again: without
// that, her friends stayed as her first login found them, and a game started again found none.
TEST_F(FriendsLives, APlayerWhoJoinedLaterIsAFriendAfterTheOthersNextGameAndBothKeepEachOther) {
  ASSERT_GT(players.ReachMap("ann", 22), 0);
  ASSERT_GT(players.ReachMap("bob", 22), 0);
  LogInToTheNetwork("ann", "Annabelle");
  LogInToTheNetwork("bob", "Bobby");
  EXPECT_THAT(FriendsListed("bob"), testing::ElementsAre("Annabelle"));

  players.Restart("ann");
  EXPECT_THAT(FriendsListed("ann"), testing::ElementsAre("Bobby"));
  players.Restart("bob");
  EXPECT_THAT(FriendsListed("bob"), testing::ElementsAre("Annabelle"));
  EXPECT_EQ(players.Tell("ann", "problems"), Json{Json::Array{}});
  EXPECT_EQ(players.Tell("bob", "problems"), Json{Json::Array{}});
}

TEST_F(FriendsLives, ALifeAskedForIsSentAndPaysOneHeartOnceItsRequestIsDeleted) {
  ASSERT_GT(players.ReachMap("ann", 22), 0);
  ASSERT_GT(players.ReachMap("bob", 22), 0);
  LogInToTheNetwork("ann", "Annabelle Fontaine");
  LogInToTheNetwork("bob", "Bobby");
  // Known to the game's server by their names on the network, not as guests.
  EXPECT_EQ(ServerName("ann"), "Annabelle Fo");  // A name here has at most twelve letters.
  EXPECT_EQ(ServerName("bob"), "Bobby");
  // Ann's friends came with her login, before Bob had an account: the next game brings him.
  players.Restart("ann");
  players.Tell("bob", fmt::format("pass {}", kPastTheLoginReward));
  players.LoseAHeart("bob");
  players.LoseAHeart("bob");
  ASSERT_EQ(players.Hearts("bob"), 3);

  OpenFriends("bob");
  players.Tap("bob", "btnAskLives");
  players.Tell("bob", fmt::format("until {}/checkItem 10", kAskRow));
  EXPECT_EQ(players.Count("bob", fmt::format("{}/checkItem", kAskRow)), 1);
  players.Tap("bob", fmt::format("{}/checkItem", kAskRow));
  players.Tap("bob", "btnAsk");
  ASSERT_TRUE(players.Eventually("bob", [&] { return Pending("ann", "ask_lives") == 1; }));
  players.Tell("bob", "wait 1");
  EXPECT_EQ(players.Count("bob", fmt::format("{}/checkItem", kAskRow)), 0);  // Asked today.

  OpenFriends("ann");
  players.Tap("ann", "btnSendLives");
  players.Tell("ann", fmt::format("until {}/checkItem 10", kSendRow));
  EXPECT_EQ(players.Text("ann", fmt::format("{}/txtUsername", kSendRow)), "Bobby");
  players.Tap("ann", fmt::format("{}/checkItem", kSendRow));
  players.Tap("ann", "btnSend");
  ASSERT_TRUE(players.Eventually("ann", [&] { return Pending("bob", "send_lives") == 1; }));
  players.Tell("ann", "wait 1");
  EXPECT_EQ(Pending("ann", "ask_lives"), 0);  // Answered, so gone from the network.
  EXPECT_EQ(players.Count("ann", "objRequestNull"), 1);

  players.Tap("bob", "objAsk/btnBack");
  players.Tell("bob", "wait 1");
  players.Tap("bob", "btnInboxLives");
  players.Tell("bob", fmt::format("until {}/btnAccept 10", kInboxRow));
  // By the name that she goes by everywhere else, not the network's whole one.
  EXPECT_EQ(players.Text("bob", fmt::format("{}/txtName", kInboxRow)), "Annabelle Fo");
  // The line dies under the accept: the network never deletes the request, so no heart comes.
  players.Tell("bob", "network off");
  players.Tap("bob", fmt::format("{}/btnAccept", kInboxRow));
  players.Tell("bob", "wait 4");
  players.Tell("bob", "network on");
  EXPECT_EQ(players.Hearts("bob"), 3);
  EXPECT_EQ(Pending("bob", "send_lives"), 1);
  EXPECT_EQ(players.Count("bob", kInboxRow), 1);

  players.Tap("bob", fmt::format("{}/btnAccept", kInboxRow));
  ASSERT_TRUE(players.Eventually("bob", [&] { return players.Hearts("bob") == 4; }));
  players.Tell("bob", "wait 2");
  EXPECT_EQ(players.Hearts("bob"), 4);
  EXPECT_EQ(Pending("bob", "send_lives"), 0);
  EXPECT_EQ(players.Count("bob", kInboxRow), 0);
  EXPECT_EQ(players.Count("bob", "objAcceptNull"), 1);

  // Nothing pays twice: the inbox fetched again is empty.
  players.Tap("bob", "objInbox/btnBack");
  players.Tell("bob", "wait 1");
  players.TapUntil("bob", "btnInboxLives", "objAcceptNull");
  EXPECT_EQ(players.Count("bob", "btnAcceptAll"), 0);  // Nothing is there to accept.
  players.Tell("bob", "wait 2");
  EXPECT_EQ(players.Hearts("bob"), 4);
  EXPECT_EQ(players.Tell("ann", "problems"), Json{Json::Array{}});
  EXPECT_EQ(players.Tell("bob", "problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
