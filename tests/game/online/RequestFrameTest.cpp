/*
 * Sends the game's request records through its own client and checks what comes back: the form
 * that goes out, the envelope read from the answer, and which handler runs. Most tests script a
 * local peer first, then send, since the answer has to be in place before the request reaches it;
 * the rest talk to the sandbox's own server. Send bridges the two styles by turning the client's
 * pair of callbacks into one value, keeping the game running until a handler has been called. The
 * last tests cover the events that sit on top: a chat list completed by a request before listeners
 * see it, and plain subscription counting.
 */
#include <optional>

#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/setting/Profiles.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIExtensions.h"
#include "game/online/APIServerManager.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/online/Replies.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {
namespace {

using testing::ElementsAre;

/// What one request brought back through the game's own client: a reply or a failure.
template <class Reply>
struct Outcome {
  // Each handler fills its own member, so at most one is set by a single answer. Both stay empty
  // when the wait runs out.
  std::optional<Reply> reply;
  std::optional<std::pair<int64_t, std::string>> failure;
};

// Name the reply type to read a protocol's own fields; the default gives just the shared envelope.
// The call blocks the test, not the game, which keeps running inside WaitFor until a handler sets
// the flag.
template <class Reply = APIResultBase>
Outcome<Reply> Send(Game& game, const APIBase& request) {
  Outcome<Reply> outcome;
  bool answered = false;
  APIServerManager::SendPostAPI(
      request,
      [&](APIResultBase& reply) {
        // The cast is to a reference, so a reply of another type throws std::bad_cast instead of
        // giving null. The assignment copies the record, which lets the test read it after the
        // handler has returned.
        outcome.reply = dynamic_cast<Reply&>(reply);
        answered = true;
      },
      [&](int64_t code, const std::string& error) {
        outcome.failure = {code, error};
        answered = true;
      });
  // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
  // Tests that dereference the outcome rely on the matching member being set.
  EXPECT_TRUE(game.WaitFor([&] { return answered; }, 30));
  return outcome;
}

// Keeps the form's order and any repeated names, so ElementsAre can check the exact sequence sent.
std::vector<std::string> Names(const PostData& form) {
  std::vector<std::string> names;
  for (const auto& [name, value] : form) names.push_back(name);
  return names;
}

// Returns the first match. The marker for a missing field differs from an empty text, so a field
// sent empty can be told from one not sent.
std::string Field(const PostData& form, std::string_view name) {
  for (const auto& [field, value] : form) {
    if (field == name) return value;
  }
  return "<none>";
}

/// The game against a server that answers as it is told.
class FrameOnAScriptedServer : public testing::Test {
 protected:
  // The body runs after both members are built, so the game already exists when its API address is
  // pointed at the peer.
  FrameOnAScriptedServer() { Settings::Override("ApiUrl", peer.Url()); }
  ~FrameOnAScriptedServer() override { Settings::Override("ApiUrl", ""); }

  // Declared before the game, so it is built first and destroyed last: the server outlives the
  // client that talks to it.
  test::ScriptedPeer peer;
  Game game = Game::Sandbox();
};

TEST_F(FrameOnAScriptedServer, OnlyACodeOf200WithABodyReachesTheSuccessHandler) {
  peer.On("/apix/empty", {.status = 200, .body = ""});
  // The body is a complete success envelope on purpose: with status 0 inside, the HTTP code of 500
  // is all that can turn it into a failure.
  peer.On("/apix/broken", {.status = 500, .body = R"({"status":0,"data":{}})"});
  peer.On("/apix/", {.body = R"({"status":"0","data":{}})"});

  struct Named final : APIBase {
    // The name is set before the constructor body, so it is in place when InitPostData runs.
    explicit Named(std::string name) : name{std::move(name)} { InitPostData(); }
    std::string protocol() const override { return name; }
    std::string name;
  };
  const auto empty = Send(game, Named{"empty"});
  EXPECT_FALSE(empty.reply);
  // The failure handler gets the HTTP code as it came, so a code of 200 there means an answer with
  // no body.
  EXPECT_EQ(empty.failure->first, 200);
  EXPECT_EQ(empty.failure->second, "");
  const auto broken = Send(game, Named{"broken"});
  EXPECT_FALSE(broken.reply);
  EXPECT_EQ(broken.failure->first, 500);
  // A record without a protocol posts to the API address itself.
  EXPECT_TRUE(Send(game, Named{""}).reply->IsSucessRequest());
  EXPECT_EQ(peer.Requests().back().target, "/apix/");
  EXPECT_THAT(peer.Requests().back().head, testing::HasSubstr("Accept: application/json"));
}

// Reading tens of megabytes would stop the frames; no answer of the game's server is that long.
TEST_F(FrameOnAScriptedServer, AnAnswerFarLongerThanAnySaveIsAFailureLeftUnread) {
  // Builds a valid success envelope around the padding, so length is the one thing that differs
  // between the two answers: 1 << 20 is 1,048,576 bytes and 16 << 20 is 16,777,216. The limit lies
  // somewhere between them; its exact value is not pinned here.
  const auto padded = [](size_t bytes) {
    return R"({"status":"0","data":{"pad":")" + std::string(bytes, 'x') + R"("}})";
  };
  peer.On("/apix/team_join", {.body = padded(1 << 20)});
  EXPECT_TRUE(Send(game, APITeamJoin{}).reply) << "a whole save's worth still comes through";
  peer.On("/apix/team_join", {.body = padded(16 << 20)});
  const auto outcome = Send(game, APITeamJoin{});
  EXPECT_FALSE(outcome.reply);
  EXPECT_TRUE(outcome.failure);
}

// A country is a few dozen bytes: a look-up answered with far more is left unread, not parsed in
// a frame, whoever answers it, the public service or the game's own server.
TEST_F(FrameOnAScriptedServer, ACountryAnswerFarLongerThanACountryIsLeftUnread) {
  const auto country = [](const char* code, size_t padding) {
    return std::string{R"({"countryCode":")"} + code + R"(","country":"Somewhere","pad":")" +
           std::string(padding, 'x') + R"("})";
  };
  Settings::Override("GeoIpUrl", peer.Url("/geo"));
  struct Case {
    const char* path;  ///< The one that answers; the other is not found.
    const char* code;
    size_t padding;
    const char* kept;
  };
  // The rows build on each other and cannot be reordered. FR is stored by the first, and the
  // oversized DE answer must leave it there; IT then replaces it and must survive the oversized ES
  // answer.
  const Case kCases[] = {
      {"/geo/json", "FR", 100, "FR"},
      {"/geo/json", "DE", 1 << 20, "FR"},
      {"/apix/country", "IT", 100, "IT"},
      {"/apix/country", "ES", 1 << 20, "IT"},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.code);
    // Both paths are reset before the row's own answer is set. In the other order the reset would
    // wipe out that answer, and without it the previous row's would linger.
    peer.On("/geo/json", {.status = 404});
    peer.On("/apix/country", {.status = 404});
    peer.On(each.path, {.body = country(each.code, each.padding)});
    const size_t before = peer.Requests().size();
    APIServerManager::Instance()->GetCountry();
    // The public service is asked first and the game's own server after it fails, so a row
    // answered by the second needs two requests. The comparison below is at least, so a further
    // request after the oversized DE answer is allowed.
    const size_t calls = std::string_view{each.path} == "/geo/json" ? 1 : 2;
    ASSERT_TRUE(game.WaitFor([&] { return peer.Requests().size() >= before + calls; }, 30));
    // A request seen by the peer is not yet an answer handled by the game; the extra wait gives
    // the client time to store the country, or to leave it alone.
    game.Wait(1);
    EXPECT_EQ(Prefs::GetString("PLAYER_COUNTRY"), each.kept);
  }
  Settings::Override("GeoIpUrl", "");
}

TEST_F(FrameOnAScriptedServer, TheEnvelopeReadsWhatItCanAndOnlyTheTextZeroIsASuccess) {
  struct Case {
    const char* body;
    bool success;
    const char* status;
    const char* msg;
    bool object, array;
  };
  // A numeric 0 is read as the text 0 and succeeds, while 00 fails, so the comparison is on text
  // and not on value. A missing status reads as empty and counts as no success. The last two
  // columns tell which kind of data was kept: an object, an array, or neither.
  const Case kCases[] = {
      {R"({"status":0,"data":{},"msg":"ok"})", true, "0", "ok", true, false},
      {R"({"status":"00","data":{}})", false, "00", "", true, false},
      {R"({"data":{},"msg":"no status"})", false, "", "no status", true, false},
      {R"({"status":"0","data":[]})", true, "0", "", false, true},
      // A text as data stops the reading before "msg".
      {R"({"status":"0","data":"text","msg":"lost"})", true, "0", "", false, false},
      {"not json", false, "", "", false, false},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.body);
    peer.On("/apix/team_join", {.body = expected.body});
    const auto outcome = Send(game, APITeamJoin{});
    // Even a body that is not JSON reaches the success handler, as an empty reply. Callers
    // therefore have to ask IsSucessRequest and cannot take the handler itself as success.
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->IsSucessRequest(), expected.success);
    EXPECT_EQ(outcome.reply->status, expected.status);
    EXPECT_EQ(outcome.reply->msg, expected.msg);
    EXPECT_EQ(outcome.reply->dataResponse.has_value(), expected.object);
    EXPECT_EQ(outcome.reply->dataJArray.has_value(), expected.array);
  }
}

TEST_F(FrameOnAScriptedServer, MessageParametersAreReadAsAnObjectOfTextsWhenDataIsAnObject) {
  // The parameters are JSON inside a JSON text, so they are read twice: the envelope gives
  // {"n":"5"} as plain text, and reading that gives the entry n with the text 5. The status of 1
  // shows they are read on a refused request too.
  peer.On("/apix/team_leave", {.body = R"({"status":"1","data":{},"msg_params":"{\"n\":\"5\"}"})"});
  const auto outcome = Send(game, APITeamLeave{});
  EXPECT_EQ(outcome.reply->msg_params, R"({"n":"5"})");
  EXPECT_EQ(outcome.reply->msg_params_dict->at("n"), "5");
}

TEST_F(FrameOnAScriptedServer, TheTeamRepliesReadRecordsHeldAsTexts) {
  // The team record is itself a text to be parsed again. With mem holding an empty record,
  // memberDatas stays unset instead of becoming an empty value.
  peer.On(
      "/apix/team_get_info",
      {.body =
           R"({"status":"0","data":{"team_info":"{\"id\":7,\"name\":\"Bakers\"}","mem":"{}"}})"});
  const auto info = Send<APITeamGetInfoResult>(game, APITeamGetInfo{});
  EXPECT_EQ(info.reply->teamDatas->name, "Bakers");
  EXPECT_FALSE(info.reply->memberDatas);

  // A nested object where a text belongs is the wrong type: the reading stops, the reply stands.
  peer.On("/apix/team_me", {.body = R"({"status":"0","data":{"team_info":{"id":7}}})"});
  const auto me = Send<APITeamMeResult>(game, APITeamMe{});
  EXPECT_TRUE(me.reply->IsSucessRequest());
  EXPECT_FALSE(me.reply->teamDatas);
  game.TakeProblems();

  peer.On("/apix/team_info_get_list", {.body = R"({"status":"0","data":{}})"});
  const auto none = Send<APITeamInfoGetListResult>(game, APITeamInfoGetList{});
  // An empty data object gives an empty collection and still counts as data, so IsNullData does
  // not mean that no teams were found.
  EXPECT_TRUE(none.reply->teamDatas.empty());
  EXPECT_FALSE(none.reply->IsNullData());
}

TEST_F(FrameOnAScriptedServer, AnUnreadableTeamMapNeverReachesTheCaller) {
  peer.On("/apix/team_info_get_list", {.body = R"({"status":"0","data":{"7":"{oops"}})"});
  // The envelope is valid, but the text held for team 7 is not, and then neither handler runs.
  // Send would wait for an answer and fail, so the request is made directly with one flag for each
  // handler.
  bool reached = false, failed = false;
  APIServerManager::SendPostAPI(
      APITeamInfoGetList{"[7]"}, [&](APIResultBase&) { reached = true; },
      [&](int64_t, const std::string&) { failed = true; });
  game.Wait(1);
  EXPECT_FALSE(reached);
  EXPECT_FALSE(failed);
}

TEST_F(FrameOnAScriptedServer, ARequestWhoseRunnerIsGoneCallsNoHandler) {
  peer.On("/apix/team_me",
          {.body = R"({"status":"0","data":{}})", .trickle = std::chrono::milliseconds{20}});
  Node& runner = Node::Create({});
  Component& owner = runner.Add<Component>();
  // One flag serves both handlers, as neither may run. The request is tied to the component, and
  // its node is switched off and destroyed before the game runs another frame for this test.
  bool called = false;
  APIExtensions::SendPostAPI(
      owner, APITeamMe{}, [&](APIResultBase&) { called = true; },
      [&](int64_t, const std::string&) { called = true; });
  runner.SetActive(false);
  runner.Destroy();
  game.Wait(1);
  EXPECT_FALSE(called);
}

// Against the game's own server, as a player's first start meets it.

class FrameOnItsOwnServer : public testing::Test {
 protected:
  Game game = Game::Sandbox();
};

TEST_F(FrameOnItsOwnServer, TheFormsGoOutInTheirOrderWithTheDeviceFirst) {
  EXPECT_THAT(Names(APILoginByDevice{}.GetPostData()),
              ElementsAre("device_id", "username", "user_id", "client_info", "basic_info"));
  EXPECT_EQ(Field(APILoginByDevice{}.GetPostData(), "username"), DataLoginUtils::GetDeviceID());
  EXPECT_THAT(Names(APILoginByFacebook{}.GetPostData()),
              ElementsAre("device_id", "login_type", "username", "fullname", "token", "avatar_url",
                          "user_id", "client_info", "basic_info"));
  EXPECT_EQ(Field(APILoginByFacebook{}.GetPostData(), "login_type"), "1");
  // The push's last field is the game's own: whether it holds progress the server never saw.
  EXPECT_THAT(Names(APIPushData{"{}", 0}.GetPostData()),
              ElementsAre("device_id", "user_id", "username", "login_type", "data_sync",
                          "last_time_sync", "is_force_update", "unpushed"));
  // A second argument of 1 adds client_info and basic_info, and they go in before unpushed, which
  // stays last either way.
  EXPECT_THAT(
      Names(APIPushData{"{}", 1}.GetPostData()),
      ElementsAre("device_id", "user_id", "username", "login_type", "data_sync", "last_time_sync",
                  "is_force_update", "client_info", "basic_info", "unpushed"));
  EXPECT_THAT(Names(APIGetDataUser{}.GetPostData()), ElementsAre("device_id"));
  EXPECT_THAT(Names(APITeamInfoGetList{}.GetPostData()), ElementsAre("device_id", "team_ids"));
  // With no ids given, the field still goes out, holding an empty JSON list.
  EXPECT_EQ(Field(APITeamInfoGetList{}.GetPostData(), "team_ids"), "[]");
  EXPECT_EQ(APIGetDataUser::ConvertListIDToJson({3, 12}), "[3,12]");

  // The four identity fields are there from the start; AddField appends, so the rest follow in the
  // order of the calls.
  APITeamEdit edit;
  for (const char* name : {"team_name", "team_avatar_id", "team_avatar_url", "team_type",
                           "team_description", "require_star", "team_id"}) {
    edit.AddField(name, "1");
  }
  EXPECT_THAT(
      Names(edit.GetPostData()),
      ElementsAre("device_id", "user_id", "username", "login_type", "team_name", "team_avatar_id",
                  "team_avatar_url", "team_type", "team_description", "require_star", "team_id"));
}

TEST_F(FrameOnItsOwnServer, AFirstDeviceLoginGivesAGuestAccount) {
  const auto login = Send<APILoginResult>(game, APILoginByDevice{});
  // Stops here without a reply, because the lines below dereference it.
  ASSERT_TRUE(login.reply);
  ASSERT_TRUE(login.reply->IsSucessRequest());
  EXPECT_GT(login.reply->userId, 0);
  EXPECT_EQ(login.reply->fullName, "Guest" + std::to_string(login.reply->userId));
  EXPECT_EQ(login.reply->allDatas, "");
  EXPECT_FALSE(login.reply->ref_code.empty());

  // A push from the account is taken and stamped with the server's time.
  DataLoginUtils::SetSyncUserId(login.reply->userId);
  // The account's id and login type are set before the push is built, since its form carries both.
  DataLoginUtils::SyncLoginType = DataLoginUtils::kLoginByDevice;
  const auto push = Send<APIPushDataResult>(game, APIPushData{"{}", 1});
  EXPECT_TRUE(push.reply->IsSucessRequest()) << push.reply->msg;
  EXPECT_FALSE(push.reply->lastTimeSync.empty());

  // The mailbox and the team lists answer with their records.
  EXPECT_TRUE(Send<APIGetListEmailResult>(game, APIGetListEmail{}).reply->IsSucessRequest());
  // AddField needs a record to work on before it is sent, so the lambda builds one in place.
  EXPECT_TRUE(Send<APITeamTopGlobalResult>(game,
                                           [] {
                                             APITeamTopGlobal top;
                                             top.AddField("page", "0");
                                             return top;
                                           }())
                  .reply->IsSucessRequest());
}

TEST_F(FrameOnItsOwnServer, AServerThatCannotBeReachedFailsWithNoCode) {
  // The switch is static and outlives this test, so it is turned back on before anything is
  // checked.
  Http::SetOnline(false);
  const auto outcome = Send(game, APITeamMe{});
  Http::SetOnline(true);
  EXPECT_FALSE(outcome.reply);
  // No HTTP status came back, so the code is 0, which sets this apart from a refusal by a server
  // that did answer.
  EXPECT_EQ(outcome.failure->first, 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct ChatScreen : Object {
  // Copies the list, so it can be checked after the event has finished.
  void Took(std::vector<MessageData>& messages) { shown = messages; }
  std::vector<MessageData> shown;
};

TEST_F(FrameOnAScriptedServer,
       TheChatListTakesItsAuthorsCurrentProfilesAndNoOneAsksWithoutAListener) {
  peer.On(
      "/apix/user_data_get_list_id",
      {.body =
           R"({"status":"0","data":{"7":{"avatar_id":4,"avatar_url":"","fullname":"Maya","avatar_frame":2}}})"});
  const auto line = [](std::string msg, int user, std::string name) {
    MessageData data;
    data.msg = std::move(msg);
    data.user_id = user;
    data.fullname = std::move(name);
    return data;
  };
  // User 7 wrote twice and user 9 has no profile in the scripted reply, which covers a repeated
  // author and an unknown one.
  const std::vector<MessageData> chat = {line("hi", 7, "old"), line("yo", 9, "Tom"),
                                         line("again", 7, "")};
  // With nobody subscribed, raising the event must not cost a request.
  EventManager::RaiseGetChatCurrentMsgEvent(chat);
  game.Wait(1);
  EXPECT_TRUE(peer.Requests().empty());

  ChatScreen screen;
  EventManager::Get().onGetChatCurrentMsgEvent.Add(&screen, &ChatScreen::Took);
  EventManager::RaiseGetChatCurrentMsgEvent(chat);
  game.Wait(1);
  // Unsubscribed before the ASSERT, which returns on failure: the event must not keep an entry for
  // a screen that is a local of this test.
  EventManager::Get().onGetChatCurrentMsgEvent.Remove(&screen, &ChatScreen::Took);
  ASSERT_EQ(screen.shown.size(), 3u);
  // The decoded list is [7,9]: three messages, but each author is asked for once.
  EXPECT_THAT(peer.Requests().back().body, testing::HasSubstr("user_ids=%5B7%2C9%5D"));
  EXPECT_EQ(screen.shown[0].fullname, "Maya");
  // The third message is by user 7 as well, so the single profile is applied to both of that
  // author's lines.
  EXPECT_EQ(screen.shown[2].avatar_frame, 2);
  EXPECT_EQ(screen.shown[1].fullname, "Tom");  // Not in the reply: keeps its own.
  EXPECT_EQ(GameSetting::DicProfile.size(), 1u);
}

TEST(OnlineEvents, UnsubscribingRemovesTheLatestEqualEntryOnly) {
  struct Listener : Object {
    void Heard() { ++heard; }
    int heard = 0;
  } listener;
  OnlineEvent<> event;
  event.Add(&listener, &Listener::Heard);
  // The same pair is added twice and both entries count, so one Raise calls the method twice.
  event.Add(&listener, &Listener::Heard);
  event.Raise();
  EXPECT_EQ(listener.heard, 2);
  // Takes away one of the two entries: the next Raise adds a single call, from 2 to 3.
  event.Remove(&listener, &Listener::Heard);
  event.Raise();
  EXPECT_EQ(listener.heard, 3);
}

}  // namespace
}  // namespace game
