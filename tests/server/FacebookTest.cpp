#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "server/api/Text.h"
#include "server/social/SocialStandIn.h"
#include "tests/support/server/ApiClient.h"

namespace server {
namespace {

using test::Escape;
using Json = nlohmann::json;

/// Logging in through the social network's stand-in, and what the server does with it.
class FacebookTest : public test::ApiOnEachDatabase {
 protected:
  void SetUp() override {
    ApiOnEachDatabase::SetUp();
    if (database) social = std::make_unique<SocialStandIn>(*database, [this] { return now; });
  }
  void TearDown() override {
    social.reset();
    ApiOnEachDatabase::TearDown();
  }

  Reply Social(std::string method, std::string target, std::string body = "") {
    return *social->Handle({std::move(method), std::move(target), std::move(body)});
  }
  /// A new stand-in account on `device`: its id and a token.
  std::pair<std::string, std::string> NewFacebook(const std::string& device,
                                                  const std::string& name) {
    const Json account =
        Json::parse(Social("POST", "/social/login", "device_id=" + device + "&name=" + name).body);
    return {account["id"], account["token"]};
  }
  static std::string Picture(const std::string& id) {
    return "https://graph.example/" + id + "/picture?type=square&height=256&width=256";
  }
  Json Login(const std::string& device, const std::string& fbId, const std::string& token,
             int64_t user) {
    return Call("user_login_by_cloud_username",
                "device_id=" + device + "&login_type=1&username=" + fbId +
                    "&fullname=Ann&token=" + token + "&avatar_url=" + Escape(Picture(fbId)) +
                    "&user_id=" + std::to_string(user) + "&client_info=&basic_info=");
  }

  /// Ann's phone, whose account is on the network, and her tablet, which has a save of its own
  /// and is about to log in to the network too.
  struct TwoSaves {
    int64_t phoneAccount, tabletAccount;
    std::string fbId, phoneToken, tabletToken;
  };
  TwoSaves PhoneAndTablet() {
    const int64_t first = NewPlayer("phone");
    Push("phone", first, "cr_i", {{"pg", 7}});
    const auto [fbId, token] = NewFacebook("phone", "Ann");
    EXPECT_EQ(Login("phone", fbId, token, first)["status"], 0);
    const int64_t second = NewPlayer("tablet");
    Push("tablet", second, "cr_i", {{"pg", 99}});
    const Json sameAccount =
        Json::parse(Social("POST", "/social/login", "device_id=phone&id=" + fbId).body);
    return {first, second, fbId, token, sameAccount["token"]};
  }

  std::unique_ptr<SocialStandIn> social;
};

TEST_P(FacebookTest, AFirstLoginLinksTheDeviceAccountAndAForgedTokenIsRefused) {
  const int64_t guest = NewPlayer("phone");
  Push("phone", guest, "cr_i", {{"pg", 7}});
  const auto [fbId, token] = NewFacebook("phone", "Ann");
  const auto [otherId, otherToken] = NewFacebook("phone", "Eve");
  EXPECT_EQ(Login("phone", fbId, "forged", guest)["msg"], "bad_token");
  EXPECT_EQ(Login("phone", fbId, otherToken, guest)["msg"], "bad_token");

  const Json login = Login("phone", fbId, token, guest);
  ASSERT_EQ(login["status"], 0);
  EXPECT_EQ(login["data"]["user_id"], guest);
  EXPECT_EQ(login["data"]["show_choice_popup"], 0);
  EXPECT_EQ(login["data"]["need_pull"], 0);

  // The player's own picture is accepted; anyone else's address is not.
  const std::string profile =
      R"({"avatar_id":3,"avatar_url":")" + Picture(fbId) + R"(","fullname":""})";
  EXPECT_EQ(Call("user_change_profile",
                 As("phone", guest) + "&new_profile=" + Escape(profile))["data"]["avatar_url"],
            Picture(fbId));
  const std::string theirs = R"({"avatar_url":")" + Picture(otherId) + R"("})";
  EXPECT_EQ(
      Call("user_change_profile", As("phone", guest) + "&new_profile=" + Escape(theirs))["msg"],
      "bad_avatar");
}

TEST_P(FacebookTest, AGuestTakesTheirNameOnTheNetworkMadeToFitAndAChosenNameStays) {
  const struct {
    const char* network;
    const char* name;  ///< None: still the guest.
  } kCases[] = {
      {"Ann", "Ann"},
      {"  Annabelle Fontaine-Marchetti", "Annabelle Fo"},
      {"Chen Wei ", "Chen Wei"},
      {"Zoë", "Zoë"},
      {"Jo", nullptr},
  };
  int device = 0;
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.network);
    const std::string phone = "phone" + std::to_string(++device);
    const int64_t guest = NewPlayer(phone);
    const auto [fbId, token] = NewFacebook(phone, Escape(each.network));
    const Json login = Login(phone, fbId, token, guest);
    ASSERT_EQ(login["status"], 0) << login;
    EXPECT_EQ(login["data"]["fullname"],
              each.name ? std::string{each.name} : "Guest" + std::to_string(guest));
  }

  const int64_t maya = NewPlayer("tablet");
  const std::string named = R"({"fullname":"Maya"})";
  ASSERT_EQ(
      Call("user_change_profile", As("tablet", maya) + "&new_profile=" + Escape(named))["status"],
      0);
  const auto [fbId, token] = NewFacebook("tablet", "Annabelle");
  EXPECT_EQ(Login("tablet", fbId, token, maya)["data"]["fullname"], "Maya");
}

TEST_P(FacebookTest, ASecondDeviceWithItsOwnProgressChoosesAndPushesThenAgree) {
  const auto [first, second, fbId, token, tabletToken] = PhoneAndTablet();
  const Json choice = Login("tablet", fbId, tabletToken, second);
  ASSERT_EQ(choice["status"], 0);
  EXPECT_EQ(choice["data"]["user_id"], first);
  EXPECT_EQ(choice["data"]["show_choice_popup"], 1);
  EXPECT_EQ(choice["data"]["all_data"], R"({"cr_i":"{\"pg\":7}"})");
  EXPECT_THAT(choice["data"]["last_time_sync"].get<std::string>(),
              testing::StartsWith("2026/12/29 01:20:00."));
  // The tablet's pushes now go to the shared account, and the phone is told to log in again.
  now += 5;
  Push("tablet", first, "cr_i", {{"pg", 99}});
  const Json stale =
      Call("user_sync_data",
           As("phone", first) + "&data_sync=" + Escape(R"({"cr_i":"{\"ch\":{\"pg\":8}}"})") +
               "&last_time_sync=2026%2F12%2F29+01%3A20%3A00" + "&is_force_update=0");
  EXPECT_EQ(stale["status"], 1);
  EXPECT_EQ(stale["data"]["need_relogin"], 1);
  const Json relogin = Call("user_login_by_device_id",
                            "device_id=phone&username=phone&user_id=" + std::to_string(first));
  EXPECT_EQ(relogin["data"]["need_pull"], 1);
  EXPECT_EQ(relogin["data"]["all_data"], R"({"cr_i":"{\"pg\":99}"})");
  // A login alone, as the screens that only read the profile send it, does not make the phone
  // current: its stale save is still refused. Pushed with the time that came with the pull, the
  // save it took is.
  EXPECT_EQ(Call("user_sync_data", As("phone", first) +
                                       "&data_sync=" + Escape(R"({"cr_i":"{\"ch\":{\"pg\":8}}"})") +
                                       "&last_time_sync=2026%2F12%2F29+01%3A20%3A00" +
                                       "&is_force_update=0")["data"]["need_relogin"],
            1);
  const Json pulled =
      Call("user_sync_data",
           As("phone", first) + "&data_sync=" + Escape(R"({"cr_i":"{\"ch\":{\"pg\":100}}"})") +
               "&last_time_sync=" + Escape(relogin["data"]["sync_last_time"].get<std::string>()) +
               "&is_force_update=0");
  EXPECT_EQ(pulled["status"], 0) << pulled.dump();
}

// Where another device has pushed since, a device with progress of its own that the server never
// saw is asked which save to keep; one with nothing of its own takes the newer save quietly.
TEST_P(FacebookTest, ADeviceRefusedWithProgressOfItsOwnIsAskedAndItsChoiceHolds) {
  const auto [first, second, fbId, token, tabletToken] = PhoneAndTablet();
  ASSERT_EQ(Login("tablet", fbId, tabletToken, second)["data"]["show_choice_popup"], 1);
  for (const char* device : {"phone", "tablet"}) {
    const std::string info =
        Json{{"device_name", std::string{device} == "phone" ? "Pixel" : "Tab"}}.dump();
    Call("user_login_by_device_id", std::string{"device_id="} + device + "&username=" + device +
                                        "&user_id=" + std::to_string(first) +
                                        "&client_info=" + Escape(info) + "&basic_info=");
  }
  now += 5;
  Push("tablet", first, "cr_i", {{"pg", 99}});
  const auto phonePush = [&](int gems, const char* unpushed, const char* force) {
    return Call("user_sync_data",
                As("phone", first) + "&data_sync=" +
                    Escape(Json{{"cr_i", Json{{"ch", {{"pg", gems}}}}.dump()}}.dump()) +
                    "&last_time_sync=2026%2F12%2F29+01%3A20%3A00" + "&is_force_update=" + force +
                    "&unpushed=" + unpushed);
  };
  const auto phoneLogin = [&] {
    return Call("user_login_by_device_id",
                "device_id=phone&username=phone&user_id=" + std::to_string(first))["data"];
  };

  // Nothing of its own: the newer save, without a question.
  EXPECT_EQ(phonePush(7, "0", "0")["data"]["need_relogin"], 1);
  const Json quiet = phoneLogin();
  EXPECT_EQ(quiet["show_choice_popup"], 0);
  EXPECT_EQ(quiet["need_pull"], 1);

  // Progress of its own: the choice, with the save that the tablet pushed and when.
  EXPECT_EQ(phonePush(8, "1", "0")["data"]["need_relogin"], 1);
  const Json choice = phoneLogin();
  EXPECT_EQ(choice["show_choice_popup"], 1);
  EXPECT_EQ(choice["all_data"], R"({"cr_i":"{\"pg\":99}"})");
  EXPECT_EQ(choice["other_info"], R"({"device_name":"Tab"})");
  EXPECT_THAT(choice["last_time_sync"].get<std::string>(),
              testing::StartsWith("2026/12/29 01:20:05."));

  // Closed and started again with the choice open, the phone is asked again, and with what the
  // tablet pushed meanwhile.
  now += 5;
  const Json tabletSync =
      Call("user_sync_data",
           As("tablet", first) + "&data_sync=" + Escape(R"({"cr_i":"{\"ch\":{\"pg\":120}}"})") +
               "&last_time_sync=" + Escape(choice["last_time_sync"].get<std::string>()) +
               "&is_force_update=0");
  ASSERT_EQ(tabletSync["status"], 0) << tabletSync;
  const Json again = phoneLogin();
  EXPECT_EQ(again["show_choice_popup"], 1);
  EXPECT_EQ(again["all_data"], R"({"cr_i":"{\"pg\":120}"})");
  EXPECT_EQ(again["other_info"], R"({"device_name":"Tab"})");

  // She keeps the phone's: its forced push is taken, the question is over, and the tablet is the
  // one that is behind now.
  EXPECT_EQ(phonePush(8, "1", "1")["status"], 0);
  EXPECT_EQ(phoneLogin()["show_choice_popup"], 0);
  EXPECT_EQ(
      Call(
          "user_sync_data",
          As("tablet", first) + "&data_sync=" + Escape(R"({"cr_i":"{\"ch\":{\"pg\":121}}"})") +
              "&last_time_sync=" + Escape(tabletSync["data"]["last_time_sync"].get<std::string>()) +
              "&is_force_update=0&unpushed=1")["data"]["need_relogin"],
      1);
}

// A backup restored takes the account's sync time back. The tablet was given a time just before
// the restore; the phone, pushing onto the restored copy in that same second, must not be given it
// again: the tablet, which never saw the phone's save, would pass for one that did, and its
// pushes would go over the phone's.
TEST_P(FacebookTest, ASyncTimeGivenBeforeABackupWasRestoredProvesNothingAfterIt) {
  const auto [first, second, fbId, token, tabletToken] = PhoneAndTablet();
  ASSERT_EQ(Login("tablet", fbId, tabletToken, second)["data"]["show_choice_popup"], 1);
  struct Row {
    std::string store, body;
    int64_t version;
  };
  std::vector<Row> saves;
  std::string lastDevice, lastTime;
  database->Transact([&](server::Session& session) {
    for (const auto& row :
         session.Query("SELECT store, body, version FROM saves WHERE user_id = $1", {first})) {
      saves.push_back({row.Text(0), row.Text(1), row.Int(2)});
    }
    const auto account =
        session.One("SELECT last_device, last_time_sync FROM accounts WHERE id = $1", {first});
    lastDevice = account->Text(0);
    lastTime = account->Text(1);
  });
  const auto push = [&](const std::string& device, int gems, const std::string& time) {
    return Call("user_sync_data",
                As(device, first) + "&data_sync=" +
                    Escape(Json{{"cr_i", Json{{"ch", {{"pg", gems}}}}.dump()}}.dump()) +
                    "&last_time_sync=" + Escape(time) + "&is_force_update=0&unpushed=1");
  };
  const Json tablets = push("tablet", 120, "");
  ASSERT_EQ(tablets["status"], 0) << tablets;

  database->Transact([&](server::Session& session) {
    session.Run("DELETE FROM saves WHERE user_id = $1", {first});
    for (const Row& row : saves) {
      session.Run("INSERT INTO saves (user_id, store, body, version) VALUES ($1, $2, $3, $4)",
                  {first, row.store, row.body, row.version});
    }
    session.Run("UPDATE accounts SET last_device = $1, last_time_sync = $2 WHERE id = $3",
                {lastDevice, lastTime, first});
  });
  const Json pull = Call("user_login_by_device_id",
                         "device_id=phone&username=phone&user_id=" + std::to_string(first));
  ASSERT_EQ(pull["data"]["need_pull"], 1);
  const Json phones = push("phone", 8, pull["data"]["sync_last_time"]);
  ASSERT_EQ(phones["status"], 0) << phones;
  EXPECT_NE(phones["data"]["last_time_sync"], tablets["data"]["last_time_sync"]);

  EXPECT_EQ(push("tablet", 121, tablets["data"]["last_time_sync"])["data"]["need_relogin"], 1);
  const Json relogin = Call("user_login_by_device_id",
                            "device_id=tablet&username=tablet&user_id=" + std::to_string(first));
  EXPECT_EQ(relogin["data"]["all_data"], R"({"cr_i":"{\"pg\":8}"})");
}

// A game closed while the choice was open still names the tablet's own account, though the server
// bound the tablet to the network's. Its pushes are sent back to log in, and the login asks again.
TEST_P(FacebookTest, AChoiceLeftOpenIsAskedAgainAndItsAnswerIsTaken) {
  const auto [first, second, fbId, token, tabletToken] = PhoneAndTablet();
  ASSERT_EQ(Login("tablet", fbId, tabletToken, second)["data"]["show_choice_popup"], 1);

  now += 60;  // The game is closed, and started again.
  const Json push = Call("user_sync_data", As("tablet", second) + "&data_sync=" +
                                               Escape(R"({"cr_i":"{\"ch\":{\"pg\":100}}"})") +
                                               "&last_time_sync=&is_force_update=0");
  EXPECT_EQ(push["msg"], "not_logged_in");
  EXPECT_EQ(push["data"]["need_relogin"], 1);
  const Json again = Login("tablet", fbId, tabletToken, second);
  EXPECT_EQ(again["data"]["user_id"], first);
  EXPECT_EQ(again["data"]["show_choice_popup"], 1);

  // It keeps its own save: the forced push of it is taken.
  const Json kept =
      Call("user_sync_data", As("tablet", first) +
                                 "&data_sync=" + Escape(R"({"cr_i":{"ch":"{\"pg\":100}"}})") +
                                 "&last_time_sync=&is_force_update=1&client_info=&basic_info=");
  EXPECT_EQ(kept["status"], 0) << kept.dump();
  // Naming the account, it has chosen, and is not asked any more.
  EXPECT_EQ(Login("tablet", fbId, tabletToken, first)["data"]["show_choice_popup"], 0);
}

// The server knows a device to have the latest save by the sync time it pushes with, so two
// devices that push within one second must not be given the same one.
TEST_P(FacebookTest, TwoDevicesThatSyncWithinOneSecondAreStillToldApart) {
  const int64_t ann = NewPlayer("phone");
  const auto [fbId, token] = NewFacebook("phone", "Ann");
  ASSERT_EQ(Login("phone", fbId, token, ann)["status"], 0);
  const auto push = [&](const std::string& device, int gems, const std::string& lastSync) {
    const std::string change = Json{{"ch", {{"pg", gems}}}}.dump();
    return Call("user_sync_data", As(device, ann) +
                                      "&data_sync=" + Escape(Json{{"cr_i", change}}.dump()) +
                                      "&last_time_sync=" + Escape(lastSync) + "&is_force_update=0");
  };
  const std::string phoneSync = push("phone", 7, "")["data"]["last_time_sync"];

  // In the same second the tablet joins the account, takes its save and plays on.
  const Json tokenReply =
      Json::parse(Social("POST", "/social/login", "device_id=phone&id=" + fbId).body);
  const Json tabletLogin = Login("tablet", fbId, tokenReply["token"], 0);
  ASSERT_EQ(tabletLogin["status"], 0) << tabletLogin;
  ASSERT_EQ(tabletLogin["data"]["need_pull"], 1);
  const Json tabletPush = push("tablet", 12, tabletLogin["data"]["sync_last_time"]);
  ASSERT_EQ(tabletPush["status"], 0) << tabletPush;
  EXPECT_NE(tabletPush["data"]["last_time_sync"], phoneSync);

  // Still in that second, the phone, which never saw the tablet's save, must not overwrite it.
  const Json stale = push("phone", 8, phoneSync);
  EXPECT_EQ(stale["data"]["need_relogin"], 1) << stale;
  const Json relogin = Call("user_login_by_device_id",
                            "device_id=phone&username=phone&user_id=" + std::to_string(ann));
  EXPECT_EQ(relogin["data"]["all_data"], R"({"cr_i":"{\"pg\":12}"})");
  EXPECT_EQ(push("phone", 13, relogin["data"]["sync_last_time"])["status"], 0);

  // Each push of the account has a time of its own, even with the clock set back.
  std::set<std::string> times{phoneSync, tabletPush["data"]["last_time_sync"]};
  std::string last = relogin["data"]["sync_last_time"];
  for (const int64_t step : {0, 0, -3600, 1}) {
    now += step;
    last = push("phone", 14, last)["data"]["last_time_sync"];
    EXPECT_TRUE(times.insert(last).second) << last;
  }
}

TEST_P(FacebookTest, FriendsArePlayersOnTheSameServerAndNeverTheCallerOrRepeated) {
  const int64_t ann = NewPlayer("ann"), bob = NewPlayer("bob");
  const auto [annFb, annToken] = NewFacebook("ann", "Ann");
  const auto [bobFb, bobToken] = NewFacebook("bob", "Bob");
  ASSERT_EQ(Login("ann", annFb, annToken, ann)["status"], 0);
  ASSERT_EQ(Login("bob", bobFb, bobToken, bob)["status"], 0);

  const Json friends = Json::parse(
      Social("GET", "/graph/me/friends?field=email,id,name&access_token=" + annToken).body);
  ASSERT_EQ(friends["data"].size(), 1u);
  EXPECT_EQ(friends["data"][0]["id"], bobFb);
  const std::string ids = Escape(Json{bobFb, bobFb, annFb, "404"}.dump());
  ASSERT_EQ(Call("friend_add_facebook_friends", As("ann", ann) + "&friend_fb_ids=" + ids)["status"],
            0);
  const Json info = Call("user_info_get_list_facebook", As("ann", ann) + "&user_ids=" + ids);
  ASSERT_EQ(info["data"].size(), 1u);
  const Json bobInfo = Json::parse(info["data"][std::to_string(bob)].get<std::string>());
  EXPECT_EQ(bobInfo["username"], bobFb);
  EXPECT_EQ(bobInfo["team_id"], 0);
  EXPECT_EQ(Call("friend_get_all", As("ann", ann))["data"].size(), 1u);
}

TEST_P(FacebookTest, AppRequestsReachTheirRecipientWhoAloneDeletesThem) {
  const auto [annFb, annToken] = NewFacebook("ann", "Ann");
  const auto [bobFb, bobToken] = NewFacebook("bob", "Bob");
  const std::string data = Escape(R"({"type":"ask_lives","userId":""})");
  const Json sent =
      Json::parse(Social("POST", "/graph/me/apprequests",
                         "access_token=" + annToken + "&to=" + bobFb + ",nobody" +
                             "&message=Mellowbrook&title=Ask+for+Lives%21&data=" + data)
                      .body);
  EXPECT_EQ(sent["to"], bobFb);
  const Json inbox =
      Json::parse(Social("GET", "/graph/me/apprequests?limit=20&access_token=" + bobToken).body);
  ASSERT_EQ(inbox["data"].size(), 1u);
  EXPECT_EQ(inbox["data"][0]["from"]["name"], "Ann");
  EXPECT_EQ(inbox["data"][0]["data"], R"({"type":"ask_lives","userId":""})");
  const std::string request = inbox["data"][0]["id"];
  EXPECT_EQ(Social("DELETE", "/graph/" + request + "?access_token=" + annToken).body,
            R"({"success":false})");
  EXPECT_EQ(Social("DELETE", "/graph/" + request + "?access_token=" + bobToken).body,
            R"({"success":true})");
  EXPECT_EQ(Social("GET", "/graph/me?access_token=forged").status, 401u);
  EXPECT_EQ(
      Json::parse(Social("GET", "/graph/me?fields=name,id&access_token=" + bobToken).body)["name"],
      "Bob");
}

TEST_P(FacebookTest, ThePlayersNewestRequestsAreListedAndOnesTheGameCannotReadAreRefused) {
  const auto [bobFb, bobToken] = NewFacebook("bob", "Bob");
  const auto ask = [&](const std::string& token, const std::string& to, const std::string& data) {
    return Social("POST", "/graph/me/apprequests",
                  "access_token=" + token + "&to=" + to +
                      "&message=Mellowbrook&title=Ask+for+Lives%21&data=" + Escape(data));
  };
  const std::string askLives = R"({"type":"ask_lives","userId":""})";
  const auto [eveFb, eveToken] = NewFacebook("eve", "Eve");
  for (const std::string& junk : std::vector<std::string>{
           "", "junk", R"({"type":"junk"})", R"(["ask_lives"])", R"({"type":["ask_lives"]})",
           R"({"type":"ask_lives","userId":""," ":")" + std::string(200, 'x') + R"("})",
           R"({"type":"ask_lives","userId":[[[[1]]]]})"}) {
    EXPECT_EQ(ask(eveToken, bobFb, junk).status, 400u) << junk;
  }
  // Named twenty times: one request. The newest comes first.
  std::string twenty = bobFb;
  for (int i = 1; i < 20; ++i) twenty += "," + bobFb;
  EXPECT_EQ(Json::parse(ask(eveToken, twenty, askLives).body)["to"], bobFb);
  ask(eveToken, bobFb, R"({"type":"send_lives","userId":""})");
  const auto inbox = [&] {
    return Json::parse(
        Social("GET", "/graph/me/apprequests?limit=20&access_token=" + bobToken).body)["data"];
  };
  ASSERT_EQ(inbox().size(), 2u);
  EXPECT_EQ(inbox()[0]["data"], R"({"type":"send_lives","userId":""})");
  // However often one friend sends, the last five of theirs are kept, and others' still show.
  for (int i = 0; i < 30; ++i) ask(eveToken, bobFb, askLives);
  EXPECT_EQ(inbox().size(), 5u);

  // Of many friends who ask, the newest are what the screen lists, and no more are kept.
  for (int i = 0; i < 25; ++i) {
    const auto [fbId, token] =
        NewFacebook("friend" + std::to_string(i), "Cook" + std::to_string(i));
    ASSERT_EQ(ask(token, bobFb, askLives).status, 200u);
  }
  const Json listed = inbox();
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(listed[0]["from"]["name"], "Cook24");
  EXPECT_EQ(listed[19]["from"]["name"], "Cook5");  // Eve's, the oldest, went first.
  EXPECT_EQ(database->Read<int64_t>([&](Session& session) {
    return session.One("SELECT COUNT(*) FROM app_requests WHERE to_fb = $1", {bobFb})->Int(0);
  }),
            20);
}

TEST_P(FacebookTest, FollowingTheFriendsCursorsListsEachFriendOnceFromAnyStart) {
  const auto [annFb, annToken] = NewFacebook("ann", "Ann");
  for (const char* name : {"Bob", "Cat", "Dan"}) NewFacebook(name, name);
  const auto page = [&](const std::string& after) {
    return Json::parse(Social("GET", "/graph/me/friends?field=email,id,name&after=" + after +
                                         "&access_token=" + annToken)
                           .body);
  };
  for (const std::string start : {"", "0", "-1", "-9223372036854775808"}) {
    std::vector<std::string> seen;
    for (Json at = page(start); !at["data"].empty();
         at = page(at["paging"]["cursors"]["after"].get<std::string>())) {
      for (const Json& friendOf : at["data"]) seen.push_back(friendOf["name"]);
      ASSERT_LT(seen.size(), 10u) << start;
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("Bob", "Cat", "Dan")) << start;
  }
  // A cursor never given is past the last page, not the first.
  for (const std::string never :
       {"3", "9223372036854775807", "9223372036854775808", "99999999999999999999", "x"}) {
    EXPECT_EQ(page(never)["data"], Json::array()) << never;
  }
}

// What a script can make one account add without end: friends, devices brought by a code and
// bound at a login, and a token at every login. Each is held to what a person has.
TEST_P(FacebookTest, AnAccountKeepsNoMoreFriendsDevicesOrTokensThanAPersonUses) {
  const int64_t ann = NewPlayer("phone");
  const auto [annFb, annToken] = NewFacebook("phone", "Ann");
  ASSERT_EQ(Login("phone", annFb, annToken, ann)["status"], 0);
  const int64_t bob = NewPlayer("bob");
  const auto [bobFb, bobToken] = NewFacebook("bob", "Bob");
  ASSERT_EQ(Login("bob", bobFb, bobToken, bob)["status"], 0);
  const auto count = [&](const std::string& sql, const Value& who) {
    return database->Read<int64_t>(
        [&](Session& session) { return session.One(sql, {who})->Int(0); });
  };

  for (int round = 0; round < 3; ++round) {
    Json madeUp = Json::array();
    for (int i = 0; i < 1000; ++i) madeUp.push_back(std::to_string(round * 1000 + i));
    ASSERT_EQ(Call("friend_add_facebook_friends",
                   As("phone", ann) + "&friend_fb_ids=" + Escape(madeUp.dump()))["status"],
              0);
    now += 1;
  }
  ASSERT_EQ(Call("friend_add_facebook_friends",
                 As("phone", ann) + "&friend_fb_ids=" + Escape(Json{bobFb}.dump()))["status"],
            0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM friends WHERE user_id = $1", ann), 500);
  EXPECT_EQ(Call("friend_get_all", As("phone", ann))["data"].size(), 1u);  // The newest stays.

  // Logging in again and again on one device leaves it one token, and the last one works.
  std::string token = annToken;
  for (int i = 0; i < 30; ++i) {
    token =
        Json::parse(Social("POST", "/social/login", "device_id=phone&id=" + annFb).body)["token"];
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM social_tokens WHERE fb_id = $1", annFb), 1);
  EXPECT_EQ(Social("GET", "/graph/me?access_token=" + annToken).status, 401u);
  EXPECT_EQ(Social("GET", "/graph/me?access_token=" + token).status, 200u);

  // New devices, each brought by a code and logged in to the game: the ten used last stay.
  std::string lastToken;
  for (int i = 0; i < 25; ++i) {
    now += 1;
    const std::string code =
        Json::parse(Social("POST", "/social/code", "device_id=phone&id=" + annFb).body)["code"];
    const std::string device = "tablet" + std::to_string(i);
    lastToken = Json::parse(
        Social("POST", "/social/login", "device_id=" + device + "&code=" + code).body)["token"];
    ASSERT_EQ(Login(device, annFb, lastToken, 0)["status"], 0) << i;
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM social_devices WHERE fb_id = $1", annFb), 10);
  EXPECT_LE(count("SELECT COUNT(*) FROM social_tokens WHERE fb_id = $1", annFb), 11);
  EXPECT_EQ(count("SELECT COUNT(*) FROM devices WHERE user_id = $1", ann), 10);
  EXPECT_EQ(Call("team_me", As("tablet24", ann))["status"], 0);
  EXPECT_EQ(Call("team_me", As("tablet0", ann))["msg"], "not_logged_in");
  EXPECT_EQ(Social("GET", "/graph/me?access_token=" + lastToken).status, 200u);
}

TEST_P(FacebookTest, TheNetworksPathsKeepTheRequestRate) {
  const auto [annFb, annToken] = NewFacebook("ann", "Ann");
  SocialStandIn rated{*database,
                      [this] { return now; },
                      {},
                      [this](std::string_view key) { return api->AllowRequest(key); }};
  const auto refusedWithin = [&](const std::string& method, const std::string& target,
                                 const std::string& body) {
    for (int i = 0; i < 2000; ++i) {
      if (rated.Handle({method, target, body})->status == 429) return true;
    }
    return false;
  };
  EXPECT_TRUE(refusedWithin("GET", "/graph/me?access_token=" + annToken, ""));
  EXPECT_TRUE(refusedWithin("POST", "/social/accounts", "device_id=ann"));
  // Another device is not held back by them.
  EXPECT_EQ(rated.Handle({"POST", "/social/accounts", "device_id=bob"})->status, 200u);
}

// A code is read aloud or copied by hand from one screen to another: it is taken however she
// types it, and it is none of the letters that she would take for others.
TEST_P(FacebookTest, ACodeIsTwelveUnmistakableLettersAndIsTakenAsAPlayerTypesIt) {
  const auto [annFb, annToken] = NewFacebook("phone", "Ann");
  const auto newCode = [&] {
    return Json::parse(Social("POST", "/social/code", "device_id=phone&id=" + annFb).body)["code"]
        .get<std::string>();
  };
  const auto typed = [](std::string code, auto change) {
    for (char& letter : code) letter = change(letter);
    return code;
  };
  const std::function<std::string(const std::string&)> ways[] = {
      [](const std::string& code) { return code; },
      [&](const std::string& code) {
        return typed(code,
                     [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
      },
      [&](const std::string& code) {
        return typed(code, [](char c) { return c == '-' ? ' ' : c; });
      },
      [](const std::string& code) {
        std::string bare;
        for (const char c : code) {
          if (c != '-') bare += c;
        }
        return bare;
      },
      [&](const std::string& code) {
        return typed(code, [](char c) { return c == '0' ? 'o' : c == '1' ? 'l' : c; });
      },
      [&](const std::string& code) {
        return typed(code, [](char c) { return c == '1' ? 'I' : c; });
      },
      // In full width, as a Chinese or Japanese keyboard gives it.
      [](const std::string& code) {
        std::string wide;
        for (const char c : code) {
          const char32_t point = c == '-' ? 0xFF0D : char32_t(c) + 0xFEE0;
          wide += char(0xE0 | point >> 12);
          wide += char(0x80 | (point >> 6 & 0x3F));
          wide += char(0x80 | (point & 0x3F));
        }
        return wide;
      },
      // Copied with no-break spaces between, en dashes, or a line break after.
      [](const std::string& code) {
        return code.substr(0, 4) + "\u00a0" + code.substr(5, 4) + "\u2013" + code.substr(10) + "\n";
      },
  };
  std::set<std::string> seen;
  for (size_t way = 0; way < std::size(ways); ++way) {
    const std::string code = newCode();
    EXPECT_TRUE(seen.insert(code).second);
    EXPECT_THAT(code, testing::MatchesRegex("[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-"
                                            "[0-9A-HJKMNP-TV-Z]{4}"));
    const Reply login =
        Social("POST", "/social/login",
               "device_id=tablet" + std::to_string(way) + "&code=" + Escape(ways[way](code)));
    EXPECT_EQ(login.status, 200u) << way << " " << ways[way](code);
    // Once only.
    EXPECT_EQ(Social("POST", "/social/login", "device_id=other&code=" + code).status, 403u);
  }
  // A code of eight hex digits, given before codes grew, works for the minutes it lives.
  database->Transact([&](Session& session) {
    session.Run("INSERT INTO social_codes (code_hash, fb_id, expires) VALUES ($1, $2, $3)",
                {Text::Digest("1A2B3C4D"), annFb, now + 60});
  });
  EXPECT_EQ(Social("POST", "/social/login", "device_id=old&code=1a2b3c4d").status, 200u);
  // What no code can be is no code.
  for (const std::string& never :
       std::vector<std::string>{"1A2B3C4", "ABCD-EFGH-JKMN-P", "ABCD-EFGH-JKMU", "\xff",
                                "ABCD.EFGH.JKMN", "\u00c4BCD-EFGH-JKMN", std::string(65, '-')}) {
    EXPECT_EQ(Social("POST", "/social/login", "device_id=x&code=" + Escape(never)).status, 403u)
        << never;
  }
}

// One network's addresses are one household's: an IPv6 address counts by its first 64 bits.
TEST_P(FacebookTest, WrongCodesAreCountedByAddressAndAnIpv6NetworkIsOneAddress) {
  const auto guess = [&](const std::string& peer, int i) {
    return social
        ->Handle(
            {"POST", "/social/login",
             "device_id=g" + std::to_string(i) + "&code=ZZZZ-ZZZZ-ZZZ" + std::to_string(i % 10),
             peer})
        ->status;
  };
  const CodeGuesses defaults;
  for (unsigned i = 0; i < defaults.perAddress; ++i) {
    EXPECT_EQ(guess("2001:db8:0:7::" + std::to_string(i + 1), int(i)), 403u) << i;
  }
  EXPECT_EQ(guess("2001:db8:0:7:ffff::1", 1), 429u);
  EXPECT_EQ(guess("2001:db8:0:8::1", 2), 403u);
  EXPECT_EQ(guess("192.0.2.1", 3), 403u);
}

TEST_P(FacebookTest, TheChooserOffersADeviceOnlyItsOwnAccounts) {
  const auto [annFb, annToken] = NewFacebook("ann", "Ann");
  NewFacebook("bob", "Bob");
  EXPECT_EQ(Social("POST", "/social/accounts", "device_id=ann").body,
            R"({"accounts":[{"id":")" + annFb + R"(","name":"Ann"}]})");
  EXPECT_EQ(Social("POST", "/social/login", "device_id=bob&id=" + annFb).status, 403u);
  const Reply picture = Social("GET", "/graph/" + annFb + "/picture?type=square&height=200");
  EXPECT_EQ(picture.contentType, "image/png");
  EXPECT_TRUE(picture.body.starts_with("\x89PNG"));
}

INSTANTIATE_TEST_SUITE_P(Both, FacebookTest, test::kBothDatabases);

}  // namespace
}  // namespace server
