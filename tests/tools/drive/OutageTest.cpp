#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/ChildProcess.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "tools/drive/online/Together.h"

namespace tools {
namespace {

using engine::Json;

/// One player who keeps winning levels while the device dies, the server dies, the line drops
/// and the clock moves, each at a moment drawn at random.
class Outage : public testing::Test {
 protected:
  Json Do(std::string_view line) { return games.Answer(line); }

  /// The steps of one level played from the map, each a line for the game. Once she has won on
  /// past it, level 11 may rest behind the map's side panel: she drags it back into view first.
  std::vector<std::string> PlayOne() {
    return {"ann: drag 400 400 700 400",
            "ann: wait 1",
            "ann: tap District/Level11",
            "ann: reach btnPlay 20",
            "ann: tap btnPlay",
            "ann: wait 6",
            "ann: cook",
            "ann: until btnTaptpContinue 30",
            "ann: wait 4",
            "ann: tap btnTaptpContinue"};
  }

  /// Whatever the mishap did, the player comes back to a map with nothing over it.
  void BackOnTheMap() {
    const Json reached = Do("ann: reach LevelMap 60");
    EXPECT_TRUE(reached["ok"].AsBool()) << reached.Dump();
  }

  /// The coins and gems of a store's JSON text.
  static std::pair<int, int> Balances(const std::string& currency, const std::string& world) {
    const auto cr = Json::TryParse(currency).value_or(Json{});
    const auto w1 = Json::TryParse(world).value_or(Json{});
    return {w1["map_coin"].IsNull() ? 0 : w1["map_coin"].AsInt(),
            cr["pg"].IsNull() ? 0 : cr["pg"].AsInt()};
  }

  std::pair<int, int> OnDevice() {
    return Balances(Do("ann: get cr_i")["value"].Text(), Do("ann: get world1_i")["value"].Text());
  }

  std::pair<int, int> OnServer() {
    const auto store = [&](std::string_view name) {
      engine::ChildProcess query{
          "/usr/bin/sqlite3",
          {(folder.Path() / "server/mellowbrook.sqlite").string(),
           fmt::format("SELECT body FROM saves WHERE user_id = 1 AND store = '{}'", name)}};
      return query.Line().value_or("");
    };
    return Balances(store("cr_i"), store("world1_i"));
  }

  engine::Files::TemporaryFolder folder;
  Together games{{.names = {"ann"}, .data = folder.Path(), .arguments = {"--seed", "7"}}};
};

TEST_F(Outage, TheServersSaveAndTheDevicesAgreeAndNothingEarnedIsLost) {
  constexpr int kRounds = 30;
  std::mt19937 random{2026};
  const char* kMishaps[] = {"kill the game", "kill the server", "drop the line", "clock on",
                            "clock back"};
  Do("ann: level 1 11 3");
  Do("ann: cook");
  Do("ann: until btnTaptpContinue 30");
  Do("ann: wait 4");
  Do("ann: tap btnTaptpContinue");
  BackOnTheMap();
  Do("ann: wait 5");
  ASSERT_EQ(OnServer(), OnDevice());

  int agreed = 0, won = 0, skipped = 0;
  std::pair<int, int> before = OnDevice();
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<std::string> steps = PlayOne();
    const size_t moment = std::uniform_int_distribution<size_t>{0, steps.size()}(random);
    const std::string_view mishap = kMishaps[round % std::size(kMishaps)];
    SCOPED_TRACE(fmt::format("round {}: {} after step {}", round, mishap, moment));
    for (size_t step = 0; step <= steps.size(); ++step) {
      if (step == moment) {
        if (mishap == "kill the game") {
          Do("kill ann");
          Do("start ann");
        } else if (mishap == "kill the server") {
          Do("server kill");
          Do("ann: wait 20");
          Do("server start");
        } else if (mishap == "drop the line") {
          Do("ann: network off");
          Do("ann: wait 60");
          Do("ann: network on");
        } else {
          Do(mishap == "clock on" ? "ann: skip 7200" : "ann: skip -7200");
        }
      }
      if (step < steps.size()) {
        const Json answer = Do(steps[step]);
        // A step that the mishap made moot, such as a tap on a level that a killed game left.
        if (!answer["ok"].AsBool()) skipped += 1;
      }
    }
    BackOnTheMap();
    Do("ann: wait 30");  // Long enough for any back-off to end.
    const auto device = OnDevice(), server = OnServer();
    EXPECT_EQ(server, device);
    EXPECT_GE(device.first, before.first);  // Coins earned stay earned.
    agreed += server == device;
    won += device.first > before.first;
    before = device;
  }
  std::fprintf(stderr, "The saves agreed after %d of %d rounds of mishaps; %d rounds won coins.\n",
               agreed, kRounds, won);
  EXPECT_GE(won, kRounds / 2) << skipped << " steps were moot";  // Or nothing was at stake.
  EXPECT_EQ(Do("ann: problems")["value"], Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
