#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"

#include "game/core/CoreSignals.h"
#include "game/core/Singletons.h"

namespace engine {
class SocketIo;
}

namespace game {

struct TeamData;

/// The player's team as the social cache knows it, if it does.
const TeamData* CurrentTeam();

/// The live link to the player's team: chat lines, stickers, and requests for hearts and boosts,
/// both ways. Replies and the server's pushes go on as events of `EventManager`; the channel
/// itself keeps nothing of the chat. What is emitted without a connection is dropped.
class GameSocketManager final : public SingletonPersistent<GameSocketManager>, public TeamLink {
 public:
  /// Closes the connection there is and opens a new one, which identifies itself on every
  /// connect, reconnections included.
  void InitSocket();
  void CloseSocket();
  /// Tells the server the player is going; the connection stays open.
  void DisconnectSocket();
  /// Drops every handler, those of the connection included, until the next `InitSocket`.
  void ShutDownAllEvents();
  void SubscribeSocialEvent();
  void UnsubscribeSocialEvent();
  /// Joins the current team's topic, and leaves the previous team's if it is another.
  void NeedJoinOrLeaveTopic();

  bool IsConnected() const override;
  /// The server has taken the player's identity on this connection, so the team's events flow.
  bool IsIdentified() const { return IsConnected() && identified; }
  /// The identity sent on each connect, as JSON.
  static std::string GetConnectData();

  static void EmitTeamJoinTopic();
  static void EmitTeamLeaveTopic();
  static void EmitTeamGetCurrentMsg();
  static void EmitGetUserRequestTime();
  static void SendChatMsg(std::string_view msg);
  static void SendStickerMsg(int idsticker, int cateId);
  static void SendRequestHearts();
  static void SendRequestBoost(int boost_id);
  static void AcceptRequestHeart(int requestId);
  static void AcceptRequestBoost(int requestId);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnBeforeChooseData();
  void OnAfterLogin(bool, bool) { InitSocket(); }
  void OnTeamData(std::optional<TeamData>&, std::optional<TeamData>&) { NeedJoinOrLeaveTopic(); }

  /// Sends one argument: a text that holds the payload's compact JSON.
  static void EmitSocket(std::string_view eventName, const std::string& payloadJson);
  static void EmitForTeam(std::string_view event,
                          std::vector<std::pair<std::string, engine::Json>> more = {},
                          const TeamData* team = CurrentTeam());
  void On(std::string event, std::function<void(const std::string&)> handler);
  void OnConnectResult(const std::string& argument);

  std::unique_ptr<engine::SocketIo> socialSocket;
  bool identified = false;
};

}  // namespace game
