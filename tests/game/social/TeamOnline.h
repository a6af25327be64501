#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/core/GameConstan.h"
#include "game/data/TimeUtils.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/EventManager.h"
#include "game/online/ServerUrl.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "tests/support/game/Game.h"
#include "tests/support/server/ChannelPlayer.h"

namespace game {

using namespace std::chrono_literals;

/// The server takes one line a second from each player.
inline constexpr auto kLineGap = 1100ms;

/// Runs frames while the server answers on its own time.
inline bool Eventually(Game& game, const std::function<bool()>& condition,
                       std::chrono::milliseconds patience = 10s) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    game.Wait(0.05f);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

inline void Pause(Game& game, std::chrono::milliseconds how) {
  Eventually(
      game, [] { return false; }, how);
}

/// What the online events told.
struct Heard {
  void Entry(MessageData& entry) { entries.push_back(entry); }
  void Help(MessageData& entry) { helped.push_back(entry); }
  void Times(DateTime, DateTime heartTime, DateTime serverTime) {
    heart = heartTime;
    server = serverTime;
  }

  std::vector<MessageData> entries, helped;
  std::optional<DateTime> heart, server;
};

/// This game's player owns a team on the game's own server; Bob, on a client of his own, is in it
/// too, unless the team is private and he has only asked.
class TeamOnline : public testing::Test {
 protected:
  explicit TeamOnline(bool isPrivate = false, Vec2 size = {1280, 720})
      : game{Save{}, {.size = size, .scene = kSandboxScene}} {
    me.emplace(ServerUrl::Server(), DataLoginUtils::GetDeviceID());
    team = me->Call("team_create", {{"team_name", "Bakers"},
                                    {"team_avatar_id", "307120509"},
                                    {"team_avatar_url", ""},
                                    {"team_type", isPrivate ? "1" : "0"},
                                    {"team_description", ""},
                                    {"require_star", "0"}})["data"]["team_id"];
    bob.emplace(ServerUrl::Server(), "bob");
    const bool joined = bob->Join(team);
    if (!isPrivate) {
      EXPECT_TRUE(joined && bob->ConnectToTeam(team));
    }
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    DataLoginUtils::SyncFullName.Set("Me");
    EventManager::Events& events = EventManager::Get();
    events.onNewMsgRecieveEvent.Add(&told, &Heard::Entry);
    events.onAcceptItemResultEvent.Add(&told, &Heard::Help);
    events.onGetRequestTimeEvent.Add(&told, &Heard::Times);
  }
  ~TeamOnline() override {
    EventManager::Events& events = EventManager::Get();
    events.onNewMsgRecieveEvent.Remove(&told, &Heard::Entry);
    events.onAcceptItemResultEvent.Remove(&told, &Heard::Help);
    events.onGetRequestTimeEvent.Remove(&told, &Heard::Times);
  }

  /// As every login ends: the team loads and the channel opens and joins its topic, which it has
  /// once it hears the team.
  void LogIn() {
    // As a login does: the server's clock, which the requests' times follow.
    TimeUtils::SyncServerTime(DateTime::FromUnixSeconds(std::time(nullptr)));
    ASSERT_TRUE(Eventually(game, [] { return GameConstan::HasInternet(); }));
    EventManager::RaiseAfterLoginEvent(true, false);
    ASSERT_TRUE(Eventually(game, [] {
      return SocialDataManager::Instance()->IsJoinTeam() &&
             GameSocketManager::Instance()->IsIdentified();
    }));
    if (!bob->socket) return;
    // The topic is joined once the team has loaded, which may come after the connection.
    for (int tries = 0; heard.empty() && tries < 20; ++tries) {
      BobSays("ready?");
      Eventually(
          game, [&] { return !heard.empty(); }, kLineGap);
    }
    ASSERT_FALSE(heard.empty());
    Pause(game, 200ms);
    heard.clear();
    bob->heard.clear();
  }

  void BobSays(const std::string& line) {
    bob->Emit("team_chat_send_message", {{"team_id", team},
                                         {"request_type", -1},
                                         {"user_id", bob->id},
                                         {"fullname", "Bob"},
                                         {"msg", line}});
  }

  Game game;
  std::optional<test::Player> me, bob;
  int64_t team = 0;
  Heard told;
  std::vector<MessageData>& heard = told.entries;
};

}  // namespace game
