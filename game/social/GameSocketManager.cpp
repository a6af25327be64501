/*
 * Holds a Socket.IO link to the team server and turns its replies into `EventManager` events.
 * `InitSocket` opens the link; on each connect the player's identity is sent, and only a
 * successful answer sets `identified`, subscribes the team events and joins the team's topic. A
 * table pairs each team event with the action that handles its parsed reply. Sending is static and
 * passes through `EmitSocket`, mostly by way of `EmitForTeam`. Login, data-choice and team-data
 * events decide when to say goodbye, reconnect or change topic.
 */
#include "game/social/GameSocketManager.h"

#include <array>

#include "engine/net/SocketIo.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/time/WallClock.h"
#include "game/data/TimeUtils.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/EventManager.h"
#include "game/online/ServerUrl.h"
#include "game/social/SocialDataManager.h"
#include "game/social/records/GameSocketResult.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(GameSocketManager);

using engine::DateTime;
using engine::Json;

// Points into the cache's own record, so use it at once rather than keep it: a reload may replace
// what it points to. Null without a cache or a team.
const TeamData* CurrentTeam() {
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  return social && social->teamData() ? &*social->teamData() : nullptr;
}

namespace {

constexpr float kReconnectDelay = 2;

// Used for both the greeting and the farewell, so the two name the player alike. Without a
// Facebook login, `username` and `device_id` hold the same device id.
Json::Object Identity() {
  const int loginType = DataLoginUtils::SyncLoginType.Get();
  return {
      {"login_type", loginType},
      {"username", loginType == DataLoginUtils::kLoginByFacebook ? DataLoginUtils::GetUserName()
                                                                 : DataLoginUtils::GetDeviceID()},
      {"user_id", DataLoginUtils::SyncUserId()},
      {"device_id", DataLoginUtils::GetDeviceID()}};
}

/// "yyyy/MM/dd HH:mm:ss", or the earliest time for any other text.
DateTime ReadTime(const Json& value, DateTime fallback) {
  const std::string text = value.Text();
  // Empty text and unreadable text differ: "" gives the fallback, while "soon" gives the earliest
  // time.
  if (text.empty()) return fallback;
  return DateTime::Parse(text).value_or(DateTime{});
}

void OnRequestTimes(const GameSocketResultBase& reply) {
  if (!reply.dataJson || !reply.dataJson->IsObject() || !reply.dataJson->Has("data")) return;
  Json times = (*reply.dataJson)["data"];
  // `data` may be an object or a text that holds one. Text that does not parse becomes an empty
  // value, which the next test drops.
  if (times.IsString()) times = Json::TryParse(times.AsString()).value_or(Json{});
  if (!times.IsObject()) return;
  // The fallbacks form a chain: the server's time falls back to this device's clock, and the other
  // two to the server's time. With the server at 10:00:00 and an empty `heart`, the heart time is
  // 10:00:00 too, a difference of zero.
  const DateTime server = ReadTime(times["time_server"], engine::WallClock::UtcNow());
  EventManager::RaiseGetTimeRequestEvent(ReadTime(times["boost"], server),
                                         ReadTime(times["heart"], server), server);
}

void OnRemovedRequests(const GameSocketResultBase& reply) {
  if (!reply.HasData() || !reply.dataJson->IsArray()) return;
  std::vector<int> ids;
  for (const Json& id : reply.dataJson->AsArray()) {
    // All or nothing: [4, 7] raises both ids, but [4, "x"] raises no event at all.
    if (!id.IsInt()) return;
    ids.push_back(id.AsInt());
  }
  EventManager::RaiseTeamHasRemoveEvent(ids);
}

void OnHelpResult(const GameSocketResultBase& reply) {
  std::optional<MessageData> message = SocketNewMsgResult(reply);
  if (!message) return;
  // A failed reply is raised as well, marked 1, so listeners must look at `msg_error` before
  // treating the help as given.
  message->msg_error = reply.IsSuccess() ? 0 : 1;
  EventManager::RaiseAcceptItemEvent(*message);
}

/// The team events, each heard once, in the order they are subscribed.
using ReplyAction = void (*)(const GameSocketResultBase&);
struct TeamEvent {
  std::string_view name;
  ReplyAction action;
};

// Subscribing and unsubscribing both walk this table, so a new row is enough to add an event. The
// actions are plain function pointers: their lambdas can capture nothing and reach the manager
// through its static methods. A heart or boost request leads round the table: its result asks for
// the request times, and that answer arrives at `OnRequestTimes`. The topic results are heard and
// ignored.
constexpr TeamEvent kTeamEvents[] = {
    {"team_accept_request_heart_result", OnHelpResult},
    {"team_accept_request_boost_result", OnHelpResult},
    {"team_send_request_heart_result",
     [](const GameSocketResultBase&) { GameSocketManager::EmitGetUserRequestTime(); }},
    {"team_send_request_boost_result",
     [](const GameSocketResultBase&) { GameSocketManager::EmitGetUserRequestTime(); }},
    {"team_join_topic_result", [](const GameSocketResultBase&) {}},
    {"team_leave_topic_result", [](const GameSocketResultBase&) {}},
    {"team_chat_send_message_result",
     [](const GameSocketResultBase& reply) {
       std::optional<MessageData> message = SocketNewMsgResult(reply);
       // A line the server refused is not shown; the push for a changed entry, further down, has
       // no such test.
       if (message && reply.IsSuccess()) EventManager::RaiseNewMsgRecieveEvent(*message);
     }},
    {"team_get_current_message_result",
     [](const GameSocketResultBase& reply) {
       std::optional<std::vector<MessageData>> list = SocketCurrentMsgResult(reply);
       if (list && reply.IsSuccess()) EventManager::RaiseGetChatCurrentMsgEvent(std::move(*list));
     }},
    {"team_has_request_change_result",
     [](const GameSocketResultBase& reply) {
       // A push: whatever its status, the entry has changed.
       if (std::optional<MessageData> message = SocketNewMsgResult(reply)) {
         EventManager::RaiseNewMsgRecieveEvent(*message);
       }
     }},
    {"team_accept_request_join_result",
     [](const GameSocketResultBase&) { EventManager::RaiseAcceptOrRejectEvent(true); }},
    {"team_reject_request_join_result",
     [](const GameSocketResultBase&) { EventManager::RaiseAcceptOrRejectEvent(false); }},
    {"team_has_request_remove_result", OnRemovedRequests},
    {"team_user_request_time_result", OnRequestTimes},
    {"team_edit_result", [](const GameSocketResultBase&) { EventManager::RaiseOnTeamEditEvent(); }},
};

// Kept apart from the team events so that `UnsubscribeSocialEvent` leaves the connection able to
// identify itself again; only `ShutDownAllEvents` clears these.
constexpr std::string_view kConnectionEvents[] = {"connect", "user_connect_socket_result",
                                                  "disconnect"};

}  // namespace

void GameSocketManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // A second copy stops here, so it neither takes over `teamLink` nor hears the events.
  if (!IsTheInstance()) return;
  Signals().teamLink = {this, Lifetime()};
  EventManager::Events& events = EventManager::Get();
  // The farewells hang on the "before" events because `Identity` reads the login at the moment of
  // sending; after the change it would name the new player.
  events.onBeforeChooseDataEvent.Add(this, &GameSocketManager::OnBeforeChooseData);
  events.onAfterChooseDataEvent.Add(this, &GameSocketManager::InitSocket);
  events.onBeforeLoginEvent.Add(this, &GameSocketManager::DisconnectSocket);
  events.onAfterLoginEvent.Add(this, &GameSocketManager::OnAfterLogin);
  events.onTeamDataEvent.Add(this, &GameSocketManager::OnTeamData);
}

void GameSocketManager::OnDestroyed() {
  // Only the instance subscribed, so only it has anything to undo. The removals mirror
  // `OnCreated`: a handler added there needs its line here.
  if (!IsTheInstance()) return;
  CloseSocket();
  EventManager::Events& events = EventManager::Get();
  events.onBeforeChooseDataEvent.Remove(this, &GameSocketManager::OnBeforeChooseData);
  events.onAfterChooseDataEvent.Remove(this, &GameSocketManager::InitSocket);
  events.onBeforeLoginEvent.Remove(this, &GameSocketManager::DisconnectSocket);
  events.onAfterLoginEvent.Remove(this, &GameSocketManager::OnAfterLogin);
  events.onTeamDataEvent.Remove(this, &GameSocketManager::OnTeamData);
}

void GameSocketManager::OnBeforeChooseData() {
  DisconnectSocket();
  // The socket stays open but mute: late replies for the old data raise nothing, and `InitSocket`
  // later replaces it.
  ShutDownAllEvents();
}

void GameSocketManager::InitSocket() {
  // Closed before the address is read, so without an address there is no link left at all.
  CloseSocket();
  const std::string url = ServerUrl::Socket();
  if (url.empty()) return Log::Warning("The team channel has no address");
  socialSocket = std::make_unique<engine::SocketIo>(
      url, engine::SocketIo::Options{.reconnectDelay = kReconnectDelay});
  // Runs on reconnections too: the server must take the identity anew, and until it does
  // `IsIdentified` is false. The handlers hold a bare `this`, so the socket must not outlive the
  // manager that owns it.
  On("connect", [this](const std::string&) {
    identified = false;
    EmitSocket("user_connect_socket", GetConnectData());
  });
  On("user_connect_socket_result",
     [this](const std::string& argument) { OnConnectResult(argument); });
  On("disconnect", [](const std::string&) { Log::Warning("Reconnecting"); });
}

void GameSocketManager::CloseSocket() {
  identified = false;
  if (!socialSocket) return;
  socialSocket->Close();
  socialSocket.reset();
}

bool GameSocketManager::IsConnected() const { return socialSocket && socialSocket->IsConnected(); }

// Does nothing without a socket, so the unsubscribing calls may come before any `InitSocket`. An
// empty handler is how they drop an event.
void GameSocketManager::On(std::string event, std::function<void(const std::string&)> handler) {
  if (socialSocket) socialSocket->On(std::move(event), std::move(handler));
}

void GameSocketManager::OnConnectResult(const std::string& argument) {
  const std::optional<GameSocketResultBase> reply = GameSocketResultBase::Parse(argument);
  // A refused identity leaves the link connected but not identified, with no topic joined.
  if (!reply || !reply->IsSuccess()) return;
  identified = true;
  // Handlers first, so that whatever joining the topic brings finds them in place.
  SubscribeSocialEvent();
  NeedJoinOrLeaveTopic();
}

void GameSocketManager::SubscribeSocialEvent() {
  // One handler a name: subscribing again replaces each, so no reply is ever heard twice.
  UnsubscribeSocialEvent();
  for (const TeamEvent& event : kTeamEvents) {
    On(std::string{event.name}, [action = event.action](const std::string& argument) {
      // A reply that cannot be parsed is dropped here, so the actions need not test for one.
      if (const std::optional<GameSocketResultBase> reply = GameSocketResultBase::Parse(argument))
        action(*reply);
    });
  }
}

void GameSocketManager::UnsubscribeSocialEvent() {
  for (const TeamEvent& event : kTeamEvents) On(std::string{event.name}, {});
}

void GameSocketManager::ShutDownAllEvents() {
  UnsubscribeSocialEvent();
  for (std::string_view event : kConnectionEvents) On(std::string{event}, {});
}

void GameSocketManager::DisconnectSocket() {
  // Sent only by a player whose team the cache knows, or before there is a cache at all.
  if (SocialDataManager::Instance() && !CurrentTeam()) return;
  // The bare identity: platform and version go only with the greeting.
  EmitSocket("user_disconnect_socket", Json(Identity()).Dump());
}

void GameSocketManager::NeedJoinOrLeaveTopic() {
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  if (!social) return;
  const std::optional<TeamData>& current = social->teamData();
  const std::optional<TeamData>& previous = social->prevTeamData();
  // Moving from team 5 to team 8 joins 8 and leaves 5. A reload of the same team 5 joins it again
  // and leaves nothing. With no team now and 5 before, only the leave is sent. Teams where the
  // player is not a full member are passed over.
  if (current && current->join_status == TeamData::kMember) EmitTeamJoinTopic();
  if (previous && previous->join_status == TeamData::kMember &&
      (!current || current->id != previous->id)) {
    EmitTeamLeaveTopic();
  }
}

std::string GameSocketManager::GetConnectData() {
  Json::Object identity = Identity();
  identity.emplace_back("client_type", std::string{platform::Device::kPlatformName});
  identity.emplace_back("client_version", platform::Device::AppVersion());
  return Json(std::move(identity)).Dump();
}

void GameSocketManager::EmitSocket(std::string_view eventName, const std::string& payloadJson) {
  const Ref<GameSocketManager> manager = Instance();
  if (!manager || !manager->socialSocket) return;
  // Encoded twice on purpose of the protocol: the payload {"team_id":5} goes out as the JSON text
  // "{\"team_id\":5}", one string argument and not an object.
  manager->socialSocket->Emit(eventName, Json(payloadJson).Dump());
}

void GameSocketManager::EmitForTeam(std::string_view event,
                                    std::vector<std::pair<std::string, engine::Json>> more,
                                    const TeamData* team) {
  if (!team) return;  // Every team event names the team.
  // The id comes first, then the extra members in the order given. The default team is looked up
  // afresh at each call.
  Json::Object payload{{"team_id", team->id}};
  for (auto& member : more) payload.emplace_back(std::move(member));
  EmitSocket(event, Json(std::move(payload)).Dump());
}

void GameSocketManager::EmitTeamJoinTopic() { EmitForTeam("team_join_topic"); }

void GameSocketManager::EmitTeamLeaveTopic() {
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  // By now the cache's current team is already another or none, so the previous one has to be
  // named explicitly.
  if (social && social->prevTeamData())
    EmitForTeam("team_leave_topic", {}, &*social->prevTeamData());
}

void GameSocketManager::EmitTeamGetCurrentMsg() { EmitForTeam("team_get_current_message"); }
void GameSocketManager::EmitGetUserRequestTime() { EmitForTeam("team_user_request_time"); }

void GameSocketManager::SendChatMsg(std::string_view msg) {
  EmitForTeam("team_chat_send_message", {{"request_type", int{MessageData::kChat}},
                                         {"user_id", DataLoginUtils::SyncUserId()},
                                         {"fullname", DataLoginUtils::SyncFullName.Get()},
                                         {"msg", msg}});
}

// Travels as a chat line whose `msg` repeats the sticker's id as text: sticker 12 has `sticker_id`
// 12 and `msg` "12".
void GameSocketManager::SendStickerMsg(int idsticker, int cateId) {
  EmitForTeam("team_chat_send_message", {{"request_type", int{MessageData::kChat}},
                                         {"user_id", DataLoginUtils::SyncUserId()},
                                         {"fullname", DataLoginUtils::SyncFullName.Get()},
                                         {"sticker_id", idsticker},
                                         {"sticker_cate", cateId},
                                         {"msg", std::to_string(idsticker)}});
}

void GameSocketManager::SendRequestHearts() { EmitForTeam("team_send_request_heart"); }

void GameSocketManager::SendRequestBoost(int boost_id) {
  EmitForTeam("team_send_request_boost", {{"boost_id", boost_id}});
}

// Names the request, not the player who made it; the result comes back through `OnHelpResult`, as
// for boosts.
void GameSocketManager::AcceptRequestHeart(int requestId) {
  EmitForTeam("team_accept_request_heart", {{"request_id", requestId}});
}

void GameSocketManager::AcceptRequestBoost(int requestId) {
  EmitForTeam("team_accept_request_boost", {{"request_id", requestId}});
}

}  // namespace game
