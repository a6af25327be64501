// Engine.IO 4's long-polling transport, which npm's client starts with by default before it
// moves onto a WebSocket: a GET waits for what the server has to say, a POST carries what the
// client says, and the two run on whatever connections the client has open.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <optional>

#include "engine/net/SocketIoWire.h"
#include "server/api/Text.h"
#include "server/socket/HubCore.h"
#include "server/socket/SocketSession.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;

/// What separates the packets of one poll or post.
constexpr char kSeparator = '\x1e';

Reply Refusal(int code, std::string_view message, unsigned status = 400) {
  return {.status = status,
          .contentType = "application/json",
          .body = "{\"code\":" + std::to_string(code) + ",\"message\":\"" + std::string{message} +
                  "\"}"};
}

/// Engine.IO's code for a request that the server will not take.
constexpr int kForbidden = 4;

/// What the session has for the client, once it has something: nothing if the poll is refused.
awaitable<std::optional<std::string>> TakeFrames(std::shared_ptr<SocketSession> session) {
  if (!session->open || session->movedTo) co_return std::nullopt;
  if (session->polled) {  // Two polls at once: the client is confused or hostile.
    session->Close();
    co_return std::nullopt;
  }
  session->polled = true;
  boost::system::error_code error;
  while (session->open && session->outbox.empty() && !session->probed) {
    session->wake.expires_at(SocketSession::Clock::time_point::max());
    co_await session->wake.async_wait(asio::redirect_error(use_awaitable, error));
  }
  session->polled = false;
  session->probed = false;
  if (session->movedTo) co_return "6";
  if (session->outbox.empty()) co_return session->open ? "6" : "1";
  std::string frames;
  for (const auto& frame : session->outbox) {
    if (!frames.empty()) frames += kSeparator;
    frames += *frame;
  }
  session->outbox.clear();
  co_return frames;
}

/// Hears each packet of a post; false if one of them ends the session.
awaitable<bool> HearPosted(std::shared_ptr<SocketSession> session, std::string body,
                           SocketHub::Core* core) {
  if (!session->open || session->movedTo) co_return false;
  std::string_view rest = body;
  std::chrono::milliseconds owed{};
  while (session->open) {
    const size_t end = std::min(rest.find(kSeparator), rest.size());
    const std::string_view packet = rest.substr(0, end);
    if (packet.size() > core->limits.mostFrameBytes ||
        !Hear(*session, packet, core->events, core->limits)) {
      session->Close();
      co_return packet == "1";  // A client that says goodbye is answered as usual.
    }
    owed = session->Spend(packet.size(), packet.starts_with("42"));
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  // Its answer waits while the address is owed, and with it the client's next post.
  if (owed.count() > 0) co_await AwaitShare(session, owed);
  co_return true;
}

/// Keeps a session that no connection of its own holds until it closes, then lets it go.
awaitable<void> Outlive(std::shared_ptr<SocketSession> session, SocketHub::Core* core) {
  boost::system::error_code error;
  while (session->open) {
    session->ended.expires_at(SocketSession::Clock::time_point::max());
    co_await session->ended.async_wait(asio::redirect_error(use_awaitable, error));
  }
  core->Finish(*session);
  session->place.reset();
}

}  // namespace

namespace socket_detail {

awaitable<void> EndWaitingPoll(std::shared_ptr<SocketSession> polling) {
  if (polling->polled) {
    polling->probed = true;
    polling->wake.cancel();
  }
  co_return;
}

awaitable<bool> HandOver(std::shared_ptr<SocketSession> from, std::shared_ptr<SocketSession> to,
                         SocketHub::Core* core) {
  if (!from->open || from->movedTo) co_return false;
  // `to` is touched by nobody else until its connection goes on after this.
  to->outbox = std::move(from->outbox);
  to->connected = from->connected;
  to->loggedIn = from->loggedIn;
  to->opened = from->opened;
  to->tokens = from->tokens;
  to->filled = from->filled;
  if (from->place) to->place.emplace(std::move(*from->place));
  from->place.reset();
  from->movedTo = to;
  core->Replace(to);
  from->Close();
  co_return true;
}

}  // namespace socket_detail

bool SocketHub::Core::NamesSession(std::string_view target) {
  const size_t question = target.find('?');
  if (question == target.npos) return false;
  const auto query = Text::Form::Parse(target.substr(question + 1));
  return query && !query->Get("sid").empty();
}

awaitable<Reply> SocketHub::Core::Poll(Request request, asio::any_io_executor executor,
                                       const Ticket& connection) {
  const std::string_view target = request.target;
  const auto query = Text::Form::Parse(target.substr(target.find('?') + 1));
  const std::string_view sid = query ? query->Get("sid") : "";
  if (sid.empty()) {
    if (request.method != "GET") co_return Refusal(2, "Bad handshake method");
    auto place = connection.SessionPlace();
    if (!place) co_return Refusal(kForbidden, "Too many connections from one address", 429);
    // On the loop of the connection that opened it, whose one thread runs all that it does.
    auto session = std::make_shared<SocketSession>(executor, ++lastId, Text::RandomHex(10), limits);
    session->longPolling = true;
    session->place.emplace(std::move(*place));
    Register(session);
    asio::co_spawn(session->executor, Ping(session, limits), asio::detached);
    asio::co_spawn(session->executor, Outlive(session, this), asio::detached);
    co_return Reply{
        .contentType = "text/plain; charset=UTF-8",
        .body = engine::SocketIoWire::OpenFrame(session->sid, limits.pingIntervalMs,
                                                limits.pingTimeoutMs, limits.mostFrameBytes, true)};
  }
  const auto session = FindBySid(sid);
  if (!session || !session->longPolling) co_return Refusal(1, "Session ID unknown");
  if (request.method == "GET") {
    const auto frames =
        co_await asio::co_spawn(session->executor, TakeFrames(session), use_awaitable);
    if (!frames) co_return Refusal(3, "Bad request");
    co_return Reply{.contentType = "text/plain; charset=UTF-8", .body = *frames};
  }
  if (request.method == "POST") {
    const bool heard = co_await asio::co_spawn(
        session->executor, HearPosted(session, std::move(request.body), this), use_awaitable);
    if (!heard) co_return Refusal(3, "Bad request");
    co_return Reply{.contentType = "text/html", .body = "ok"};
  }
  co_return Refusal(2, "Bad handshake method");
}

}  // namespace server
