#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Bot.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Answer = test::ScriptedPeer::Answer;

/// Loading runs in real time, so the start is waited for in real time; with any server it takes
/// about a second. How long its frames take is no test's: a loaded machine holds any frame back,
/// so the longest is a figure of the benchmark (`huge_answer`), and the reading of an overlong
/// answer has its own test.
constexpr float kStartSeconds = 90;

/// Nested this deep, a parser that recurses runs out of stack.
std::string DeepNesting() { return std::string(200'000, '[') + std::string(200'000, ']'); }

/// Within what the client accepts, but far beyond any answer of the game's own server.
std::string HugeBody() {
  return R"({"status":"0","data":{"user_id":5,"all_data":")" + std::string(64 << 20, 'x') +
         R"("}})";
}

struct Hostility {
  const char* name;
  Answer answer;
};

/// The ways a server can answer that the game's own never does.
const Hostility kHostilities[] = {
    {"a list", {.body = "[]"}},
    {"a number for the data", {.body = R"({"status":0,"data":7})"}},
    {"texts for numbers",
     {.body = R"({"status":"ok","data":{"user_id":"one","server_time":[],"all_data":{"x":1}}})"}},
    {"a save of the wrong shape",
     {.body = R"({"status":"0","data":{"user_id":5,"all_data":"{\"cr_i\":[1,2],\"world1_i\":7}",)"
              R"("last_time_sync":"never","email":null,"list":{"a":1}}})"}},
    {"a page of an error", {.status = 502, .body = "<html><body>Bad gateway</body></html>"}},
    {"nesting without end", {.body = DeepNesting()}},
    {"a huge body", {.body = HugeBody()}},
    {"silence", {.body = R"({"status":"0","data":{}})", .stallAfter = 0}},
    {"a hang-up", {.body = R"({"status":"0","data":{}})", .cutAfter = 0}},
    {"a trickle", {.body = R"({"status":"0","data":{"user_id":5}})", .trickle = 300ms}},
};

/// The coins of world 1, as its save holds them.
int Coins() {
  const auto world = Json::TryParse(Prefs::GetString("world1_i")).value_or(Json{});
  return world["map_coin"].IsNull() ? 0 : world["map_coin"].AsInt();
}

/// The first world's map, the scene that the start leads to.
constexpr int kMapScene = 1;

bool OnTheMap() { return Scenes::ActiveIndex() == kMapScene; }

/// A player who wins a level while the only server in reach answers every call in one hostile
/// way: the game plays on as if offline and keeps what was won across a restart.
class HostileServer : public testing::TestWithParam<Hostility> {
 protected:
  HostileServer() {
    peer.On("", GetParam().answer);
    Settings::Override("ApiUrl", peer.Url());
  }
  ~HostileServer() override { Settings::Override("ApiUrl", ""); }

  /// Frames a few milliseconds apart, so that the answers that take time come while it plays, for
  /// that long or until the condition holds. False if it never did.
  static bool PlayOnInRealTime(
      Game& game, float seconds, const std::function<bool()>& until = [] { return false; }) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>{seconds};
    while (std::chrono::steady_clock::now() < end) {
      if (until()) return true;
      game.Frame();
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  test::ScriptedPeer peer;
  Files::TemporaryFolder data;
  /// The hostile answers must come while the game plays on, not while time stands still.
  const Game::Options options{.launch = {.dataFolder = data.Path()}, .repeatable = false};
};

class HostileServerScreens : public HostileServer {
 public:
  using HostileServer::PlayOnInRealTime;
};

TEST_P(HostileServer, LeavesTheGamePlayableOfflineWithNothingLost) {
  constexpr StageId kStage{1, 11, 1};
  int won = 0;
  {
    Game game{Save{}.With([=] { tools::PrepareSaveFor(kStage); }), options};
    ASSERT_TRUE(PlayOnInRealTime(game, kStartSeconds, OnTheMap)) << "the start never got on";
    PlayOnInRealTime(game, 3);
    tools::ReadyStage(kStage);
    Scenes::Load(tools::kLevelScene);
    game.Wait(3);
    const int before = Coins();
    ASSERT_TRUE(tools::Cook(game).won);
    game.Until("btnTaptpContinue", 30).Wait(4).Tap("btnTaptpContinue").Wait(20);
    won = Coins();
    EXPECT_GT(won, before);
  }
  Game again{{}, options};
  EXPECT_TRUE(PlayOnInRealTime(again, kStartSeconds, OnTheMap)) << "the start never got on";
  PlayOnInRealTime(again, 3);
  again.Wait(30);
  EXPECT_GE(Coins(), won) << "what was won before the restart stays won";
  EXPECT_FALSE(peer.Requests().empty()) << "the game never called the server";
}

/// Taps what closes the screen on top, as a player would, until the map's menu can be tapped
/// again. False if it never can.
bool BackToTheMap(Game& game) {
  for (int tries = 0; tries < 6; ++tries) {
    if (const auto menu = game.Find("btnMenu"); menu && menu->IsTappable()) return true;
    for (const char* close : {"btnClose", "btnOk", "btnNo"}) {
      if (const auto shown = game.Find(close); shown && shown->IsTappable()) {
        game.Tap(shown->rect.Centre());
        break;
      }
    }
    HostileServerScreens::PlayOnInRealTime(game, 1);
  }
  return false;
}

// The screens of the map that wait for the server answer a hostile one with a way back: the
// mailbox's loading gives up, the team's screen and the login say that they cannot be had.
TEST_P(HostileServerScreens, ThatWaitForTheServerStillLeadBackToTheMap) {
  const std::vector<std::vector<const char*>> ways = {
      {"btnMenu", "btnMail"}, {"btnSocial"}, {"btnConnectFB"}};
  Game game{Save{}.With([] { tools::PrepareSaveFor({1, 31, 1}); }), options};
  ASSERT_TRUE(PlayOnInRealTime(game, kStartSeconds, OnTheMap)) << "the start never got on";
  PlayOnInRealTime(game, 3);
  ASSERT_TRUE(BackToTheMap(game)) << "what the map opens by itself";
  for (const auto& way : ways) {
    SCOPED_TRACE(way.back());
    for (const char* button : way) {
      if (game.IsShown(button)) game.Tap(button);
      PlayOnInRealTime(game, 1);
    }
    PlayOnInRealTime(game, 3);  // Longer than any screen waits before it gives up.
    EXPECT_TRUE(BackToTheMap(game));
  }
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
}

/// Those that differ in how long a screen waits: the others fail as fast as the first of these.
std::vector<Hostility> Waits() {
  std::vector<Hostility> kinds;
  for (const Hostility& kind : kHostilities) {
    const std::string_view name = kind.name;
    if (name == "texts for numbers" || name == "a huge body" || name == "silence" ||
        name == "a hang-up" || name == "a trickle") {
      kinds.push_back(kind);
    }
  }
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Answers, HostileServerScreens, testing::ValuesIn(Waits()),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

INSTANTIATE_TEST_SUITE_P(Answers, HostileServer, testing::ValuesIn(kHostilities),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace game
