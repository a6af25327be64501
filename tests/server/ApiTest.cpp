/*
 * Sends form-encoded requests to the API's named paths and compares the JSON that comes back, in
 * many places byte for byte. A push to user_sync_data writes stores of a player's save, and a
 * later login by device id returns them in all_data, which is how most tests see what was kept.
 * NewPlayer has to come before a push, since a push needs a device bound to its user. Where a test
 * needs a state that requests don't produce, it changes the tables directly through
 * database->Transact. The tests run once for each database, and a second suite at the end covers
 * the profiles shown to other players.
 */
#include "server/api/Api.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "server/Operator.h"
#include "server/channel/TeamNews.h"
#include "server/store/Database.h"
#include "tests/support/server/ApiClient.h"

namespace server {
namespace {

/// The game's requests, sent as it sends them, to a server on each database.
class ApiTest : public test::ApiOnEachDatabase {};

using test::Escape;
using Json = nlohmann::json;

// Compared as text, so the order of the keys counts too. One reply serves every kind of mismatch
// and doesn't tell whether the device or the user was wrong.
constexpr std::string_view kNotLoggedIn =
    R"({"status":1,"data":{"need_relogin":1},"msg":"not_logged_in","msg_params":""})";

// A login with user_id=0 gets an id from the server, and the default name is built from it, as
// Guest7 for id 7. Since the repeated body still says user_id=0, the device id alone must find the
// account again.
TEST_P(ApiTest, ANewDeviceGetsAGuestAccountAndKeepsItAtEveryLogin) {
  const std::string body =
      "device_id=Android6f1c&username=Android6f1c&user_id=0&client_info=%7B%22device_name%22%3A"
      "%22Pixel%22%7D&basic_info=%7B%22pg%22%3A5%7D";
  const Json first = Call("user_login_by_device_id", body);
  ASSERT_EQ(first["status"], 0);
  const int64_t id = first["data"]["user_id"];
  EXPECT_EQ(first["data"]["fullname"], "Guest" + std::to_string(id));
  EXPECT_EQ(first["data"]["all_data"], "");
  EXPECT_EQ(first["data"]["need_force_push"], 1);
  EXPECT_EQ(first["data"]["server_time"], "2026/12/29 01:20:00");
  EXPECT_EQ(first["msg_params"], "");
  // The profile readers send the same login again: it must change nothing.
  EXPECT_EQ(Call("user_login_by_device_id", body), first);
}

TEST_P(ApiTest, EveryIdentifiedPathRefusesADeviceThatIsNotBoundToTheUser) {
  const int64_t mine = NewPlayer("mine");
  const int64_t theirs = NewPlayer("theirs");
  // This save is what the forged pushes below would overwrite; the login after the loop must still
  // show pg 40.
  Push("theirs", theirs, "cr_i", {{"pg", 40}});
  const std::string paths[] = {"user_sync_data",
                               "user_update_version",
                               "user_change_profile",
                               "user_info_get_list",
                               "friend_add_facebook_friends",
                               "user_info_get_list_facebook",
                               "friend_get_all",
                               "email_user_get",
                               "email_user_read",
                               "email_user_claim_gift",
                               "email_user_check_has_mail",
                               "email_user_claim_force_set",
                               "email_user_claim_force_set_success",
                               "team_me",
                               "team_get_info",
                               "team_create",
                               "team_edit",
                               "team_join",
                               "team_leave",
                               "team_request_cancel",
                               "team_offer_join",
                               "team_request_accept",
                               "team_request_reject",
                               "team_search",
                               "team_top_global",
                               "team_top_country"};
  const std::string forms[] = {As("mine", theirs),    // Another player's id with one's own device.
                               As("nobody", theirs),  // A device that never logged in.
                               As("mine", 0),
                               "user_id=" + std::to_string(mine)};  // No device at all.
  for (const auto& path : paths) {
    for (const auto& form : forms) {
      // One form carries the fields of all the paths together, so that a path can't refuse merely
      // because a field is missing. Decoded, data_sync would set pg to 0 and new_profile would
      // rename the player to Thief.
      EXPECT_EQ(
          Post(path, form + "&data_sync=%7B%22cr_i%22%3A%22%7B%5C%22ch%5C%22%3A%7B%5C%22pg%5C%22%"
                            "3A0%7D%7D%22%7D&new_profile=%7B%22fullname%22%3A%22Thief%22%7D&"
                            "team_name=Thieves&team_avatar_id=1&team_avatar_url=&team_type=0&"
                            "team_description=&require_star=0&team_id=1&email_id=1&user_ids=%5B%5D"
                            "&friend_fb_ids=%5B%5D&name=a&page=0&country="),
          kNotLoggedIn)
          << path << " with " << form;
    }
  }
  const Json login = Call("user_login_by_device_id",
                          "device_id=theirs&username=theirs&user_id=" + std::to_string(theirs) +
                              "&client_info=&basic_info=");
  EXPECT_EQ(login["data"]["all_data"], R"({"cr_i":"{\"pg\":40}"})");
  EXPECT_EQ(login["data"]["fullname"], "Guest" + std::to_string(theirs));
  // Naming someone else's id from one's own device still gives one's own account.
  const Json own = Call("user_login_by_device_id",
                        "device_id=mine&username=mine&user_id=" + std::to_string(theirs) +
                            "&client_info=&basic_info=");
  EXPECT_EQ(own["data"]["user_id"], mine);
}

TEST_P(ApiTest, PushesMergeLiteChangesReplaceWholeStoresAndAnswerTheSyncTime) {
  const int64_t id = NewPlayer("phone");
  // The lite form: each store's value is a string that itself holds JSON, with the changed members
  // under ch. A store that doesn't exist yet is created from them.
  const std::string lite =
      R"({"cr_i":"{\"ch\":{\"pg\":12,\"newUser\":0}}","world0_i":"{\"ch\":{\"coins\":5}}"})";
  const std::string body =
      As("phone", id) + "&data_sync=" + Escape(lite) + "&last_time_sync=&is_force_update=0";
  // The time to the second, and a tail of its own.
  const std::regex time{R"(("last_time_sync":"2026/12/29 01:20:00)\.[0-9]{6}")"};
  // The reply is checked as text, key order included. The pattern first cuts the six digits after
  // the second, so only the part that can be foreseen is compared.
  const std::string reply = Post("user_sync_data", body);
  EXPECT_TRUE(std::regex_search(reply, time)) << reply;
  EXPECT_EQ(std::regex_replace(reply, time, "$1\""),
            R"({"status":0,"data":{"show_choice_popup":0,"need_relogin":0,"last_time_sync":)"
            R"("2026/12/29 01:20:00","all_data":"","fullname":"Guest)" +
                std::to_string(id) +
                R"(","avatar_id":0,"store_versions":{"cr_i":1,"world0_i":1}},"msg":"",)"
                R"("msg_params":""})");
  // The two forms side by side. cr_i is lite, so pg goes from 12 to 9 and del removes newUser.
  // world0_i is an object whose ch is a string holding the whole store, so coins vanishes and only
  // lvl is left.
  const std::string later =
      R"({"cr_i":"{\"ch\":{\"pg\":9},\"del\":[\"newUser\"]}","world0_i":{"ch":"{\"lvl\":3}"}})";
  ASSERT_EQ(Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(later) +
                                       "&last_time_sync=2026%2F12%2F29+01%3A20%3A00"
                                       "&is_force_update=1&client_info=&basic_info=")["status"],
            0);
  const Json login = Call(
      "user_login_by_device_id",
      "device_id=phone&username=phone&user_id=" + std::to_string(id) + "&client_info=&basic_info=");
  EXPECT_EQ(login["data"]["all_data"], R"({"cr_i":"{\"pg\":9}","world0_i":"{\"lvl\":3}"})");
  EXPECT_EQ(login["data"]["need_pull"], 0);
  // A version counts the pushes that wrote its store, whichever form they had: 1 after the first
  // push, 2 after the second.
  EXPECT_EQ(login["data"]["store_versions"], Json::parse(R"({"cr_i":2,"world0_i":2})"));
}

TEST_P(ApiTest, ALitePushSetsMembersInTheirPlacesAddsNewOnesLastAndDeletesEvenWhatItSets) {
  const int64_t id = NewPlayer("phone");
  // Builds the stored text m0 to m29 and, beside it, the text expected after the lite push:
  // without m3, m13 and m23, and with m7 changed where it stands. Both are plain strings because
  // nlohmann::json sorts its keys, which would hide a change of order.
  std::string whole = "{", expected = "{";
  for (int i = 0; i < 30; ++i) {
    whole += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":0";
    if (i % 10 == 3) continue;  // Deleted below.
    expected +=
        (expected.size() > 1 ? ",\"m" : "\"m") + std::to_string(i) + (i == 7 ? "\":7" : "\":0");
  }
  whole += "}";
  expected += ",\"new\":[1],\"added\":2}";
  const auto push = [&](const Json& sync) {
    return Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(sync.dump()) +
                                      "&last_time_sync=&is_force_update=0")["status"];
  };
  ASSERT_EQ(push({{"big_i", Json{{"ch", whole}}}}), 0);
  // m13 and gone are both set and deleted here, and the deletion wins. Deleting never, which isn't
  // stored, does no harm. The new members come as new, then added, which isn't alphabetical, so a
  // sorted result would fail.
  ASSERT_EQ(push({{"big_i", R"({"ch":{"new":[1],"m7":7,"m13":1,"added":2,"gone":1},)"
                            R"("del":["m3","m13","m23","gone","never"]})"}}),
            0);
  const Json login = Call("user_login_by_device_id", "device_id=phone&username=phone&user_id=0");
  // Only the outer JSON is parsed; big_i stays text, so the order of its members is compared as
  // well.
  EXPECT_EQ(Json::parse(login["data"]["all_data"].get<std::string>())["big_i"], expected);
}

// A push reads its stores before it takes the write lock, and writes them only if no other push
// came between: two devices of one account pushing at once lose neither's members.
TEST_P(ApiTest, PushesOfOneAccountAtOnceKeepEveryMemberOfBoth) {
  const int64_t id = NewPlayer("phone");
  constexpr int kEach = 40;
  // The two threads write separate members, m0 to m39 and m40 to m79, so any merge made on a stale
  // copy shows as fewer than 80 at the end. Each push must also answer 0: losing the race to the
  // other thread may not surface as an error to the game.
  const auto pushes = [&](int from) {
    for (int i = from; i < from + kEach; ++i) {
      const Json sync = {{"cr_i", Json{{"ch", {{"m" + std::to_string(i), i}}}}.dump()}};
      const Json reply =
          Json::parse(api->Handle("user_sync_data", As("phone", id) +
                                                        "&data_sync=" + test::Escape(sync.dump()) +
                                                        "&last_time_sync=&is_force_update=0")
                          .body);
      EXPECT_EQ(reply["status"], 0) << reply;
    }
  };
  std::thread other{pushes, 0};
  pushes(kEach);
  // Both threads must be done before the login, or it could read a save that is still growing.
  other.join();
  const Json login = Call("user_login_by_device_id", "device_id=phone&username=phone&user_id=0");
  const Json store = Json::parse(
      Json::parse(login["data"]["all_data"].get<std::string>())["cr_i"].get<std::string>());
  EXPECT_EQ(store.size(), size_t(2 * kEach));
}

// The game compares the versions with those it last heard, so a server that lost what it had
// taken must show as behind, however the loss came.
TEST_P(ApiTest, AStoreThatLostWritesAnswersWithAnOlderVersion) {
  const int64_t id = NewPlayer("phone");
  // Each push raises only its own store's version, so cr_i reaches 3 while world1_i stands at 1.
  for (int gems = 1; gems <= 3; ++gems) Push("phone", id, "cr_i", {{"pg", gems}});
  Push("phone", id, "world1_i", {{"unlock", 4}});
  const auto versions = [&] {
    return Call("user_login_by_device_id", "device_id=phone&username=phone&user_id=" +
                                               std::to_string(id))["data"]["store_versions"];
  };
  EXPECT_EQ(versions(), Json::parse(R"({"cr_i":3,"world1_i":1})"));
  // The copy of after the first push, as a backup or a lost log would leave it.
  database->Transact([&](server::Session& session) {
    // Body and version go back together, as they would in a real restore. Putting back the body
    // alone would leave the version at 3 and the loss unseen.
    session.Run("UPDATE saves SET body = $1, version = 1 WHERE store = 'cr_i'", {R"({"pg":1})"});
    session.Run("DELETE FROM saves WHERE store = 'world1_i'");
  });
  // A store without a row is left out of the versions, not listed with 0.
  EXPECT_EQ(versions(), Json::parse(R"({"cr_i":1})"));
  Push("phone", id, "cr_i", {{"pg", 4}});
  EXPECT_EQ(versions(), Json::parse(R"({"cr_i":2})"));  // Not the 4 the device would expect.
}

TEST_P(ApiTest, MalformedPushesAreRefusedAndChangeNothing) {
  const int64_t id = NewPlayer("phone");
  Push("phone", id, "cr_i", {{"pg", 1}});
  // In turn: no JSON at all, a list instead of stores, a lite change whose ch is a list, a whole
  // store that is a list, a good store beside one with a bad name, and a number for a store. The
  // fifth shows that a push is taken as a whole or not at all: its valid cr_i would set pg to 2.
  const std::string bad[] = {"not json",
                             R"(["cr_i"])",
                             R"({"cr_i":"{\"ch\":[1]}"})",
                             R"({"cr_i":{"ch":"[1]"}})",
                             R"({"cr_i":"{\"ch\":{\"pg\":2}}","bad key!":"{\"ch\":{}}"})",
                             R"({"cr_i":7})"};
  for (const auto& sync : bad) {
    EXPECT_NE(Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(sync) +
                                         "&last_time_sync=&is_force_update=0")["status"],
              0)
        << sync;
  }
  EXPECT_EQ(Call("user_login_by_device_id",
                 "device_id=phone&username=phone&user_id=0")["data"]["all_data"],
            R"({"cr_i":"{\"pg\":1}"})");
}

TEST_P(ApiTest, JsonNestedFarDeeperThanTheGamesIsRefusedAndTheSaveStays) {
  const int64_t id = NewPlayer("phone");
  Push("phone", id, "cr_i", {{"pg", 1}});
  // Gives lists within lists, as [[]] for a depth of 2.
  const auto nested = [](size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  const std::string deep = nested(70'000);  // 140 KB, well under the body limit.
  const std::string lite = Json{{"ch", {{"pg", Json::parse(nested(20))}}}}.dump();
  // The same depth in three places: inside a lite change, inside a whole store's text, and in the
  // request's own JSON. The deep part is joined on as text, so the test itself doesn't have to
  // parse 70,000 levels.
  const std::string pushes[] = {
      Json{{"cr_i", "{\"ch\":{\"pg\":" + deep + "}}"}}.dump(),
      Json{{"cr_i", Json{{"ch", "{\"pg\":" + deep + "}"}}}}.dump(),
      "{\"cr_i\":" + deep + "}",
  };
  for (const auto& sync : pushes) {
    EXPECT_EQ(Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(sync) +
                                         "&last_time_sync=&is_force_update=0")["msg"],
              "too_deep");
  }
  // A profile is refused at a length or a depth far short of these, before it is read.
  EXPECT_EQ(Call("user_change_profile",
                 As("phone", id) + "&new_profile=" + Escape("{\"fullname\":" + deep + "}"))["msg"],
            "too_long");
  EXPECT_EQ(Call("user_change_profile", As("phone", id) + "&new_profile=" +
                                            Escape("{\"fullname\":" + nested(2) + "}"))["msg"],
            "too_deep");
  // A deep string is only text, and nesting as deep as a save's own goes through.
  Push("phone", id, "tx_i", {{"note", nested(10'000)}});
  ASSERT_EQ(
      Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(Json{{"cr_i", lite}}.dump()) +
                                 "&last_time_sync=&is_force_update=0")["status"],
      0);
  const Json login = Call("user_login_by_device_id", "device_id=phone&username=phone&user_id=0");
  EXPECT_EQ(Json::parse(login["data"]["all_data"].get<std::string>())["cr_i"],
            Json::parse(Json{{"pg", Json::parse(nested(20))}}.dump()).dump());
}

TEST_P(ApiTest, AStoreAndASaveGrowOnlyToTheirCapsAndARefusedPushKeepsWhatWasStored) {
  const int64_t id = NewPlayer("phone");
  // The caps are taken from default settings, so the sums below follow if those change.
  const ApiSettings caps;
  // At six tenths of a store's cap, one piece fits and two don't. With a cap of 1000, a piece is
  // 600 and the second would bring the store to more than 1200.
  const std::string piece(caps.mostStoreChars * 6 / 10, 'x');
  const auto push = [&](const std::string& store, const std::string& key) {
    const Json sync = {{store, Json{{"ch", {{key, piece}}}}.dump()}};
    return Call("user_sync_data", As("phone", id) + "&data_sync=" + Escape(sync.dump()) +
                                      "&last_time_sync=&is_force_update=0");
  };
  ASSERT_EQ(push("big_i", "first")["status"], 0);
  EXPECT_EQ(push("big_i", "second")["msg"], "store_too_large");
  size_t stores = 1;
  Json refusal;
  // The count starts at 1 for big_i. The limit of 20 ends the loop even if no push is refused, and
  // the assignment in the condition keeps the last reply for the check after it.
  while (stores < 20 && (refusal = push("s" + std::to_string(stores) + "_i", "k"))["status"] == 0) {
    ++stores;
  }
  EXPECT_EQ(refusal["msg"], "save_too_large");
  // Each store's text is its piece and a few characters of JSON around it.
  const size_t big = piece.size() + 12, small = piece.size() + 8;
  // The division rounds down to the stores that still fit. With pieces of 600 and a save cap of
  // 3000, big is 612 and small 608, so (3000 - 612) / 608 gives 3 and the save ends with 4 stores.
  EXPECT_EQ(stores, 1 + (caps.mostSaveChars - big) / small);
  const Json login = Call("user_login_by_device_id", "device_id=phone&username=phone&user_id=0");
  const Json save = Json::parse(login["data"]["all_data"].get<std::string>());
  EXPECT_EQ(save.size(), stores);
  // The refused second piece left no trace in big_i.
  EXPECT_EQ(Json::parse(save["big_i"].get<std::string>()), Json({{"first", piece}}));
}

// A database whose version was written by a build that numbered its steps otherwise: it says it
// has every version, yet lacks what one of them adds. The server adds it at its start rather
// than fail every login that reads it.
TEST_P(ApiTest, ADatabaseThatClaimsAVersionItLacksIsMendedAtStart) {
  database->Transact([](Session& session) {
    session.Run("ALTER TABLE devices DROP COLUMN name");
    session.Run("ALTER TABLE devices DROP COLUMN choose_against");
    session.Run("DROP INDEX app_requests_by_sender");
    // Columns of a table as it was first made, not of a later step.
    session.Run("ALTER TABLE accounts DROP COLUMN stars");
    session.Run("ALTER TABLE accounts DROP COLUMN country");
  });
  // Opening the same database again stands for a server's start, and it is here that the dropped
  // columns and the index must come back. The Api is built on it only afterwards.
  const auto started = Open();
  Api mended{*started, {.clock = [this] { return now; }}};
  // The device's name is sent so that the login writes to the restored column; reading Tab back
  // proves that it works, not just that it exists.
  const std::string login =
      "device_id=tablet&username=tablet&user_id=0&client_info=%7B%22device_name%22%3A%22Tab%22%7D";
  const Json first = Json::parse(mended.Handle("user_login_by_device_id", login).body);
  ASSERT_EQ(first["status"], 0) << first;
  EXPECT_EQ(started->Read<std::string>([](Session& session) {
    return session.One("SELECT name FROM devices WHERE device_id = 'tablet'")->Text(0);
  }),
            "Tab");
  const std::string user = std::to_string(first["data"]["user_id"].get<int64_t>());
  const Json team =
      Json::parse(mended
                      .Handle("team_create", "device_id=tablet&user_id=" + user +
                                                 "&team_name=Menders&team_avatar_id=1&team_type=0"
                                                 "&require_star=0")
                      .body);
  // Any refusal by the rules for teams would do here. Only an internal error is ruled out, since
  // that is how a column still lacking would show.
  EXPECT_NE(team["msg"], "Internal error") << team;
  // The restored column must hold a usable 0 for the new account.
  EXPECT_EQ(started->Read<int64_t>([&](Session& session) {
    return session
        .One("SELECT stars FROM accounts WHERE id = $1", {static_cast<int64_t>(std::stoll(user))})
        ->Int(0);
  }),
            0);
  // Started once more, it finds nothing to mend and changes nothing.
  const auto again = Open();
  // The rows of schema_version are counted on both openings: a start that repeated a step and
  // recorded it again would add to them.
  EXPECT_EQ(again->Read<int64_t>([](Session& session) {
    return session.One("SELECT COUNT(*) FROM schema_version")->Int(0);
  }),
            started->Read<int64_t>([](Session& session) {
              return session.One("SELECT COUNT(*) FROM schema_version")->Int(0);
            }));
}

// A column without which no row can be, such as a team's country, is not made up: the database is
// refused at the start with what it lacks, never served with errors.
TEST_P(ApiTest, ADatabaseThatLacksAColumnNoRowCanBeWithoutIsRefusedAtStartSayingWhich) {
  database->Transact(
      [](Session& session) { session.Run("ALTER TABLE teams DROP COLUMN country"); });
  // The refusal must come as an exception from Open itself, before any request can be handled. Its
  // text has to name both table and column, so that whoever runs the server knows what to restore.
  try {
    Open();
    FAIL() << "a database without teams.country was served";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("lacks the column teams.country"));
  }
}

// Without this line the tests of ApiTest would have no parameter and would not run.
INSTANTIATE_TEST_SUITE_P(Both, ApiTest, test::kBothDatabases);

}  // namespace
}  // namespace server

namespace server {
namespace {

// A suite of its own on the same base. Parameters are given per suite, so it needs its own
// instantiation below.
class ProfilesTest : public test::ApiOnEachDatabase {};

TEST_P(ProfilesTest, TheChatsAuthorsAreReadAsRealObjectsWithoutTheDeviceAndNotForBannedPlayers) {
  const int64_t ann = NewPlayer("ann"), bob = NewPlayer("bob");
  const std::string a = std::to_string(ann), b = std::to_string(bob);
  // The list names ann twice and an unknown 999: the reply has each player once and leaves the
  // unknown one out without an error. The device x never logged in, so this path asks for no bound
  // device. data is a JSON object keyed by id, not a string of JSON.
  EXPECT_EQ(
      Post("user_data_get_list_id",
           "device_id=x&user_ids=" + test::Escape("[" + a + "," + b + "," + a + ",999]")),
      R"({"status":0,"data":{")" + a + R"(":{"avatar_id":0,"avatar_url":"","fullname":"Guest)" + a +
          R"(","avatar_frame":1},")" + b + R"(":{"avatar_id":0,"avatar_url":"","fullname":"Guest)" +
          b + R"(","avatar_frame":1}},"msg":"","msg_params":""})");
  EXPECT_EQ(Post("user_data_get_list_id", "device_id=x&user_ids=%5B%5D"),
            R"({"status":0,"data":{},"msg":"","msg_params":""})");
  ASSERT_TRUE(Operator::Ban(*database, bob, "cheating"));
  // After the ban bob's id is treated like an unknown one: it is missing from data.
  EXPECT_FALSE(
      Call("user_data_get_list_id", "device_id=x&user_ids=" + test::Escape("[" + b + "]"))["data"]
          .contains(b));
  // Nothing, a bare number, a list holding text, and an object: none is a list of ids, so each is
  // refused, whereas the empty list above is valid and gives empty data. Even the refusal keeps
  // data an object.
  for (const std::string ids : {"", "12", "%5B%22x%22%5D", "%7B%7D"}) {
    EXPECT_EQ(Post("user_data_get_list_id", "device_id=x&user_ids=" + ids),
              R"({"status":1,"data":{},"msg":"bad_ids","msg_params":""})")
        << ids;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, ProfilesTest, test::kBothDatabases);

}  // namespace
}  // namespace server
