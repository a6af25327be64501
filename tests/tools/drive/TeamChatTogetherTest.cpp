#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

/// Two players, each in a game of their own on one server, who talk in their team's chat by
/// typing into it.
class TeamChatTogether : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }

  /// Whether the chat's rows show that text within ten seconds of real time: the other game
  /// hears the server at the server's pace, not at its own.
  bool ChatShows(std::string_view game, std::string_view text) {
    return players.Eventually(game, [&] {
      const std::vector<std::string> rows = players.Texts(game, "scrollMsg");
      return std::ranges::find(rows, text) != rows.end();
    });
  }

  /// Ends the game and starts it again, so that it logs in and learns its team as a player's
  /// would the next time they play.
  void Restart(std::string_view game, int64_t team) {
    players.Restart(game);
    players.Eventually(game, [&] { return players.Pref(game, "SyncTeamId") == team; });
    ASSERT_EQ(players.Pref(game, "SyncTeamId"), team)
        << Do(fmt::format("{}: problems", game)).Dump();
  }

  /// Opens the chat once the game's channel is in the team, and waits for what was said before.
  void OpenChat(std::string_view game) {
    ASSERT_EQ(Do(fmt::format("{}: channel 10", game))["identified"], Json{true});
    Do(fmt::format("{}: open Prefabs/UI/Social/TeamChat", game));
    Do(fmt::format("{}: until inputChat 10", game));
    // The first chat shows where to ask for hearts; the player taps through it.
    Do(fmt::format("{}: wait 2", game));
    Do(fmt::format("{}: follow", game));
    ASSERT_TRUE(players.Eventually(game, [&] { return !players.Texts(game, "scrollMsg").empty(); }))
        << "the chat's history never came";
  }

  void Say(std::string_view game, std::string_view line) {
    Do(fmt::format("{}: tap inputChat", game));
    Do(fmt::format("{}: type {}", game, line));
  }

  Players players{{"ann", "bob"}};
};

TEST_F(TeamChatTogether, TwoGamesOnOneServerTalkThroughTheirTeamsChat) {
  const int64_t ann = players.ReachMap("ann", 22), bob = players.ReachMap("bob", 22);
  ASSERT_GT(ann, 0);
  ASSERT_GT(bob, 0);
  ASSERT_NE(ann, bob);
  const Json made = players.Call("ann", "team_create",
                                 "team_name=Bakers team_avatar_id=1 team_avatar_url= team_type=0 "
                                 "team_description= require_star=0");
  const int64_t team = made["data"]["team_id"].AsInt64();
  ASSERT_GT(team, 0) << made.Dump();
  ASSERT_EQ(players.Call("bob", "team_join", fmt::format("team_id={} confirmed=1", team))["status"],
            Json{0});
  Restart("ann", team);
  Restart("bob", team);

  OpenChat("ann");
  OpenChat("bob");
  Say("ann", "Fresh bread at noon");
  Do("ann: key Return");
  EXPECT_TRUE(ChatShows("bob", "Fresh bread at noon"));
  EXPECT_TRUE(ChatShows("ann", "Fresh bread at noon"));  // Once the server echoes it.

  Say("bob", "Save me a loaf");
  Do("bob: tap btnChat");
  EXPECT_TRUE(ChatShows("ann", "Save me a loaf"));
  EXPECT_TRUE(ChatShows("bob", "Save me a loaf"));
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
