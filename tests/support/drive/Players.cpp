/*
 * Turns what a player does into lines for the running games and reads the answers back. Nearly
 * everything goes through `Tell`, which puts the game's name before a command, and `Do`, which
 * fails the test on a refusal and hands on the answer's value. Looking at the screen means
 * fetching the whole tree anew and searching its paths, so a path found earlier may be out of date
 * after a tap. The longer scripts wait for each thing to show before they tap it, and many start
 * or end with `ClearPopups`, so that they can follow one another.
 */
#include "tests/support/drive/Players.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/base/ChildProcess.h"
#include "engine/net/Http.h"

namespace tools {

using engine::Json;
using namespace std::chrono_literals;

namespace {

constexpr int kMostSecondsToTheMap = 60;
/// What a save that never lost one holds.
constexpr int kFullHearts = 5;

}  // namespace

// `names` takes its copy before the list is moved into `games`. The folder is declared before
// `games`, so it exists when the games start and is removed only after they are gone.
Players::Players(std::vector<std::string> gameNames, std::string database)
    : names{gameNames},
      games{
          {.names = std::move(gameNames), .data = folder.Path(), .database = std::move(database)}} {
}

Json Players::Do(std::string_view line) {
  const Json answer = games.Answer(line);
  EXPECT_TRUE(answer["ok"].AsBool()) << line << ": " << answer.Dump();
  return answer["value"];
}

Json Players::Tell(std::string_view game, std::string_view command) {
  return Do(fmt::format("{}: {}", game, command));
}

Json Players::Tree(std::string_view game) { return Tell(game, "tree"); }

// Goes through the tree in the order `Tree` gives, so the first match wins. The default empty
// `within` is found in every path and so excludes nothing.
std::string Players::Find(std::string_view game, std::string_view end, std::string_view within) {
  const Json tree = Tree(game);
  for (size_t i = 0; i < tree.Size(); ++i) {
    const std::string path = tree[i]["path"].Text();
    if (tree[i]["tappable"].IsBool() && path.ends_with(end) &&
        path.find(within) != std::string::npos)
      return path;
  }
  return {};
}

std::string Players::Text(std::string_view game, std::string_view end) {
  const Json tree = Tree(game);
  for (size_t i = 0; i < tree.Size(); ++i) {
    if (tree[i]["path"].Text().ends_with(end)) return tree[i]["text"].Text();
  }
  return {};
}

std::vector<std::string> Players::Texts(std::string_view game, std::string_view within) {
  std::vector<std::string> texts;
  const Json tree = Tree(game);
  for (size_t i = 0; i < tree.Size(); ++i) {
    if (!tree[i]["text"].Text().empty() && tree[i]["path"].Text().find(within) != std::string::npos)
      texts.push_back(tree[i]["text"].Text());
  }
  return texts;
}

int Players::Count(std::string_view game, std::string_view what) {
  const Json tree = Tree(game);
  int count = 0;
  for (size_t i = 0; i < tree.Size(); ++i) {
    const Json& node = tree[i];
    const bool named = std::ranges::any_of(node["components"].AsArray(),
                                           [&](const Json& type) { return type.Text() == what; });
    // One node adds 1 at most, even when both its path and a component match.
    count += named || node["path"].Text().ends_with(what);
  }
  return count;
}

void Players::Tap(std::string_view game, std::string_view what) {
  Tell(game, fmt::format("tap {}", what));
}

// A `shown` that does not come within the 10 of `until` is a refusal, and so fails the test.
void Players::TapUntil(std::string_view game, std::string_view what, std::string_view shown) {
  Tap(game, what);
  Tell(game, fmt::format("until {} 10", shown));
  Tell(game, "wait 1");
}

void Players::ClearPopups(std::string_view game) {
  Tell(game, fmt::format("reach LevelMap {}", kMostSecondsToTheMap));
}

void Players::WinAndReturn(std::string_view game, int level) {
  Tell(game, fmt::format("level 1 {} 3", level));
  EXPECT_TRUE(Tell(game, "cook")["won"].AsBool());
  Tell(game, "until btnTaptpContinue 30");
  Tell(game, "wait 4");
  Tap(game, "btnTaptpContinue");
  ClearPopups(game);
  EXPECT_EQ(Tell(game, "scene"), Json{1});
}

int64_t Players::ReachMap(std::string_view game, int level) {
  WinAndReturn(game, level);
  // The account comes from the server some time after the map is back, so it is asked for after
  // each "wait 1", up to 20 times. `Pref` gives 0 for an absent key, which is also the result if
  // none came.
  for (int tries = 0; tries < 20 && Pref(game, "SyncUserId") == 0; ++tries) Tell(game, "wait 1");
  return Pref(game, "SyncUserId");
}

void Players::Restart(std::string_view game) {
  // Stopping and starting are lines for the whole run, not commands to a game, hence `Do` with the
  // name at the end.
  Do(fmt::format("stop {}", game));
  Do(fmt::format("start {}", game));
  ClearPopups(game);
}

void Players::OpenSocialLogin(std::string_view game) {
  ClearPopups(game);
  // Each button is reached through the one before, so the order matters.
  for (const char* step : {"btnMenu", "btnSetting", "btnLike", "btnLogin"}) {
    Tell(game, fmt::format("until {} 10", step));
    Tell(game, "wait 1");
    Tap(game, step);
  }
  Tell(game, "until AccountChooser 10");
  Tell(game, "wait 1");
}

// Needs a game already logged in to the social network: the id sent is the `fbId` in its
// `social_s` store.
std::string Players::AccountCode(std::string_view game) {
  const auto asked = engine::Http::Post(
      Do("server url").Text() + "/social/code",
      {{"device_id", DeviceOf(game)}, {"id", Stored(game, "social_s")["fbId"].Text()}});
  // The request is waited for and then pumped before its result is read.
  engine::Http::WaitWhileBusy();
  engine::Http::Pump();
  const std::string code = Json::Parse(asked.Result().body)["code"].Text();
  EXPECT_EQ(code.size(), 14u) << asked.Result().body;
  return code;
}

void Players::JoinWithCode(std::string_view game, std::string_view code) {
  Tap(game, "codeEntry");
  Tell(game, fmt::format("type {}", code));
  // The server tells the devices apart by the time of their last sync, to the second, so the
  // device takes the save in a later second than the other one last pushed, as a player's would.
  std::this_thread::sleep_for(1100ms);
  Tap(game, "btnUseCode");
  Tell(game, "until ChooseDataController 20");
}

void Players::LoseAHeart(std::string_view game) {
  ClearPopups(game);
  // The button to play may already be on show; the level is tapped only if it is not.
  if (Find(game, "btnPlay").empty()) {
    Tap(game, "Level23");
    Tell(game, "until btnPlay 5");
  }
  Tap(game, "btnPlay");
  Tell(game, "until ButtonPause 20");
  Tell(game, "wait 5");  // Past the goal's banner.
  for (const char* step : {"ButtonPause", "btnQuit", "btnYes"}) {
    Tell(game, fmt::format("until {} 5", step));
    Tell(game, "wait 0.5");
    Tap(game, step);
  }
  Tell(game, "until LevelMap 20");
  Tell(game, "wait 3");
  ClearPopups(game);
}

// The save has no `PlayerHeart` until a heart is lost, so an absent one counts as 5.
int Players::Hearts(std::string_view game) {
  const Json hearts = Tell(game, "get PlayerHeart");
  return hearts.IsNull() ? kFullHearts : hearts.AsInt();
}

// The condition is tried before the clock, so one that already holds costs no wait, and it is
// tried at least once whatever the patience. Each round plays 0.2 in the game and sleeps 100 ms
// for the others, so the default ten seconds allow about 100 rounds at most.
bool Players::Eventually(std::string_view game, const std::function<bool()>& condition,
                         std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Tell(game, "wait 0.2");
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

int64_t Players::Pref(std::string_view game, std::string_view key) {
  const Json value = Tell(game, fmt::format("get {}", key));
  return value.IsNull() ? 0 : value.AsInt64();
}

// The value is a text that is parsed here; an absent store becomes an empty object, so that
// callers can look up keys in it.
Json Players::Stored(std::string_view game, std::string_view key) {
  const Json value = Tell(game, fmt::format("get {}", key));
  return value.IsNull() ? Json::Object{} : Json::Parse(value.Text());
}

// `more` is appended after the fields that identify the player, as further `name=value` words.
Json Players::Call(std::string_view game, std::string_view path, std::string_view more) {
  return Tell(game, fmt::format("api {} device_id={} user_id={} username= login_type=0 {}", path,
                                DeviceOf(game), Pref(game, "SyncUserId"), more))["reply"];
}

// The data folder is added here, so callers pass only the command and its own arguments. Empty if
// it prints nothing.
std::string Players::Operator(std::vector<std::string> command) {
  command.insert(command.end(), {"--data", ServerFolder().string()});
  engine::ChildProcess run{engine::ChildProcess::Built("mellowbrook-server"), command};
  return run.Line().value_or("");
}

// The device follows from the game's place in the list: with "ann" and "bob", "bob" is device 1.
// An unknown name throws.
std::string Players::DeviceOf(std::string_view game) const {
  const auto at = std::ranges::find(names, game);
  if (at == names.end()) throw std::invalid_argument{fmt::format("No game is named {}", game)};
  return DeviceIdOf(static_cast<int>(at - names.begin()));
}

}  // namespace tools
