#include "game/social/SocialDataManager.h"

#include <thread>

#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/ServerUrl.h"
#include "tests/support/game/Game.h"
#include "tests/support/server/ChannelPlayer.h"

namespace game {
namespace {

/// A player whose save still names a team that the server no longer counts them in.
struct Stale {
  explicit Stale(bool knownToTheServer) {
    const test::Player me{ServerUrl::Server(), DataLoginUtils::GetDeviceID()};
    DataLoginUtils::SetSyncUserId(knownToTheServer ? static_cast<int>(me.id) : 999);
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    DataLoginUtils::SyncTeamId.Set(42);
    DataManager::GetInstance().GetDataSocial().teamName = std::string{"Old Bakers"};
  }
};

void LoadTeam(Game& game) {
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  social->LoadTeamDatas();
  for (int frame = 0; frame < 2000 && !social->fetchDataSucess(); ++frame) {
    game.Wait(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds{2});
  }
}

TEST(SocialCache, AnAnswerThatThePlayerIsInNoTeamForgetsTheStoredOneButARefusalDoesNot) {
  for (const bool known : {true, false}) {
    Game game = Game::Sandbox();
    const Stale save{known};
    LoadTeam(game);
    EXPECT_FALSE(SocialDataManager::Instance()->IsJoinTeam());
    EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), known ? 0 : 42) << known;
    EXPECT_EQ(std::string{DataManager::GetInstance().GetDataSocial().teamName},
              known ? "" : "Old Bakers");
  }
}

}  // namespace
}  // namespace game
