#include "engine/assets/Resources.h"
#include "engine/storage/Json.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Stage.h"
#include "tests/game/startup/HostTest.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

using HostileNumbers = HostTest;

// A host that sends numbers that parse but make no sense: the first level still has its guests
// and its goal, the first guest still comes, and the level can be won.
TEST_F(HostileNumbers, GiveWayToTheGamesOwn) {
  const Json shipped = Json::Parse(*Resources::Read("tables/GamePlay11.json"))["1"];
  Json stages = Json::Parse(*Resources::Read("tables/GamePlay11.json"));
  stages.Ensure("1").Set("CusNum", 0);
  stages.Ensure("1").Set("Goal", INT_MAX);
  Json orders = Json::Parse(*Resources::Read("tables/Cus_Order11.json"));
  orders.Set("1", Json::Array{});
  for (const char* delay : {"nan", "inf", "1e30", "-2"}) {
    SCOPED_TRACE(delay);
    for (const auto& file : std::filesystem::directory_iterator{data.Path()}) remove_all(file);
    host.On("Database.zip", {.body = Zipped({{"Database/GamePlay11.json", stages.Dump()},
                                             {"Database/Cus_Order11.json", orders.Dump()}})});
    ServeVersions(fmt::format(R"({{"db": "2", "TimeDelayCus": "{}"}})", delay));
    Game game{{}, OnHost()};
    ASSERT_TRUE(Reaches(game, GameConstan::id_MainScene));
    EXPECT_EQ(GameSetting::CUS_NUM, shipped["CusNum"].AsInt());
    EXPECT_EQ(GameSetting::GOAL, shipped["Goal"].AsInt());
    EXPECT_GT(GameSetting::Max_Cus, 0);
    EXPECT_FLOAT_EQ(GameSetting::_timeDelayInitCus, 1.5f);
    tools::FollowTutorials(game);
    EXPECT_TRUE(tools::Cook(game).won);
  }
}

}  // namespace
}  // namespace game
