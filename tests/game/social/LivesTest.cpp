#include "game/social/friends/LivesPanels.h"

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/ServerUrl.h"
#include "game/social/SocialDataManager.h"
#include "game/social/friends/FriendRows.h"
#include "game/social/friends/LivesRequests.h"
#include "game/social/profile/ProfileEditor.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

namespace Login = DataLoginUtils;
using nlohmann::json;

DataSocial& Social() { return DataManager::GetInstance().GetDataSocial(); }

constexpr std::string_view kOwnPicture = "/picture?type=square&height=256&width=256";
constexpr int kNetworksPicture = 3;  // The avatar that is the player's picture on the network.

json PostTo(const std::string& path, const Http::Fields& fields) {
  auto request = Http::Post(ServerUrl::Server() + path, fields);
  Http::WaitWhileBusy();
  Http::Pump();
  return json::parse(request.Result().body);
}

/// A friend on the social network who plays on the same server, on a device of his own.
struct Friend {
  /// With `pictureHost`, his account keeps the address of his picture at that host, which he
  /// chose for his picture; without, he chose `avatar`, or none.
  explicit Friend(const std::string& name, const std::string& pictureHost = "", int avatar = 0) {
    const json account = PostTo("/social/login", {{"device_id", name}, {"name", name}});
    id = account["id"];
    token = account["token"];
    const json login = PostTo("/apix/user_login_by_cloud_username", {{"device_id", name},
                                                                     {"login_type", "1"},
                                                                     {"username", id},
                                                                     {"fullname", name},
                                                                     {"token", token},
                                                                     {"avatar_url", ""},
                                                                     {"user_id", "0"},
                                                                     {"client_info", ""}});
    userId = login["data"]["user_id"];
    device = name;
    if (pictureHost.empty() && avatar == 0) return;
    const std::string picture =
        pictureHost.empty() ? "" : pictureHost + "/graph/" + id + std::string{kOwnPicture};
    const json profile = {{"avatar_id", pictureHost.empty() ? avatar : kNetworksPicture},
                          {"avatar_url", picture}};
    const json changed = PostTo("/apix/user_change_profile", {{"device_id", device},
                                                              {"user_id", std::to_string(userId)},
                                                              {"new_profile", profile.dump()}});
    EXPECT_EQ(changed["status"], 0) << changed;
  }
  /// Founds a team on the server, before the player logs in and learns of his friends.
  void Found(const std::string& team, int badge) const {
    const json made = PostTo("/apix/team_create", {{"device_id", device},
                                                   {"user_id", std::to_string(userId)},
                                                   {"username", id},
                                                   {"login_type", "1"},
                                                   {"team_name", team},
                                                   {"team_avatar_id", std::to_string(badge)},
                                                   {"team_avatar_url", ""},
                                                   {"team_type", "0"},
                                                   {"team_description", ""},
                                                   {"require_star", "0"}});
    EXPECT_EQ(made["status"], 0) << made;
  }
  void Request(const std::string& to, const std::string& data) const {
    PostTo("/graph/me/apprequests", {{"access_token", token},
                                     {"to", to},
                                     {"message", "Mellowbrook"},
                                     {"title", "Lives"},
                                     {"data", data}});
  }
  /// The types of his pending requests, and who sent them.
  std::vector<std::pair<std::string, std::string>> Pending() const {
    auto request = Http::Get(ServerUrl::Server() + "/graph/me/apprequests?access_token=" + token);
    Http::WaitWhileBusy();
    Http::Pump();
    std::vector<std::pair<std::string, std::string>> pending;
    const json reply = json::parse(request.Result().body);
    for (const json& entry : reply["data"]) {
      const std::string data = entry.value("data", "");
      const json fields = json::parse(data, nullptr, false);
      pending.emplace_back(fields.is_object() ? fields.value("type", "") : data,
                           entry["from"]["id"]);
    }
    return pending;
  }

  std::string id, token, device;
  int64_t userId = 0;
};

const std::string kSend = R"({"type":"send_lives","userId":""})";
const std::string kAsk = R"({"type":"ask_lives","userId":""})";

/// Who Bob is on the network and what he chose, and what the player chose before logging in there.
struct Cast {
  std::string bobsPictureHost;
  Vec2 window{1280, 720};
  std::string bobsName = "Bob";
  int bobsAvatar = 0;
  int myAvatar = 0;
};

class Lives : public testing::Test {
 protected:
  Lives() : Lives(Cast{}) {}
  explicit Lives(const std::string& bobsPictureHost, Vec2 window = {1280, 720})
      : Lives(Cast{.bobsPictureHost = bobsPictureHost, .window = window}) {}
  explicit Lives(const Cast& cast)
      : window{cast.window},
        bob{cast.bobsName, cast.bobsPictureHost, cast.bobsAvatar},
        game{Regular().With([] { GameConstan::SetHeart(2); }), {.size = window}} {
    EXPECT_TRUE(game.WaitFor([] { return Login::SyncUserId() > 0; }, 30));
    if (cast.myAvatar) {  // As the team screen asks of a guest.
      SocialDataManager::ChangeProfile(cast.myAvatar, "Maya", "");
      EXPECT_TRUE(game.WaitFor([&] { return Social().avatarId.Get() == cast.myAvatar; }, 10));
    }
    APIServerManager::Instance()->LoginByFacebook();
    game.Until("txtNone");
    Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya");
    game.Tap("btnCreate");
    EXPECT_TRUE(game.WaitFor([&] { return GameSetting::lstInfoFriends.contains(bob.id); }, 30));
    me = DataManager::GetInstance().GetDataSocial().fbId;
    game.Wait(1);
  }

  /// The picture that a friend's row shows, and whether it is the network's of that friend.
  bool ShowsPictureOf(const std::string& row, const std::string& id) {
    const SpritePtr shown = game.Get(row + "/imgAvatar").node->Require<Image>().GetSprite();
    const auto pictures = GameSetting::lstAvataFriends.find(id);
    return shown && pictures != GameSetting::lstAvataFriends.end() && shown == pictures->second;
  }

  /// As a player short of hearts finds them: through the heart popup.
  void OpenFriends() {
    UIController::InitPopupHeart();
    game.Until("btnFriends").Wait(1).Tap("btnFriends").Until("SocialFriends").Wait(1);
  }
  int Rows(std::string_view row) {
    int rows = 0;
    for (const tools::Shown& shown : game.Tree()) rows += shown.node->name == row;
    return rows;
  }

  Vec2 window;
  Friend bob;
  bool bobsTeam = (bob.Found("Bread Heads", 307120509), true);
  OnMap game;
  std::string me;
};

TEST_F(Lives, TheInboxPaysOneHeartForEachLifeWhoseRequestTheNetworkDeleted) {
  bob.Request(me, kSend);
  bob.Request(me, "not a request of ours");  // Read past, not the end of the list.
  for (int more = 0; more < 3; ++more) bob.Request(me, kSend);
  OpenFriends();
  game.Tap("btnInboxLives").Until("ItemsRequet").Wait(1);
  ASSERT_EQ(Rows("ObjInboxItems(Clone)"), 4);

  game.Tap("ObjInboxItems(Clone)/btnAccept");
  ASSERT_TRUE(game.WaitFor([] { return GameConstan::GetHeart() == 3; }, 10));
  game.Wait(1);
  EXPECT_EQ(Rows("ObjInboxItems(Clone)"), 3);

  // Two more fill the hearts to five: the third life stays for later.
  game.Tap("btnAcceptAll");

  ASSERT_TRUE(game.WaitFor([] { return GameConstan::GetHeart() == 5; }, 10));
  game.Wait(1);
  EXPECT_EQ(GameConstan::GetHeart(), 5);
  EXPECT_EQ(Rows("ObjInboxItems(Clone)"), 1);
  // Full, a tap says so once, however often the player taps before the notice has grown in.
  const Vec2 acceptAll = game.Get("btnAcceptAll").rect.Centre();
  for (int taps = 0; taps < 3; ++taps) game.Tap(acceptAll).Wait(0.05f);
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("UIWarningFullHeart"));
  EXPECT_EQ(Rows("WarningFullHeart(Clone)"), 1);
  EXPECT_EQ(GameSetting::LstInfoSend.size(), 1u);
}

TEST_F(Lives, AnInboxWithNothingToAcceptOffersNoAcceptAll) {
  bob.Request(me, kSend);
  OpenFriends();
  game.Tap("btnInboxLives").Until("ItemsRequet").Wait(1);
  EXPECT_TRUE(game.IsShown("btnAcceptAll"));

  // The last life taken, the inbox only says that none is left, then and when opened again.
  game.Tap("ObjInboxItems(Clone)/btnAccept");
  ASSERT_TRUE(game.WaitFor([] { return GameConstan::GetHeart() == 3; }, 10));
  game.Wait(1);
  for (int opened = 0; opened < 2; ++opened) {
    EXPECT_TRUE(game.IsShown("objAcceptNull")) << opened;
    EXPECT_FALSE(game.IsShown("btnAcceptAll")) << opened;
    game.Tap("objInbox/btnBack").Wait(0.5f);
    if (opened == 0) game.Tap("btnInboxLives").Until("objAcceptNull").Wait(1);
  }
}

TEST_F(Lives, FriendsAskForLivesAndSendThemToThoseWhoAsked) {
  bob.Request(me, kAsk);
  OpenFriends();
  game.Tap("btnSendLives").Until("SocialItemSendLives").Wait(1);
  game.Tap("objFriends(Clone)/checkItem");
  game.Tap("btnSend");
  ASSERT_TRUE(game.WaitFor([&] { return !bob.Pending().empty(); }, 10));
  EXPECT_EQ(bob.Pending(), (std::vector<std::pair<std::string, std::string>>{{"send_lives", me}}));
  game.Wait(1);
  // Answered, the panel says that nobody asks, with no box to tick nor anything to send, then and
  // when opened again.
  for (int opened = 0; opened < 2; ++opened) {
    EXPECT_TRUE(game.IsShown("objRequestNull")) << opened;
    EXPECT_FALSE(game.IsShown("objSend/rowSelectAll")) << opened;
    EXPECT_FALSE(game.IsShown("btnSend")) << opened;
    EXPECT_FALSE(game.IsShown("SocialItemSendLives")) << opened;
    game.Tap("objSend/btnBack").Wait(0.5f);
    if (opened == 0) game.Tap("btnSendLives").Until("objRequestNull").Wait(1);
  }

  game.Tap("btnAskLives").Until("SocialItemAskLives").Wait(1);
  game.Tap("btnSelectAll").Tap("btnAsk");
  ASSERT_TRUE(game.WaitFor([&] { return bob.Pending().size() == 2; }, 10));
  // The network lists the newest first.
  EXPECT_EQ(bob.Pending()[0], (std::pair<std::string, std::string>{"ask_lives", me}));
  EXPECT_EQ(Prefs::GetString("timeask_" + bob.id), LivesRequests::Today());
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("SocialItemAskLives"));  // Asked today: offered again tomorrow.
  // With nobody left to ask, the panel says so rather than stand blank, then and when opened again.
  for (int opened = 0; opened < 2; ++opened) {
    EXPECT_TRUE(game.IsShown("objAllAsked")) << opened;
    EXPECT_FALSE(game.IsShown("objAsk/btnAsk")) << opened;
    EXPECT_FALSE(game.IsShown("objListNull")) << opened;
    EXPECT_FALSE(game.IsShown("rowSelectAll")) << opened;  // Nor "Select all" without a box.
    game.Tap("objAsk/btnBack").Wait(0.5f).Tap("btnAskLives").Wait(1);
  }
}

TEST_F(Lives, AFriendsRowShowsTheirPlaceAndTheTeamTheyAreIn) {
  OpenFriends();
  ASSERT_TRUE(game.WaitFor([&] { return game.IsShown("objFriends(Clone)/txtTeamName"); }, 10));
  EXPECT_EQ(game.Text("objFriends(Clone)/txtTeamName"), "Bread Heads");
  EXPECT_EQ(game.Get("imgAvatarTeam/imgBadgeBorder").Inspect().sprite, "social/badge-border3");
  EXPECT_EQ(game.Get("objFriends(Clone)/imgRank").Inspect().sprite, "social/rank1");
  // His account keeps no picture address: the network's picture of him, as in the other rows.
  EXPECT_TRUE(game.WaitFor([&] { return ShowsPictureOf("objFriends(Clone)", bob.id); }, 10));

  // Asking him for a life names his team too.
  game.Tap("btnAskLives").Until("SocialItemAskLives").Wait(1);
  EXPECT_EQ(game.Text("objAsk/objFriends(Clone)/txtTeamName"), "Bread Heads");
}

/// Where a node is drawn: in window pixels, what cuts it off there, and its place from the back.
struct Drawn {
  Rect rect, clip;
  size_t place = 0;
};

std::optional<Drawn> DrawnAs(const Node& node) {
  SceneWalk walk;
  const auto& drawn = walk.Run(SceneWalk::Filter::Drawn);
  for (size_t place = 0; place < drawn.size(); ++place) {
    const SceneWalk::Entry& entry = drawn[place];
    if (entry.node == &node)
      return Drawn{entry.toScreen.Bounds(node.LocalRect()), entry.clip, place};
  }
  return std::nullopt;
}

bool Inside(const Rect& inner, const Rect& outer) { return inner.Intersection(outer) == inner; }

/// A player whose hearts are full, in a window of that shape, with a life from Bob waiting.
class LivesWithFullHearts : public Lives, public testing::WithParamInterface<Vec2> {
 protected:
  LivesWithFullHearts() : Lives("", GetParam()) {}
};

TEST_P(LivesWithFullHearts, AcceptingSaysByTheButtonThatTheHeartsAreFullAndTheLifeWaits) {
  bob.Request(me, kSend);
  OpenFriends();
  GameConstan::SetHeart(5);  // The heart popup offers friends only to a player short of hearts.
  game.Tap("btnInboxLives").Until("ItemsRequet").Wait(1);
  const tools::Shown button = game.Get("ObjInboxItems(Clone)/btnAccept");
  const Drawn row = DrawnAs(*game.Get("ObjInboxItems(Clone)").node).value();
  game.Tap("ObjInboxItems(Clone)/btnAccept");

  // Read all along its drift, over the row and the list's frame, and clear of the window's edges.
  const Rect windowRect{Vec2{0}, window};
  float waited = 0;
  for (const float at : {0.1f, 0.5f, 0.9f}) {
    game.Wait(at - std::exchange(waited, at));
    SCOPED_TRACE(at);
    ASSERT_TRUE(game.IsShown("TipText"));
    const Node& message = *game.Get("UITips(Clone)/txtMsg").node;
    EXPECT_EQ(game.Text("UITips(Clone)/txtMsg"), "Your hearts are full. Use some first!");
    const Drawn tip = DrawnAs(message).value();
    EXPECT_TRUE(Inside(tip.rect, tip.clip)) << "cut off";
    EXPECT_TRUE(Inside(tip.rect, windowRect)) << "past the window's edge";
    EXPECT_GT(tip.place, row.place) << "under the list";
    // By the finger: over the button that was tapped, not in the row's middle.
    EXPECT_LT(tip.rect.min.x, button.rect.Centre().x);
    EXPECT_GT(tip.rect.max.x, button.rect.Centre().x);
  }
  EXPECT_EQ(GameConstan::GetHeart(), 5);
  EXPECT_TRUE(game.IsShown("ObjInboxItems(Clone)/btnAccept"));
  EXPECT_EQ(GameSetting::LstInfoSend.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LivesWithFullHearts, testing::ValuesIn(kWindowShapes));

TEST_F(Lives, ALoginByTheNetworkAgainBringsTheFriendsWhoStartedPlayingSince) {
  const Friend tom{"Tom"};
  APIServerManager::Instance()->LoginByFacebook();  // Still signed in to the network.
  ASSERT_TRUE(game.WaitFor([&] { return GameSetting::lstInfoFriends.contains(tom.id); }, 30));
  EXPECT_TRUE(GameSetting::lstInfoFriends.contains(bob.id));
  EXPECT_EQ(GameSetting::lstInfoFriends.size(), 2u);  // Read once, so listed once each.
  OpenFriends();
  EXPECT_EQ(Rows("objFriends(Clone)"), 2);
}

// A friend who joined the network while the game ran shows when the friends open again, without a
// new login or game: a player who had logged in first saw only themself until then.
TEST_F(Lives, TheFriendsReadTheNetworkAgainWhenTheyOpen) {
  OpenFriends();
  EXPECT_EQ(Rows("objFriends(Clone)"), 1);
  game.Tap("btnClose").Wait(1);
  const Friend tom{"Tom"};
  game.Open("Prefabs/UI/Social/Friends");
  EXPECT_TRUE(game.WaitFor([&] { return Rows("objFriends(Clone)") == 2; }, 30));
  EXPECT_TRUE(GameSetting::lstInfoFriends.contains(tom.id));
}

/// Bob's account keeps the address of his picture at a server of an earlier run, long gone.
class LivesOfAFriendWithAPictureElsewhere : public Lives {
 protected:
  LivesOfAFriendWithAPictureElsewhere() : Lives("http://127.0.0.1:1") {}
};

TEST_F(LivesOfAFriendWithAPictureElsewhere, HisRowsShowTheNetworksPictureOfHim) {
  OpenFriends();
  EXPECT_TRUE(game.WaitFor([&] { return ShowsPictureOf("objFriends(Clone)", bob.id); }, 10));
  game.Tap("btnAskLives").Until("SocialItemAskLives").Wait(1);
  EXPECT_TRUE(ShowsPictureOf("objAsk/objFriends(Clone)", bob.id));
}

/// Bob goes by a long name on the network and chose the second cook for his picture; the player
/// chose the second cook too, before logging in there.
class LivesOfAFriendWithALongName : public Lives {
 protected:
  LivesOfAFriendWithALongName()
      : Lives(Cast{.bobsName = "Bartholomew Quince", .bobsAvatar = 2, .myAvatar = 2}) {}

  /// The name and the picture that a row shows.
  std::pair<std::string, std::string> Look(const std::string& row, const std::string& name,
                                           const std::string& picture) {
    return {game.Text(row + "/" + name), game.Get(row + "/" + picture).Inspect().sprite};
  }
};

// The friends and the settings showed a name cut to twelve letters, the lives received showed it
// whole; a player who chose the second cook showed it in the chat, the first in the settings
// after logging in to the network, and the network's grey figure among the friends.
TEST_F(LivesOfAFriendWithALongName, EveryScreenShowsAPlayerByOneNameAndOnePicture) {
  const std::pair<std::string, std::string> bobsLook{"Bartholomew", "ui/avatar2"};
  bob.Request(me, kAsk);
  bob.Request(me, kSend);
  OpenFriends();
  EXPECT_EQ(Look("objFriends(Clone)", "txtUsername", "imgAvatar"), bobsLook) << "among the friends";
  game.Tap("btnAskLives").Until("SocialItemAskLives").Wait(1);
  EXPECT_EQ(Look("objAsk/objFriends(Clone)", "txtUsername", "imgAvatar"), bobsLook)
      << "to be asked for a life";
  game.Tap("objAsk/btnBack").Wait(0.5f).Tap("btnSendLives").Until("SocialItemSendLives").Wait(1);
  EXPECT_EQ(Look("objSend/objFriends(Clone)", "txtUsername", "imgAvatar"), bobsLook)
      << "asking for a life";
  game.Tap("objSend/btnBack").Wait(0.5f).Tap("btnInboxLives").Until("ItemsRequet").Wait(1);
  EXPECT_EQ(Look("ObjInboxItems(Clone)", "txtName", "Avata"), bobsLook) << "under lives received";

  game.Tap("objInbox/btnBack").Wait(0.5f).Tap("btnClose").Wait(1);
  UIController::InitSetting();
  game.Until("txtUserName").Wait(1);
  EXPECT_EQ(Look("Setting(Clone)", "txtUserName", "imgAvar"),
            (std::pair<std::string, std::string>{"Maya", "ui/avatar2"}))
      << "the player, in the settings";
}

// A player of the network who chose no picture shows its silhouette in the settings, but her
// profile editor showed the first cook ticked as hers, and saving a new name there chose it.
TEST_F(Lives, TheProfileEditorShowsAndKeepsThePictureOfAPlayerWhoChoseNone) {
  const auto picture = [&](const std::string& image) {
    return game.Get(image).node->Require<Image>().GetSprite();
  };
  UIController::InitSetting();
  game.Until("txtUserName").Wait(1);
  const SpritePtr inTheSettings = picture("Setting(Clone)/imgAvar");
  ASSERT_TRUE(inTheSettings);

  game.Tap("btnChangeProfile");
  ASSERT_TRUE(game.WaitFor([] { return static_cast<bool>(ChangeProfile::Instance); }, 10));
  game.Wait(1);
  EXPECT_EQ(picture("Priview/imgAvar"), inTheSettings);
  EXPECT_NE(game.Get("Priview/imgAvar").Inspect().sprite, "ui/avatar1");
  game.Tap("btnAvatar").Wait(0.3f);
  for (const std::string option : {"AvarDefaul1", "AvarDefaul2"}) {
    EXPECT_FALSE(game.IsShown(option + "/imgChoose")) << option;
    EXPECT_FALSE(game.IsShown(option + "/imgTick")) << option;
  }

  game.Tap("InputField");
  for (int key = 0; key < 8; ++key) game.PressKey("BackSpace");
  game.Type("Maya Crumb");
  game.Tap("btnOK");
  ASSERT_TRUE(game.WaitFor([&] { return game.IsShown("txtUserName"); }, 10));
  game.Wait(1);
  std::optional<json> saved;
  Account::ReadOwnProfile([&](const Account::Reply& reply) {
    if (reply.success) saved = json::parse(reply.data);
  });
  ASSERT_TRUE(game.WaitFor([&] { return saved.has_value(); }, 10));
  EXPECT_EQ((*saved)["fullname"], "Maya Crumb");
  EXPECT_EQ((*saved)["avatar_id"], 0) << "she picked no picture";
  EXPECT_EQ(picture("Setting(Clone)/imgAvar"), inTheSettings);
}

// Alone on the network, she finds herself in first place rather than an empty list; with friends
// who play, the list is theirs.
TEST(FriendsTab, APlayerWithoutFriendsWhoPlayFindsHerOwnRow) {
  OnMap game{Regular().With([] { GameConstan::SetHeart(2); })};
  ASSERT_TRUE(game.WaitFor([] { return Login::SyncUserId() > 0; }, 30));
  APIServerManager::Instance()->LoginByFacebook();
  game.Until("txtNone");
  Scenes::Find("newName")->GetInChildren<InputField>()->SetText("Maya");
  game.Tap("btnCreate");
  ASSERT_TRUE(game.WaitFor([] { return Login::SyncLoginType == Login::kLoginByFacebook; }, 30));
  game.Wait(2);
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  UIController::InitPopupHeart();
  game.Until("btnFriends").Wait(1).Tap("btnFriends").Until("SocialFriends").Wait(1);
  ASSERT_TRUE(GameSetting::lstInfoFriends.empty());
  EXPECT_EQ(game.Text("objFriends(Clone)/txtUsername"), "Maya");
  EXPECT_EQ(game.Get("objFriends(Clone)/imgRank").Inspect().sprite, "social/rank1");
}

TEST(LivesRequests, ReadsOnlyTheirOwnKindAndPassesOverWhatDoesNotRead) {
  const std::string reply = R"({"data":[
    {"id":"1","from":{"id":"11","name":"Ann"}},
    {"id":"2","from":{"id":"11","name":"Ann"},"data":"{\"type\":\"ask_lives\",\"userId\":\"\"}"},
    {"id":"3","from":{"id":"12","name":"Bob"},"data":"{\"type\":\"send_lives\",\"userId\":\"\"}"},
    {"id":"4","from":{"id":"13"},"data":"{\"type\":\"ask_lives\"}"},
    {"id":"5","from":{"id":"14","name":"Cy"},"data":"{\"type\":\"ask_lives\"}"}]})";
  const auto asks = LivesRequests::Read(reply, LivesRequests::kAsk);
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_EQ(asks.at("2").title, "Ann");
  EXPECT_EQ(asks.at("5").id, "14");
  EXPECT_EQ(LivesRequests::Read(reply, LivesRequests::kSend).size(), 1u);
  EXPECT_TRUE(LivesRequests::Read("<html>", LivesRequests::kAsk).empty());
}

}  // namespace
}  // namespace game
