/*
 * Tests the client's cache of teams and players, first against the game's own server and then
 * against a scripted peer whose answers the tests write. A fetch drops the ids already held, asks
 * for the rest in one request, stores the records and posts a load event that the fixture counts.
 * The cache lives in static maps, so the fixture empties them before each test. ApiUrl is a global
 * override too: it is set before a game starts and taken back once that game is gone.
 */
#include "game/social/SocialDataManager.h"

#include <thread>

#include "engine/storage/Settings.h"
#include "game/core/NotificationCenter.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/EventManager.h"
#include "game/online/ServerUrl.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"
#include "tests/support/server/ChannelPlayer.h"

namespace game {
namespace {

/// A player whose save still names a team that the server no longer counts them in.
struct Stale {
  // A true argument stores the id the server gave this device, a false one stores 999, so the same
  // saved team 42 meets either a real answer or a refusal.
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
  // Each turn advances the game by 0.02 seconds and also sleeps 2 real milliseconds, since the
  // answer comes in real time. After 2000 turns, 40 seconds of game time, it gives up without
  // failing, and the caller's expectations tell.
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
    // A known player gets an answer without a team, so the stored 42 becomes 0. For the refused id
    // 999 the 42 stays, although IsJoinTeam is false in both cases.
    EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), known ? 0 : 42) << known;
    EXPECT_EQ(std::string{DataManager::GetInstance().GetDataSocial().teamName},
              known ? "" : "Old Bakers");
  }
}

/// A form body as the server reads it: "%5B" is "[".
std::string FormText(std::string_view body) {
  std::string text;
  for (size_t at = 0; at < body.size(); ++at) {
    // Two characters must follow the "%", or it is copied as it stands. For "%5B", stoi reads "5B"
    // as 91, which is "[", and the two added here plus the loop's own step pass all three
    // characters.
    if (body[at] == '%' && at + 2 < body.size()) {
      text += static_cast<char>(std::stoi(std::string{body.substr(at + 1, 2)}, nullptr, 16));
      at += 2;
    } else {
      text += body[at] == '+' ? ' ' : body[at];
    }
  }
  return text;
}

/// The social cache against a server whose answers the test writes.
class SocialCacheFetch : public testing::Test {
 protected:
  // The peer's answers and the address are in place before the game starts, so its first requests
  // go there already. The team list answers with status 1 and the player list with status 0, yet
  // both carry a record to be cached.
  SocialCacheFetch() {
    peer.On("/apix/team_info_get_list",
            {.body = R"({"status":"1","data":{"7":"{\"id\":7,\"name\":\"Cooks\"}"}})"});
    peer.On("/apix/user_info_get_list",
            {.body = R"({"status":"0","data":{"3":"{\"id\":3,\"name\":\"Bob\"}"}})"});
    Settings::Override("ApiUrl", peer.Url());
    game.emplace(Save{}, Game::Options{.scene = kSandboxScene});
    SocialDataManager::dictTeamDatas().clear();
    SocialDataManager::dictMemberDatas().clear();
    NotificationCenter2::AddObserver(&listener, NotificationCenterEvent::TEAM_DATA_LOAD,
                                     [this] { ++teamPosts; });
    NotificationCenter2::AddObserver(&listener, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                     [this] { ++memberPosts; });
  }
  ~SocialCacheFetch() override {
    // The callbacks capture this fixture, so they are removed while it still exists. The game then
    // ends before the override is lifted, so no late request of its goes to another address.
    NotificationCenter2::RemoveObserver(&listener, NotificationCenterEvent::TEAM_DATA_LOAD);
    NotificationCenter2::RemoveObserver(&listener, NotificationCenterEvent::MEMBER_DATA_LOAD);
    game.reset();
    Settings::Override("ApiUrl", "");
  }

  /// The form fields of the requests to that path, in order.
  std::vector<std::string> Sent(std::string_view path) {
    // The half second gives requests under way time to reach the peer, so an empty result means
    // that nothing was sent.
    game->Wait(0.5f);
    std::vector<std::string> bodies;
    for (const auto& heard : peer.Requests()) {
      if (heard.target == path) bodies.push_back(FormText(heard.body));
    }
    return bodies;
  }

  test::ScriptedPeer peer;
  std::optional<Game> game;
  Object listener;
  int teamPosts = 0, memberPosts = 0;
};

TEST_F(SocialCacheFetch, OnlyTeamsNotHeldAreAskedForAndAnyAnswerWithRecordsFillsTheCache) {
  SocialDataManager::dictTeamDatas()[3] = TeamData{.id = 3, .name = "Bakers"};
  // Team 4 has an id but no name, and still counts as held.
  SocialDataManager::dictTeamDatas()[4] = TeamData{.id = 4};
  std::vector<int> held{3, 4};
  SocialDataManager::GetTeamDataList(held);
  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(Sent("/apix/team_info_get_list").empty());
  EXPECT_EQ(teamPosts, 0);

  std::vector<int> ids{3, 7, 4, 7};
  SocialDataManager::GetTeamDataList(ids);
  // The caller's list is cut down in place to the missing ids. Duplicates stay, so 7 is asked for
  // twice in the same request.
  EXPECT_EQ(ids, (std::vector<int>{7, 7}));
  const auto sent = Sent("/apix/team_info_get_list");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_THAT(sent[0], testing::HasSubstr("team_ids=[7,7]"));
  // Its status says nothing of the records it carries.
  ASSERT_TRUE(SocialDataManager::dictTeamDatas().contains(7));
  EXPECT_EQ(SocialDataManager::dictTeamDatas()[7].name, "Cooks");
  EXPECT_EQ(teamPosts, 1);

  std::vector<std::string> called;
  SocialDataManager::GetTeamData(7, [&](const TeamData& team) { called.push_back(team.name); });
  SocialDataManager::GetTeamData(9, [&](const TeamData& team) { called.push_back(team.name); });
  // Team 9 is not held, so its callback does not run, and the request count below shows that
  // nothing was asked for it either.
  EXPECT_THAT(called, testing::ElementsAre("Cooks"));
  SocialDataManager::CheckTeamDataExits({MemberData{.team_id = 3}, MemberData{.team_id = 7}});
  // Unlike GetTeamDataList with nothing missing, which posted no event above, this check posts
  // even when every team is held.
  EXPECT_EQ(teamPosts, 2);  // At once: nothing was missing.
  EXPECT_EQ(Sent("/apix/team_info_get_list").size(), 1U);
}

TEST_F(SocialCacheFetch, PlayersAreCachedTheSameWayAndTheOwnRecordFollowsTheStoredProfile) {
  // Player 3 becomes the player themself, so the profile event further down rewrites the cached
  // record "Bob" with the stored name and picture.
  DataLoginUtils::SetSyncUserId(3);
  SocialDataManager::CheckMemberDataExits({MemberData{.id = 3}});
  const auto sent = Sent("/apix/user_info_get_list");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_THAT(sent[0], testing::HasSubstr("user_ids=[3]"));
  EXPECT_EQ(memberPosts, 1);
  DataManager::GetInstance().GetDataSocial().avatarId = 5;
  DataLoginUtils::SyncFullName.Set("Bobby");
  EventManager::RaiseOnUserChangeProfileEvent();
  std::string name;
  SocialDataManager::GetUserData(3, [&](const MemberData& member) { name = member.name; });
  EXPECT_EQ(name, "Bobby");
  EXPECT_EQ(SocialDataManager::dictMemberDatas()[3].avatar_id, 5);

  EventManager::RaiseLogoutEvent();
  EXPECT_TRUE(SocialDataManager::dictMemberDatas().empty());
}

TEST(SocialCacheProfile, OnlyAProfileTheServerTookIsKept) {
  // For this call status 0 means taken and 1 means refused, so only the second round may change
  // the stored profile.
  for (const char* status : {"1", "0"}) {
    SCOPED_TRACE(status);
    test::ScriptedPeer peer;
    peer.On("/apix/user_change_profile", {.body = fmt::format(R"({{"status":"{}"}})", status)});
    Settings::Override("ApiUrl", peer.Url());
    {
      // The inner scope ends the game before the override is lifted below.
      Game game = Game::Sandbox();
      DataSocial& social = DataManager::GetInstance().GetDataSocial();
      social.avatarId = 1;
      DataLoginUtils::SyncFullName.Set("Ann");
      SocialDataManager::ChangeProfile(4, "Annie", "");
      std::string sent;
      ASSERT_TRUE(game.WaitFor(
          [&] {
            for (const auto& heard : peer.Requests()) {
              if (heard.target == "/apix/user_change_profile") sent = FormText(heard.body);
            }
            return !sent.empty();
          },
          5));
      // The peer has heard the request by now, but the game may not have handled the answer;
      // without this wait the old values could still be read.
      game.Wait(0.5f);
      EXPECT_THAT(sent, testing::HasSubstr(
                            R"(new_profile={"avatar_id":4,"avatar_url":"","fullname":"Annie"})"));
      const bool taken = std::string_view{status} == "0";
      EXPECT_EQ(social.avatarId.Get(), taken ? 4 : 1);
      EXPECT_EQ(DataLoginUtils::SyncFullName.Get(), taken ? "Annie" : "Ann");
      EXPECT_EQ(social.changeProfile.Get(), taken ? 1 : 0);
    }
    Settings::Override("ApiUrl", "");
  }
}

}  // namespace
}  // namespace game
