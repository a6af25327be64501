#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "tools/drive/online/Together.h"

namespace tools {
namespace {

using engine::Json;

/// Two players, each in a game of their own on one server, who talk in their team's chat by
/// typing into it.
class TeamChatTogether : public testing::Test {
 protected:
  Json Do(std::string_view line) {
    const Json answer = games.Answer(line);
    EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
    return answer["value"];
  }

  int64_t Pref(std::string_view game, std::string_view key) {
    const Json value = Do(fmt::format("{}: get {}", game, key));
    return value.IsNull() ? 0 : value.AsInt64();
  }

  /// The first tappable path with that end, among those that hold `within`.
  std::string Find(std::string_view game, std::string_view end, std::string_view within = "") {
    const Json tree = Do(fmt::format("{}: tree", game));
    for (size_t i = 0; i < tree.Size(); ++i) {
      const std::string path = tree[i]["path"].Text();
      if (tree[i]["tappable"].IsBool() && path.ends_with(end) &&
          path.find(within) != std::string::npos)
        return path;
    }
    return {};
  }

  /// The texts shown inside a node whose path holds `within`.
  std::vector<std::string> Texts(std::string_view game, std::string_view within) {
    std::vector<std::string> texts;
    const Json tree = Do(fmt::format("{}: tree", game));
    for (size_t i = 0; i < tree.Size(); ++i) {
      if (!tree[i]["text"].Text().empty() &&
          tree[i]["path"].Text().find(within) != std::string::npos)
        texts.push_back(tree[i]["text"].Text());
    }
    return texts;
  }

  /// Whether the chat's rows show that text within ten seconds of real time: the other game
  /// hears the server at the server's pace, not at its own.
  bool ChatShows(std::string_view game, std::string_view text) {
    for (int tries = 0; tries < 50; ++tries) {
      const std::vector<std::string> rows = Texts(game, "scrollMsg");
      if (std::ranges::find(rows, text) != rows.end()) return true;
      Do(fmt::format("{}: wait 0.2", game));
      std::this_thread::sleep_for(std::chrono::milliseconds{200});
    }
    return false;
  }

  /// Closes the offers and notices that the map opens by itself, as a player would.
  void ClearPopups(std::string_view game) {
    for (int popups = 0, quiet = 0; popups < 12 && quiet < 2; ++popups) {
      const std::string close = Find(game, "/btnClose", "Canvas/Popups/");
      quiet = close.empty() ? quiet + 1 : 0;
      if (!close.empty()) Do(fmt::format("{}: tap {}", game, close));
      Do(fmt::format("{}: wait 2", game));
    }
  }

  /// Wins a level and comes back to the map, logged in on the server.
  int64_t ReachMap(std::string_view game, int level) {
    Do(fmt::format("{}: level 1 {} 3", game, level));
    EXPECT_TRUE(Do(fmt::format("{}: cook", game))["won"].AsBool());
    Do(fmt::format("{}: until btnTaptpContinue 30", game));
    Do(fmt::format("{}: wait 4", game));
    Do(fmt::format("{}: tap btnTaptpContinue", game));
    for (int tries = 0; tries < 30 && Do(fmt::format("{}: scene", game)) != Json{1}; ++tries) {
      ClearPopups(game);
      Do(fmt::format("{}: wait 2", game));
    }
    ClearPopups(game);
    EXPECT_EQ(Do(fmt::format("{}: scene", game)), Json{1});
    for (int tries = 0; tries < 20 && Pref(game, "SyncUserId") == 0; ++tries)
      Do(fmt::format("{}: wait 1", game));
    return Pref(game, "SyncUserId");
  }

  /// A request to the server in the player's name, as the game posts it.
  Json Call(int index, int64_t user, std::string_view path, std::string_view more) {
    const std::string device = DeviceIdOf(index);
    return Do(fmt::format("{}: api {} device_id={} user_id={} username= login_type=0 {}",
                          index == 0 ? "ann" : "bob", path, device, user, more))["reply"];
  }

  /// Ends the game and starts it again, so that it logs in and learns its team as a player's
  /// would the next time they play.
  void Restart(std::string_view game, int64_t team) {
    Do(fmt::format("stop {}", game));
    Do(fmt::format("start {}", game));
    for (int tries = 0; tries < 30 && Pref(game, "SyncTeamId") != team; ++tries)
      Do(fmt::format("{}: wait 1", game));
    ASSERT_EQ(Pref(game, "SyncTeamId"), team) << Do(fmt::format("{}: problems", game)).Dump();
    ClearPopups(game);
  }

  /// Opens the chat once the game's channel is in the team, and waits for what was said before.
  void OpenChat(std::string_view game) {
    ASSERT_EQ(Do(fmt::format("{}: channel 10", game))["identified"], Json{true});
    Do(fmt::format("{}: open Prefabs/UI/Social/TeamChat", game));
    Do(fmt::format("{}: until inputChat 10", game));
    // The first chat shows where to ask for hearts; the player taps through it.
    Do(fmt::format("{}: wait 2", game));
    Do(fmt::format("{}: follow", game));
    for (int tries = 0; tries < 50 && Texts(game, "scrollMsg").empty(); ++tries) {
      Do(fmt::format("{}: wait 0.2", game));
      std::this_thread::sleep_for(std::chrono::milliseconds{200});
    }
    ASSERT_FALSE(Texts(game, "scrollMsg").empty()) << "the chat's history never came";
  }

  void Say(std::string_view game, std::string_view line) {
    Do(fmt::format("{}: tap inputChat", game));
    Do(fmt::format("{}: type {}", game, line));
  }

  engine::Files::TemporaryFolder folder;
  Together games{{.names = {"ann", "bob"}, .data = folder.Path()}};
};

TEST_F(TeamChatTogether, TwoGamesOnOneServerTalkThroughTheirTeamsChat) {
  const int64_t ann = ReachMap("ann", 22), bob = ReachMap("bob", 22);
  ASSERT_GT(ann, 0);
  ASSERT_GT(bob, 0);
  ASSERT_NE(ann, bob);
  const Json made = Call(0, ann, "team_create",
                         "team_name=Bakers team_avatar_id=1 team_avatar_url= team_type=0 "
                         "team_description= require_star=0");
  const int64_t team = made["data"]["team_id"].AsInt64();
  ASSERT_GT(team, 0) << made.Dump();
  ASSERT_EQ(Call(1, bob, "team_join", fmt::format("team_id={} confirmed=1", team))["status"],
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
