/*
 * Drives the team screen as a player would, by taps on the map, and checks what it shows against
 * what the server says. The fixture logs in one account twice over: the game plays it, and a test
 * client with the same device id asks the server directly. Tests that need no server open the
 * screen in a sandbox and set the stored team id or raise team events by hand. Answers come over
 * real time, so steps that depend on the server are polled with Eventually, while fixed waits
 * cover animations and tips. Settings, the language and the team size limit are global, so a test
 * that changes the last two puts them back.
 */
#include "game/social/UISocialHandle.h"

#include "engine/assets/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Social.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/social/AboutTeam.h"
#include "game/social/GameSocketManager.h"
#include "game/social/MyTeam.h"
#include "game/social/RatingController.h"
#include "game/social/badges/DesignBadge.h"
#include "game/social/badges/TeamBadge.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tests/game/social/TeamOnline.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

/// On the map at a level with teams, logged in as a player with a name of their own.
struct Ready {
  std::string name = "Ann";
  // Minus one leaves the id from the login alone, while 0 is stored as given and stands for a
  // player without an id.
  int userId = -1;  ///< The server's, unless given.
  bool channel = true;
};

bool ConnectedSoon(Game& game) {
  return Eventually(game, [] {
    // The instance is fetched again on each poll and may be null, so the check for it comes before
    // the call.
    const Ref<GameSocketManager> socket = GameSocketManager::Instance();
    return socket && socket->IsConnected();
  });
}

/// A player of level 30 who has been shown the team button, so that no tutorial points at it.
Save Taught() {
  return Regular(30).With([] {
    // Both lessons are marked as seen. The chat tests below mark only the first one, so that the
    // lesson about hearts still starts.
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_SOCIAL, 1);
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_ASKHEART, 1);
  });
}

/// That player on the map, logged in to the game's own server, with no team.
class SocialHub : public testing::Test {
 protected:
  explicit SocialHub(const Save& save = Taught()) : game{save} {
    // The client uses the game's own device id, so both are the same account, and a call through
    // it shows what the server holds for the player in the game.
    me.emplace(ServerUrl::Server(), DataLoginUtils::GetDeviceID());
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
  }

  void Prepare(const Ready& ready) {
    DataLoginUtils::SyncFullName.Set(ready.name);
    // A negative id is skipped, not stored, so an id changed by an earlier call stays until
    // somebody sets it again.
    if (ready.userId >= 0) DataLoginUtils::SetSyncUserId(ready.userId);
    if (ready.channel) {
      GameSocketManager::Instance()->InitSocket();
      ASSERT_TRUE(ConnectedSoon(game));
    } else {
      GameSocketManager::Instance()->CloseSocket();
    }
  }

  OnMap game;
  std::optional<test::Player> me;
};

TEST_F(SocialHub, TheTeamButtonAsksForWhatIsMissingBeforeItOpens) {
  const struct {
    const char* what;
    Ready ready;
    const char* shows;
  } kCases[] = {
      {"a guest's name", {.name = ""}, "UIProfile"},
      {"the name a new account gets", {.name = "Guest{}"}, "UIProfile"},
      {"a closed channel", {.channel = false}, "TipText"},
      {"no user id", {.userId = 0}, "UIMapHandle"},
      {"everything", {}, "UISocialHandle"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    Ready ready = each.ready;
    // The id is known only once the server has given it, so the name is filled in here: id 17
    // makes "Guest17".
    if (ready.name.find("{}") != std::string::npos) ready.name = fmt::format("Guest{}", me->id);
    Prepare(ready);
    game.Tap("btnSocial").Wait(0.3f);  // A tip is gone within a second.
    EXPECT_TRUE(game.IsShown(each.shows));
    // The string_view compares the letters, where two const char pointers would compare addresses.
    // Only the last case may open the team screen.
    EXPECT_EQ(game.IsShown("UISocialHandle"), std::string_view{each.shows} == "UISocialHandle");
    // Whatever opened is closed again, so that the next case starts from the bare map.
    if (game.IsShown("UIProfile")) game.Tap("btnClose").Wait(1);
    if (game.IsShown("UISocialHandle")) game.Tap("btnClose").Wait(1);
    game.Wait(3);  // A tip fades by itself.
    // The case without an id stored 0, and Prepare leaves the id alone by default, so without this
    // line the case after it would run without an id too.
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
  }
}

TEST_F(SocialHub, TheTeamButtonFirstSendsAProfileThatTheServerHasNotTakenYet) {
  Prepare({});
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  // Zero marks the profile as still to be sent, and the server's acceptance turns it to 1.
  social.changeProfile = 0;
  game.Tap("btnSocial");
  // Only the server's answer to the profile marks it as taken.
  EXPECT_TRUE(Eventually(game, [&] { return social.changeProfile.Get() == 1; }));
  EXPECT_TRUE(game.IsShown("UISocialHandle"));
}

TEST(SocialHubGate, BelowItsLevelOrOfflineTheButtonOnlyExplains) {
  {
    OnMap game{Regular(8)};  // No tutorial points at the button this early.
    game.Tap("btnSocial").Wait(1.5f);
    EXPECT_TRUE(game.IsShown("popupUnlockSocial"));
    // The popup names level 22, and this player is at level 8.
    EXPECT_THAT(game.Text("txtContent"), testing::HasSubstr("22"));
    EXPECT_FALSE(game.IsShown("UISocialHandle"));
  }
  OnMap game{Taught(), {.offline = true}};
  game.Tap("btnSocial").Wait(1.5f);
  EXPECT_TRUE(game.IsShown("UINoInternetHandle"));
  EXPECT_FALSE(game.IsShown("UISocialHandle"));
}

TEST_F(SocialHub, EachTabIsReachedAndLeftByTapsAndAPlayerWithoutATeamSeesTheNoTeamTabs) {
  Prepare({});
  DataLoginUtils::SyncTeamId.Set(0);
  game.Tap("btnSocial").Wait(1.5f);
  ASSERT_TRUE(UISocialHandle::Instance);
  const UISocialHandle& hub = *UISocialHandle::Instance;
  EXPECT_FALSE(hub.TeamJoined());
  EXPECT_EQ(hub.SelectedTab(), UISocialHandle::kCreate);
  // The first tab is the form that founds a team.
  EXPECT_TRUE(game.IsShown("panelCreate/CreateTeam/fields/btnCreate"));
  // Without a team tabs 0, 2 and 4 are in use; tabs 1 and 3, the chat and the own team, belong to
  // members.
  EXPECT_FALSE(game.IsShown("tab1"));
  EXPECT_FALSE(game.IsShown("tab3"));

  // The join tab lists the server's suggestions, which say what to do when there are none, and
  // leads to the search, which leads back.
  game.Tap("tab2");
  EXPECT_EQ(hub.SelectedTab(), UISocialHandle::kJoin);
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("panelJoin/JoinTeam/objEmpty"); }));
  EXPECT_EQ(game.Text("panelJoin/JoinTeam/objEmpty"),
            "No team to suggest right now. Search by name, or start your own!");
  game.Tap("btnOpenSearch").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("uiFindTeam/FindTeam/_txtTeamName"));
  EXPECT_FALSE(game.IsShown("uiMain"));
  game.Tap("btnBackFind").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("panelJoin"));

  // The last two entries tap the same tab twice in a row, which must leave its panel open rather
  // than toggle it away.
  for (const auto& [tab, panel] : {std::pair{"tab4", "panelRatings"},
                                   {"tab2", "panelJoin"},
                                   {"tab0", "panelCreate"},
                                   {"tab0", "panelCreate"}}) {
    SCOPED_TRACE(tab);
    game.Tap(tab).Wait(0.5f);
    EXPECT_TRUE(game.IsShown(panel));
    int shown = 0;
    for (const char* each :
         {"panelCreate", "panelChat", "panelJoin", "panelMyTeam", "panelRatings", "panelFriends"}) {
      // Each visible panel adds one, so a sum of 1 proves that the panel left behind was closed as
      // well as that the new one opened.
      shown += game.IsShown(each);
    }
    EXPECT_EQ(shown, 1);
  }

  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("UISocialHandle"));
  // The static instance must be cleared with the screen, since other code and tests take it as the
  // sign that the screen is open.
  EXPECT_FALSE(UISocialHandle::Instance);
}

/// The team the server says this player is in; 0 for none.
int64_t TeamOnServer(test::Player& player) {
  // The team comes as JSON text inside the JSON answer, so it is parsed a second time. A player
  // without a team has no string there, which gives 0.
  const auto info = player.Call("team_me")["data"]["team_info"];
  if (!info.is_string()) return 0;
  // With exceptions turned off a broken text gives a discarded value, which is no object and so
  // counts as no team. A missing join_status reads as -1, so only an explicit 0 counts as
  // membership, and a pending request gives 0.
  const auto team = nlohmann::json::parse(info.get<std::string>(), nullptr, false);
  return team.is_object() && team.value("join_status", -1) == 0 ? team.value("id", 0) : 0;
}

/// A team founded on the server by another player.
int64_t FoundedBy(const std::string& device, const std::string& name, bool isPrivate) {
  // Each device name is an account of its own, so a test that needs several teams passes different
  // ones. The team id converts straight from the JSON, which throws if the server sent none.
  test::Player owner{ServerUrl::Server(), device};
  return owner.Call("team_create", {{"team_name", name},
                                    {"team_avatar_id", "307120509"},
                                    {"team_avatar_url", ""},
                                    {"team_type", isPrivate ? "1" : "0"},
                                    {"team_description", "Bread at noon"},
                                    {"require_star", "0"}})["data"]["team_id"];
}

TEST_F(SocialHub, AFounderMakesATeamByTapsSeesItAndLeavesIt) {
  Prepare({});
  DataLoginUtils::SyncTeamId.Set(0);
  OnMap::Currency().Gems = 50;
  game.Tap("btnSocial").Wait(1.5f);
  game.Tap("_txtTeamName").Type("Crumbs").Tap("btnCreate");
  // The stored id changes only once the server has answered the founding, so it serves as the
  // signal to go on.
  ASSERT_TRUE(Eventually(game, [] { return DataLoginUtils::SyncTeamId.Get() != 0; }));
  game.Wait(0.3f);
  const UISocialHandle& hub = *UISocialHandle::Instance;
  EXPECT_TRUE(hub.TeamJoined());
  EXPECT_EQ(hub.SelectedTab(), UISocialHandle::kChat);
  EXPECT_EQ(game.Text("txtName"), "Crumbs");
  // Founding costs 20 gems: 50 before, 30 after.
  EXPECT_EQ(OnMap::Currency().Gems.Get(), 30);
  EXPECT_EQ(TeamOnServer(*me), DataLoginUtils::SyncTeamId.Get());

  // The own team's tab lists its one member; its details offer the owner the editor.
  game.Tap("tab3");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("ItemMember"); }));
  EXPECT_EQ(game.Text("panelMyTeam/MyTeam/txtMember"), "1/30");
  game.Tap("btnAboutTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objAboutMyteam/AboutTeam/btnLeave"); }));
  EXPECT_TRUE(game.IsShown("objAboutMyteam/AboutTeam/btnEdit"));
  EXPECT_FALSE(game.IsShown("objAboutMyteam/AboutTeam/btnJoin"));
  EXPECT_EQ(game.Text("objAboutMyteam/AboutTeam/header/txtTeamName"), "Crumbs");

  // Leaving asks once more, and a player who stays keeps the team.
  game.Tap("btnLeave").Wait(0.2f).Tap("btnStay").Wait(0.2f);
  // The server is asked here, not the screen, because only it can tell that staying sent nothing.
  EXPECT_NE(TeamOnServer(*me), 0);
  game.Tap("btnLeave").Wait(0.2f).Tap("btnLeaveYes");
  // The hub reference is still good here, as leaving a team changes the tabs but keeps the screen
  // open.
  ASSERT_TRUE(Eventually(game, [&] { return !hub.TeamJoined(); }));
  game.Wait(0.3f);
  EXPECT_EQ(hub.SelectedTab(), UISocialHandle::kCreate);
  EXPECT_TRUE(game.IsShown("panelCreate"));
  EXPECT_FALSE(game.IsShown("objAboutMyteam"));
  EXPECT_EQ(game.Text("txtName"), "No team yet");
  EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), 0);
  EXPECT_EQ(std::string{DataManager::GetInstance().GetDataSocial().teamName}, "");
  EXPECT_EQ(TeamOnServer(*me), 0);
}

TEST_F(SocialHub, AnOwnerEditsTheTeamFromItsDetailsStartingFromItsOwnBadge) {
  // The team is founded through the test client, behind the game's back. The game learns of it
  // from the stored id and the LoadTeamDatas call below.
  const int64_t team = me->Call("team_create", {{"team_name", "Bakers"},
                                                {"team_avatar_id", "307120509"},
                                                {"team_avatar_url", ""},
                                                {"team_type", "0"},
                                                {"team_description", ""},
                                                {"require_star", "1"}})["data"]["team_id"];
  Prepare({});
  DataLoginUtils::SyncTeamId.Set(static_cast<int>(team));
  SocialDataManager::Instance()->LoadTeamDatas();
  game.Tap("btnSocial").Wait(1.5f);
  // The badge in the header leads to the team's details as well as its tab does.
  game.Tap("_avataTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objAboutMyteam/btnEdit"); }));
  EXPECT_EQ(game.Text("objAboutMyteam/header/txtTeamName"), "Bakers");
  game.Tap("objAboutMyteam/btnBackOwn").Wait(0.3f);
  EXPECT_FALSE(game.IsShown("objAboutMyteam"));
  EXPECT_TRUE(game.IsShown("uiMain"));
  game.Tap("tab3");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("ItemMember"); }));
  game.Tap("btnAboutTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objAboutMyteam/btnEdit"); }));
  game.Tap("objAboutMyteam/btnEdit").Wait(0.3f);
  EXPECT_EQ(game.Text("inputTeamName/entry"), "Bakers");

  // The screen's own create form, hidden under the editor, has nothing to say of this badge.
  game.Tap("objEditTeam/btnBadge").Wait(0.3f);
  ASSERT_TRUE(DesignBadgeController::instance);
  // The badge number is read in pairs of digits from the right: 307120509 splits into 3, 07, 12,
  // 05 and 09.
  EXPECT_EQ(DesignBadgeController::instance->Preview(), (BadgeParts{3, 7, 12, 5, 9}));
  game.Tap("DesignBadge/btnClose").Wait(0.3f);

  // End puts the caret behind the last letter, and six BackSpaces then clear the six letters of
  // "Bakers" before the new name is typed.
  game.Tap("inputTeamName").PressKey("End");
  for (int letter = 0; letter < 6; ++letter) game.PressKey("BackSpace");
  game.Type("Cooks").Tap("btnSave");
  ASSERT_TRUE(Eventually(game, [&] { return game.Text("txtName") == "Cooks"; }));
  // The header could change from local data alone, so the server is asked whether it has the new
  // name too.
  const auto info = me->Call("team_get_info", {{"team_id", std::to_string(team)}});
  EXPECT_THAT(info.dump(), testing::HasSubstr("Cooks"));
  EXPECT_TRUE(UISocialHandle::Instance->TeamJoined());
  EXPECT_TRUE(game.IsShown("panelMyTeam"));
}

TEST_F(SocialHub, ASearchFindsAPublicTeamToJoinAndAPrivateOneTakesARequestThatCanBeTakenBack) {
  FoundedBy("carol", "Cooks", true);
  const int64_t bakers = FoundedBy("bob", "Bakers", false);
  Prepare({});
  DataLoginUtils::SyncTeamId.Set(0);
  game.Tap("btnSocial").Wait(1.5f).Tap("tab2").Wait(0.5f).Tap("btnOpenSearch");
  const auto search = [&](std::string_view name) {
    // Typing adds to what the field holds, so the field must be empty when this runs; the second
    // search below first deletes the four letters of "Cook".
    game.Tap("_txtTeamName").Type(name).Tap("btnSearch");
    ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("ItemTeamJoin"); }));
    game.Tap("ItemTeamJoin");
    ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("uiAboutTeam/AboutTeam/btnJoin"); }));
  };

  // A private team: the tap asks, the panel offers to take the request back, and doing so
  // offers to ask again.
  search("Cook");
  EXPECT_EQ(game.Text("uiAboutTeam/AboutTeam/txtTeamType"), "By request only");
  // The founder of that team was given no name, so the list shows the guest name that the server
  // made up.
  EXPECT_THAT(game.Text("uiAboutTeam/objItemMember/txtTeamName"), testing::StartsWith("Guest"));
  game.Tap("btnJoin");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("btnCanceTeam"); }));
  EXPECT_FALSE(game.IsShown("uiAboutTeam/AboutTeam/btnJoin"));
  EXPECT_FALSE(UISocialHandle::Instance->TeamJoined());
  // A pending request is kept as the player's team record too. A record alone therefore does not
  // mean membership: TeamJoined is false here, and the join status tells the two apart.
  EXPECT_EQ(SocialDataManager::GetMyTeamData()->join_status, TeamData::kPending);
  game.Tap("btnCanceTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("uiAboutTeam/AboutTeam/btnJoin"); }));
  EXPECT_EQ(SocialDataManager::GetMyTeamData(), nullptr);

  // A public one: the tap makes a member, and the screen turns to the member's tabs.
  game.Tap("btnBack").Wait(0.3f);
  EXPECT_TRUE(game.IsShown("uiFindTeam"));  // Back to the search it came from.
  game.Tap("_txtTeamName");
  for (int letter = 0; letter < 4; ++letter) game.PressKey("BackSpace");
  search("Bake");
  game.Tap("btnJoin");
  ASSERT_TRUE(Eventually(game, [] { return UISocialHandle::Instance->TeamJoined(); }));
  game.Wait(0.3f);
  EXPECT_EQ(UISocialHandle::Instance->SelectedTab(), UISocialHandle::kChat);
  EXPECT_FALSE(game.IsShown("uiAboutTeam"));
  EXPECT_FALSE(game.IsShown("uiFindTeam"));  // The search has done its work.
  EXPECT_TRUE(game.IsShown("panelChat"));
  EXPECT_EQ(game.Text("txtName"), "Bakers");
  EXPECT_EQ(DataLoginUtils::SyncTeamId.Get(), bakers);
  EXPECT_EQ(TeamOnServer(*me), bakers);
}

TEST_F(SocialHub, AJoinIsRefusedOnTheSpotForTooFewStarsOrAFullTeamAndAMemberSwitchesTeams) {
  const int64_t cooks = FoundedBy("carol", "Cooks", false);
  FoundedBy("bob", "Bakers", false);
  // The join is made on the server directly; the stored id and the load below bring the game into
  // line with it.
  me->Join(cooks);
  Prepare({});
  DataLoginUtils::SyncTeamId.Set(static_cast<int>(cooks));
  OnMap::Currency().TotalStars = 40;
  SocialDataManager::Instance()->LoadTeamDatas();
  game.Tap("btnSocial").Wait(1.5f);
  ASSERT_TRUE(UISocialHandle::Instance->TeamJoined());
  // TeamJoined is already true from the stored id, before the server has answered. The cases below
  // need the loaded record, so the wait is for that.
  ASSERT_TRUE(Eventually(game, [] {
    const TeamData* own = SocialDataManager::GetMyTeamData();
    return own && own->join_status == TeamData::kMember;
  }));

  // The rankings lead to another team's details too.
  game.Tap("tab4");
  ASSERT_TRUE(Eventually(game, [&] {
    return RatingController::Instance && RatingController::Instance->GlobalRows() >= 2;
  }));
  game.Wait(0.3f);
  // The row's place in the ranking is not fixed, so it is found by the team it holds. Its path is
  // kept as text and used again for each tap.
  std::string bakersRow;
  for (const tools::Shown& shown : game.Tree()) {
    if (const auto* row = shown.node->Get<ItemTeamAbout>(); row && row->Team().name == "Bakers")
      bakersRow = shown.node->Path();
  }
  ASSERT_FALSE(bakersRow.empty());
  AboutTeam* about = UISocialHandle::Instance->AboutOtherTeam();
  // The limits are tried at their edges with 40 stars owned: 40 required lets the player through
  // to the question, 41 does not. Bakers has one member, so a limit of 1 makes it full.
  const struct {
    const char* what;
    int required, most;
    const char* tip;  ///< None: the team can be joined.
  } kCases[] = {
      {"exactly the stars owned", 40, 30, nullptr},
      {"one star more", 41, 30, "You need more stars to join this team."},
      {"a full team", 0, 1, "This team is full."},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    game.Tap(bakersRow);
    ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("uiAboutTeam/AboutTeam/btnJoin"); }));
    game.Wait(1);  // The cover over the question lingers a moment.
    // The server's own team asks for no stars, so a copy is altered and shown again in place of
    // the loaded one. Nothing on the server changes, and the next case loads the real team afresh
    // by its row.
    TeamData team = about->CurrentTeam();
    team.require_star = each.required;
    about->ShowAboutTeam({}, team);
    GameSetting::_maxMember = each.most;
    game.Tap("uiAboutTeam/AboutTeam/btnJoin").Wait(0.2f);
    if (each.tip) {
      ASSERT_TRUE(game.IsShown("TipText"));
      EXPECT_EQ(game.Text("txtMsg"), each.tip);
      EXPECT_FALSE(game.IsShown("_noticeJoinTeam"));
    } else {
      // A member of another team is asked to leave it first.
      EXPECT_TRUE(game.IsShown("_noticeJoinTeam"))
          << (game.IsShown("TipText") ? game.Text("txtMsg") : "no tip");
      // Declining keeps the old team, which the check after the loop confirms on the server.
      game.Tap("btnKeep").Wait(0.2f);
      EXPECT_FALSE(game.IsShown("_noticeJoinTeam"));
    }
    // The limit is a static shared by every screen and later test, so it goes back to 30 before
    // the next case.
    GameSetting::_maxMember = 30;
    // The long wait also lets a tip fade, so that the next case does not take it for its own.
    game.Tap("uiAboutTeam/AboutTeam/buttons/btnBack").Wait(2);
  }
  EXPECT_EQ(TeamOnServer(*me), cooks);

  game.Tap(bakersRow);
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("uiAboutTeam/AboutTeam/btnJoin"); }));
  game.Wait(1);
  game.Tap("uiAboutTeam/AboutTeam/btnJoin").Wait(0.2f).Tap("btnSwitch");
  // Until the switch, the details stay over the old team's tabs: no team's tabs show meanwhile.
  bool sawNoTeamTabs = false, sawDetailsGo = false;
  // Both flags are gathered on each poll and only while the switch is unfinished, since the
  // details are meant to close once it is done. The own record may be missing between leaving and
  // joining, hence the null check.
  ASSERT_TRUE(Eventually(game, [&] {
    const TeamData* own = SocialDataManager::GetMyTeamData();
    const bool switched = own && own->name == "Bakers" && own->join_status == TeamData::kMember &&
                          UISocialHandle::Instance->TeamJoined();
    if (!switched) {
      sawNoTeamTabs |= game.IsShown("uiMain/tabs/tab0");
      sawDetailsGo |= !game.IsShown("uiAboutTeam/AboutTeam");
    }
    return switched;
  }));
  EXPECT_FALSE(sawNoTeamTabs);
  EXPECT_FALSE(sawDetailsGo);
  EXPECT_FALSE(game.IsShown("uiAboutTeam/AboutTeam"));
  game.Wait(0.5f);
  EXPECT_NE(TeamOnServer(*me), cooks);
  EXPECT_EQ(TeamOnServer(*me), DataLoginUtils::SyncTeamId.Get());
  EXPECT_EQ(game.Text("txtName"), "Bakers");
  game.Wait(5);  // The overlay of the switch goes by itself.
}

TEST(SocialHubLook, EachTeamScreenFitsInEveryLanguageAtEachWindowShape) {
  // Wide letters and long numbers fill the fields, so that a text that fits here leaves room for
  // ordinary ones.
  const TeamData team{.id = 7,
                      .name = "WWWWWWWWWWWW",
                      .avatar_id = 307120509,
                      .type = 1,
                      .description = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                      .member = 30,
                      .score = 999999,
                      .total_help_boost = 9999,
                      .total_help_heart = 9999,
                      .require_star = 9999};
  const std::vector<MemberData> members(4, MemberData{.name = "WWWWWWWWWWWW", .score = 9999});
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(window.x);
    // The window's shape is given when the game starts, so each shape gets a new game, and the
    // languages are changed within it.
    Game game{Save{}, {.size = window, .scene = kSandboxScene}};
    game.Open("Prefabs/UISocial");
    UISocialHandle& hub = *UISocialHandle::Instance;
    AboutTeam& other = *hub.AboutOtherTeam();
    AboutTeam& own = *hub.AboutOwnTeam();
    const auto notice = [&](AboutTeam& panel, const char* name) {
      panel.GetNode().Find(name)->SetActive(true);
    };
    // The order matters, as the screens are opened one after another in the same hub. The notices
    // are switched on in a panel that the entry before has filled, and the request relies on the
    // pending record it sets for the same team 7.
    const struct {
      const char* what;
      std::function<void()> show;
    } kScreens[] = {
        {"the create form", [&] { hub.UpdateUI(UISocialHandle::kCreate); }},
        {"the gem warning", [&] { hub.OpenUIWarning(); }},
        {"the suggestions", [&] { hub.UpdateUI(UISocialHandle::kJoin); }},
        {"the search", [&] { hub.OpenUIFindTeam(); }},
        {"another team", [&] { other.ShowAboutTeam(members, team); }},
        {"leaving for it", [&] { notice(other, "_noticeJoinTeam"); }},
        {"a request",
         [&] {
           SocialDataManager::Instance()->SetTeamData(
               TeamData{.id = 7, .join_status = TeamData::kPending});
           other.ShowAboutTeam(members, team);
         }},
        {"the own team",
         [&] {
           // The player takes the id of the team's owner, so the panel is laid out as its owner
           // sees it.
           DataLoginUtils::SetSyncUserId(team.owner_id);
           own.ShowAboutMyTeam(team);
           hub.OpenUIAboutMyteam();
         }},
        {"leaving it", [&] { notice(own, "warningLeave"); }},
    };
    for (const Language& language : Localisation::Languages()) {
      SCOPED_TRACE(language.name);
      Localisation::SetLanguage(language.name);
      for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        screen.show();
        game.Wait(0.1f);
        EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());
      }
      // The last screens leave the own team's panels and a warning open, so these calls bring the
      // hub back to a player without a team before the next language starts from the create form.
      hub.SetTeamJoined(false);
      hub.CloseUIFindTeam();
      hub.CloseUIAboutTeam();
      hub.GetNode().Find("objWarning")->SetActive(false);
    }
    // The language is global and outlives this game, so the fallback is set again for whatever
    // runs next.
    Localisation::SetLanguage(Localisation::kFallbackLanguage);
  }
}

TEST(SocialHubBadge, ShortBadgesTakeTheLastIconColourAndNoBadgeChangesNothing) {
  Game game = Game::Sandbox();
  Node& popup = game.Open("Prefabs/UISocial");
  UISocialHandle& hub = *popup.GetInChildren<UISocialHandle>();
  Node& view = game.Open("Prefabs/UI/Social/TeamBadge");
  ItemBadgeController& badge = *view.GetInChildren<ItemBadgeController>();

  hub.ConvertAvatarTeam(123456789, badge);
  // Nine digits give all five parts: 1, 23, 45, 67 and 89.
  EXPECT_EQ(hub.LastBadge(), (std::array{1, 23, 45, 67, 89}));
  hub.ConvertAvatarTeam(1010102, badge);
  // Seven digits give only four parts: 1, 01, 01 and 02. The fifth, the icon's colour, stays at
  // the 89 of the badge before.
  EXPECT_EQ(hub.LastBadge(), (std::array{1, 1, 1, 2, 89}));
  hub.ConvertAvatarTeam(999, badge);
  // Three digits are too few for a badge, so the parts of the last one stand.
  EXPECT_EQ(hub.LastBadge(), (std::array{1, 1, 1, 2, 89}));

  // A peer's badge beyond every list: nothing out of range is drawn, and colour 0 draws white.
  hub.ConvertAvatarTeam(1399259900, badge);
  // This number splits into 13, 99, 25, 99 and 00; the background and the icon fall back to the
  // first picture of their lists.
  EXPECT_EQ(badge.Parts().bg, 1);
  EXPECT_EQ(badge.Parts().icon, 1);
  hub.ConvertAvatarTeam(108010200, badge);
  // 108010200 ends in 00, so the icon's colour is 0 and the picture is drawn untinted.
  EXPECT_EQ(view.Find("imgBadgeIcon")->Require<Image>().color, kWhite);

  // A badge number of 0 means that there is none, so the badge is hidden even though a name is
  // given.
  hub.SetAvata("Bakers", 0);
  EXPECT_FALSE(popup.Find("_avataTeam")->IsActiveSelf());
}

TEST(SocialHubState, AMemberOpensOnTheChatWithTheTeamInTheHeader) {
  Game game = Game::Sandbox();
  // The stored id alone makes the player a member here: the sandbox has no login, and the header
  // is filled from the saved name and badge.
  DataLoginUtils::SyncTeamId.Set(42);
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  social.avatarTeamId = 307120509;
  social.teamName = std::string{"Bakers"};
  game.Open("Prefabs/UISocial");
  ASSERT_TRUE(UISocialHandle::Instance);
  EXPECT_TRUE(UISocialHandle::Instance->TeamJoined());
  EXPECT_EQ(UISocialHandle::Instance->SelectedTab(), UISocialHandle::kChat);
  EXPECT_TRUE(game.IsShown("panelChat"));
  EXPECT_TRUE(game.IsShown("tab1"));
  EXPECT_TRUE(game.IsShown("tab3"));
  EXPECT_FALSE(game.IsShown("tab0"));
  EXPECT_FALSE(game.IsShown("tab2"));
  EXPECT_TRUE(game.IsShown("_avataTeam"));
  EXPECT_FALSE(game.IsShown("objAvatarDefault"));
  EXPECT_EQ(game.Text("txtName"), "Bakers");

  // A reply that counts the player out turns the screen to the no-team tabs at once.
  EventManager::RaiseTeamDataEvent(TeamData{.id = 42}, TeamData{});
  // The event carries the team before and the team after; an empty record as the second one is
  // what takes the player out.
  game.Wait(0.1f);
  EXPECT_FALSE(UISocialHandle::Instance->TeamJoined());
  EXPECT_TRUE(game.IsShown("panelCreate"));
  EXPECT_TRUE(game.IsShown("objAvatarDefault"));
}

// The chat and the friends lie exactly over the team screen: a close button of the screen beneath
// that peeked out beside theirs read as a second way to close them, and its ribbon peeked out
// behind theirs.
TEST(SocialHubChat, TheChatAndTheFriendsCoverTheTeamScreenItsRibbonAndItsCloseButton) {
  for (const std::string_view screen :
       {"Prefabs/UI/Social/TeamChat", "Prefabs/UI/Social/Friends"}) {
    SCOPED_TRACE(screen);
    Game game = Game::Sandbox();
    // With this lesson marked as seen, no tutorial starts over the chat while its parts are
    // measured.
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_ASKHEART, 1);
    DataLoginUtils::SyncTeamId.Set(42);
    game.Open("Prefabs/UISocial");
    game.Open(screen);
    game.Wait(1);
    // Visible parts are grouped by name, so each name should hold two rectangles, one from the
    // team screen and one from the screen over it.
    std::map<std::string, std::vector<Rect>> parts;
    for (const tools::Shown& shown : game.Tree()) {
      const std::string& name = shown.node->name;
      if (name == "panel" || name == "btnClose" || name == "ribbon")
        parts[name].push_back(shown.rect);
    }
    for (const auto& [name, rects] : parts) {
      SCOPED_TRACE(name);
      // This stops before the two reads below when a part is missing, which would otherwise run
      // past the end of the list.
      ASSERT_EQ(rects.size(), 2u);
      EXPECT_EQ(rects[0], rects[1]);
    }
    // A name that neither screen shows has no entry and would slip through the loop, so the count
    // makes sure that all three were compared.
    EXPECT_EQ(parts.size(), 3u);
  }
}

TEST(SocialHubState, AMemberWhoseTeamIsNotStoredWaitsForItRatherThanReadNoTeam) {
  Game game = Game::Sandbox();
  // Only the id is stored, with neither name nor badge, so the header knows that there is a team
  // but not which.
  DataLoginUtils::SyncTeamId.Set(42);
  game.Open("Prefabs/UISocial");
  EXPECT_EQ(game.Text("txtName"), "Loading…");
  EXPECT_TRUE(game.IsShown("objAvatarDefault"));
  // Nor is its own tab a blank panel meanwhile: offline, it says that the team could not come.
  UISocialHandle::Instance->UpdateUI(UISocialHandle::kMyTeam);
  game.Wait(0.1f);
  EXPECT_TRUE(game.IsShown("panelMyTeam/objError/btnRetry"));
  EXPECT_FALSE(game.IsShown("btnAboutTeam"));
  // Offline, the rankings say that they could not be had, rather than show two bare buttons.
  UISocialHandle::Instance->UpdateUI(UISocialHandle::kRatings);
  game.Wait(0.1f);
  EXPECT_EQ(game.Text("rating/objLoading/txtLoading"),
            "Something went wrong. Please try again later.");
  UISocialHandle::Instance->UpdateUI(UISocialHandle::kJoin);  // And so do the suggestions.
  game.Wait(0.1f);
  EXPECT_EQ(game.Text("JoinTeam/objLoading/txtLoading"),
            "Something went wrong. Please try again later.");
  // With the cloud of a failure, not the pale rows of teams on their way.
  EXPECT_TRUE(game.IsShown("JoinTeam/objLoading/failed"));
  EXPECT_FALSE(game.IsShown("JoinTeam/objLoading/waiting"));
  // The late answer goes from an empty record to a full one with member status, and the header
  // swaps its placeholder for the name and the badge without being opened again.
  EventManager::RaiseTeamDataEvent(
      TeamData{},
      TeamData{
          .id = 42, .name = "Bakers", .avatar_id = 307120509, .join_status = TeamData::kMember});
  game.Wait(0.1f);
  EXPECT_EQ(game.Text("txtName"), "Bakers");
  EXPECT_TRUE(game.IsShown("_avataTeam"));
  EXPECT_FALSE(game.IsShown("objAvatarDefault"));
}

TEST(SocialHubScreens, TheScreensOverTheMainPanelAndTheSpinner) {
  Game game = Game::Sandbox();
  game.Open("Prefabs/UISocial");
  UISocialHandle& hub = *UISocialHandle::Instance;

  // A team's details opened from the search go back to the search, not to the tabs.
  hub.OpenUIFindTeam();
  // The details remember what lay beneath them, so closing them returns to the search, and only
  // closing the search brings back the tabs.
  hub.OpenUIAboutTeam();
  hub.CloseUIAboutTeam();
  EXPECT_FALSE(game.IsShown("uiMain"));
  EXPECT_TRUE(game.IsShown("uiFindTeam"));
  hub.CloseUIFindTeam();
  EXPECT_TRUE(game.IsShown("uiMain"));

  // The badge designer that the team editor opened leaves the editor up when it closes.
  hub.OpenUIEditTeam();
  // The designer is closed while the editor is open, which must not bring the main panel back
  // under the editor.
  hub.CloseUITeamBadge();
  EXPECT_FALSE(game.IsShown("uiMain"));
  hub.CloseUIEditTeam();
  EXPECT_TRUE(game.IsShown("uiMain"));

  // A spinner under a hidden panel goes at once; a shown one after its time.
  hub.InitLoading(5, *hub.ParentMyTeam);
  // On the create tab the own team's panel is hidden, so a spinner placed in it would turn unseen,
  // and it ends well before its 5 seconds.
  game.Wait(0.1f);
  EXPECT_FALSE(hub.IsLoading());
  // Two levels up lies a node that is shown, so the full time counts: still there after 4.5
  // seconds, gone after 5.5.
  hub.InitLoading(5, *hub.ParentMyTeam->Parent()->Parent());
  game.Wait(4.5f);
  EXPECT_TRUE(hub.IsLoading());
  game.Wait(1);
  EXPECT_FALSE(hub.IsLoading());
}

/// An owner of a team on the game's server, with the stars that its save says.
int64_t TeamOf(const std::string& device, const std::string& name, int stars) {
  test::Player owner{ServerUrl::Server(), device};
  // The save is JSON text inside JSON, so the inner quotes keep their backslashes, and doubled
  // braces stand for single ones in the format. With 40 stars the server reads
  // {"wm":"{\"ch\":{\"total_stars\":40}}"}.
  owner.Call(
      "user_sync_data",
      {{"data_sync", fmt::format(R"({{"wm":"{{\"ch\":{{\"total_stars\":{}}}}}"}})", stars)}});
  return owner.CreateTeam(name);
}

TEST_F(SocialHub, TheRankingsListTheServersTeamsInItsOrderWithTheirStars) {
  // The teams are founded out of order, 40 stars before 75, so a list in order of founding would
  // fail the ranks below.
  TeamOf("owner-a", "Crumbs", 40);
  TeamOf("owner-b", "WWWWWWWWWWWW", 75);
  TeamOf("owner-c", "Dough", 12);
  TeamOf("owner-d", "Icing", 3);
  Prepare({});
  game.Tap("btnSocial").Wait(0.5f).Tap("tab4");
  ASSERT_TRUE(Eventually(game, [] {
    return RatingController::Instance && RatingController::Instance->GlobalRows() >= 4;
  }));
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("LoadSocial"));
  EXPECT_FALSE(game.IsShown("rating/objLoading"));
  EXPECT_TRUE(game.IsShown("uiTopTeams"));

  // These pointers are good only while the world's list stands, so the rows are read before the
  // switch to the country's list empties it.
  std::vector<const ItemTeamAbout*> rows;
  game.Get("_targetGlobal").node->Visit([&](Node& node) {
    if (const auto* row = node.Get<ItemTeamAbout>()) rows.push_back(row);
  });
  ASSERT_GE(rows.size(), 4U);
  const struct {
    const char* name;
    int score;
    const char* plate;
  } kExpected[] = {{"WWWWWWWWWWWW", 75, "social/rank1"},
                   {"Crumbs", 40, "social/rank2"},
                   {"Dough", 12, "social/rank3"},
                   {"Icing", 3, "social/rank4"}};
  for (size_t place = 0; place < std::size(kExpected); ++place) {
    SCOPED_TRACE(place + 1);
    const Node& row = rows[place]->GetNode();
    EXPECT_EQ(rows[place]->Team().name, kExpected[place].name);
    // The stars column shows the team's score.
    EXPECT_EQ(row.Find("txtStar")->Require<Label>().Text(), std::to_string(kExpected[place].score));
    EXPECT_EQ(row.Find("txtRank")->Require<Label>().Text(), std::to_string(place + 1));
    EXPECT_EQ(row.Find("imgRank")->Require<Image>().GetSprite()->name, kExpected[place].plate);
    EXPECT_THAT(row.Find("txtMember")->Require<Label>().Text(), testing::StartsWith("1/"));
  }

  // The country's list, whatever the server holds for it, replaces the world's; going back
  // fetches the world's again.
  const auto countrys =
      me->Call("team_top_country", {{"page", "0"}, {"country", GameSetting::COUNTRY_NAME}});
  // The expected number of rows was asked of the server just before, so the test holds for an
  // empty country list too. The spinner must also be gone, or a count of 0 would match before the
  // answer came.
  game.Tap("btnTopPlayers");
  EXPECT_TRUE(game.IsShown("uiTopPlayers"));
  ASSERT_TRUE(Eventually(game, [&] {
    return !game.IsShown("LoadSocial") &&
           RatingController::Instance->CountryRows() == std::ssize(countrys["data"]);
  }));
  EXPECT_EQ(RatingController::Instance->GlobalRows(), 0);
  EXPECT_FALSE(game.IsShown("uiTopTeams"));
  game.Tap("btnTopTeams");
  ASSERT_TRUE(Eventually(game, [] { return RatingController::Instance->GlobalRows() >= 4; }));
  EXPECT_EQ(RatingController::Instance->CountryRows(), 0);
  EXPECT_TRUE(game.IsShown("uiTopTeams"));
}

TEST_F(SocialHub, AnEmptyRankingSaysHowATeamGetsOnIt) {
  Prepare({});
  game.Tap("btnSocial").Wait(0.5f).Tap("tab4");
  ASSERT_TRUE(
      Eventually(game, [&] { return game.IsShown("RANK_EMPTY") || game.IsShown("objEmpty"); }));
  EXPECT_EQ(RatingController::Instance->GlobalRows(), 0);
  EXPECT_FALSE(game.IsShown("LoadSocial"));
  EXPECT_FALSE(game.IsShown("rating/objLoading"));
}

TEST(SocialHubChat, TheFirstChatShowsWhereToAskForHeartsOnce) {
  OnMap game{Regular(30).With([] { GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_SOCIAL, 1); })};
  DataLoginUtils::SyncTeamId.Set(42);
  game.Open("Prefabs/UISocial");
  game.Tap("btnOpenChat");
  ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
  // A lesson can be running before it points anywhere, so the spot is awaited separately before it
  // is read.
  ASSERT_TRUE(game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5));
  EXPECT_TRUE(game.Get("btnAskHeart").rect.Contains(*tools::AskedSpot()));
  // At most three steps are followed, so a lesson that does not end fails the check below instead
  // of looping for good.
  for (int steps = 0; tools::IsBeingTaught() && steps < 3; ++steps) {
    tools::FollowTutorialStep(game);
    game.Wait(0.5f);
  }
  EXPECT_FALSE(tools::IsBeingTaught());
  EXPECT_TRUE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_ASKHEART));

  game.Open("Prefabs/UI/Social/TeamChat");
  // The wait is expected to run out: three seconds without a lesson show that the mark left by the
  // first one holds.
  EXPECT_FALSE(game.WaitFor(tools::IsBeingTaught, 3));
}

// The hand points at Ask hearts: the tap on it asks (here, with full hearts, it says so), and a tap
// beside it lets the lesson go without asking.
TEST(SocialHubChat, TheTapOnTheButtonThatTheLessonPointsAtPressesIt) {
  for (const bool onTheButton : {true, false}) {
    SCOPED_TRACE(onTheButton ? "on the button" : "beside it");
    OnMap game{
        Regular(30).With([] { GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_SOCIAL, 1); })};
    DataLoginUtils::SyncTeamId.Set(42);
    game.Open("Prefabs/UISocial");
    game.Tap("btnOpenChat");
    ASSERT_TRUE(game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5));
    // With full hearts the press only brings up a warning, which makes it a plain sign of whether
    // the tap reached the button.
    ASSERT_TRUE(GameConstan::AreHeartsFull());
    // The spot is read while the lesson still points at it; the fixed point is one away from the
    // button.
    const Vec2 spot = onTheButton ? *tools::AskedSpot() : Vec2{200, 400};
    game.Wait(1).Tap(spot).Wait(0.1f);  // A tap beside waits for a glance at the words.
    EXPECT_FALSE(tools::IsBeingTaught());
    EXPECT_EQ(game.IsShown("UIWarningHandle"), onTheButton);
  }
}

TEST(TeamDetails, ShowTwoWholeMembersAboveTheButtonsAtEveryWindowShape) {
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    OnMap game{Regular(12), {.size = size}};
    UIController::InitPopupUISocial();
    game.Wait(1.5f);
    UISocialHandle::Instance->OpenUIAboutTeam();
    std::vector<MemberData> members;
    for (int id = 1; id <= 5; ++id) {
      // Only the first of the five is the leader. Five rows are more than the two that must fit,
      // so the list has enough to fill its space.
      members.push_back({.id = id, .name = fmt::format("Cook {}", id), .leader = id == 1});
    }
    UISocialHandle::Instance->AboutOtherTeam()->ShowAboutTeam(
        members, {.id = 7, .name = "Maple Crumbs", .member = 5});
    game.Wait(1);

    const Rect list = game.Get("uiAboutTeam/AboutTeam/objMembers/rows").rect;
    int whole = 0;
    for (const tools::Shown& shown : game.Tree()) {
      if (!shown.node->Get<ItemMember>()) continue;
      const Rect row = shown.rect;
      // A row counts only if both its edges lie within the list, with half a pixel allowed for
      // rounding; a row cut off at the foot is left out.
      if (row.min.y >= list.min.y - 0.5f && row.max.y <= list.max.y + 0.5f) ++whole;
    }
    EXPECT_GE(whole, 2);
    // The y axis runs downwards, so the list's lower edge must not pass the button's upper one.
    EXPECT_LE(list.max.y, game.Get("uiAboutTeam/AboutTeam/buttons/btnJoin").rect.min.y)
        << "no member stands behind the buttons";
    EXPECT_TRUE(game.Get("uiAboutTeam/AboutTeam/buttons/btnJoin").IsTappable());
  }
}

}  // namespace
}  // namespace game
