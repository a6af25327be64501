/*
 * Registers one handler for each of a fixed list of event names and keeps what arrives in a single
 * queue, in order of arrival. A caller emits an event, then takes a reply by name, and the wait
 * itself pumps the socket client.
 */
#include "tools/drive/online/ChannelProbe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/storage/Json.h"

namespace tools {
namespace {

/// All that the server may send on the channel.
constexpr std::string_view kEvents[] = {
    "connect",
    "disconnect",
    "user_connect_socket_result",
    "team_join_topic_result",
    "team_leave_topic_result",
    "team_get_current_message_result",
    "team_chat_send_message_result",
    "team_has_request_change_result",
    "team_send_request_heart_result",
    "team_send_request_boost_result",
    "team_accept_request_heart_result",
    "team_accept_request_boost_result",
    "team_accept_request_join_result",
    "team_reject_request_join_result",
    "team_has_request_remove_result",
    "team_user_request_time_result",
    "team_edit_result",
};

}  // namespace

ChannelProbe::ChannelProbe(std::string url) : socket{std::move(url)} {
  for (const std::string_view event : kEvents) {
    // The handler holds `this`, so the probe must stay where it was built; `event` views a string
    // literal, so copying the view is enough.
    socket.On(std::string{event},
              [this, event](const std::string& argument) { heard.emplace_back(event, argument); });
  }
}

void ChannelProbe::Emit(std::string_view event, std::string_view payloadJson) {
  // The game's emits carry their payload as a text of JSON, never as an object.
  socket.Emit(event, engine::Json{engine::Json::Parse(payloadJson).Dump()}.Dump());
}

std::optional<std::string> ChannelProbe::Take(std::string_view event, float seconds) {
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds{std::lround(std::max(0.0f, seconds) * 1000)};
  // The queue is searched before the clock is read, so even a wait of zero or negative seconds
  // pumps once and can return an event that has already come. Events of other names keep their
  // place.
  for (;;) {
    engine::SocketIo::Pump();
    const auto found = std::ranges::find(heard, event, &decltype(heard)::value_type::first);
    if (found != heard.end()) {
      std::string argument = std::move(found->second);
      heard.erase(found);
      return argument;
    }
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
}

}  // namespace tools
