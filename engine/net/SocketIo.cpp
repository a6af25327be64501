/*
 * Runs Socket.IO clients on the sockets' thread and brings what they hear to the game's thread.
 * The constructor spawns `Run`, which resolves, connects and converses, and after a pause starts
 * over unless the client is closed or must not retry. `Emit` and `Close` only post work to the
 * link's own loop, because the outbox, the timer and `closed` belong to that thread. The other
 * way, a link with events goes on `waiting`, and `Pump` empties that list and calls the handlers.
 * `Run` shares the `Link`, which may thus outlive its `SocketIo`.
 */
#include "engine/net/SocketIo.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "engine/net/SocketIoLink.h"
#include "engine/net/SocketIoWire.h"

namespace engine {
namespace {

using namespace socket_io;  // NOLINT(google-build-using-namespace): the client's own pieces.
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
namespace Wire = SocketIoWire;

std::optional<Address> Parse(std::string_view url) {
  Address address;
  for (const auto& [scheme, secure, port] : {std::tuple{"http://", false, "80"},
                                             {"ws://", false, "80"},
                                             {"https://", true, "443"},
                                             {"wss://", true, "443"}}) {
    if (url.starts_with(scheme)) {
      address.secure = secure;
      address.port = port;
      url.remove_prefix(std::string_view{scheme}.size());
      break;
    }
  }
  // No known scheme: `Run` then ends at once and the client never connects.
  if (address.port.empty()) return {};
  const size_t slash = std::min(url.find('/'), url.size());
  std::string_view authority = url.substr(0, slash), path = url.substr(slash);
  const size_t colon = authority.rfind(':');
  // A colon inside brackets belongs to the host. "[::1]:3000" gives the port "3000" and the host
  // "::1", while "[::1]" keeps the scheme's port.
  if (colon != authority.npos && authority.find(']', colon) == authority.npos) {
    address.port = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
  }
  if (authority.starts_with('[') && authority.ends_with(']')) {
    authority = authority.substr(1, authority.size() - 2);
  }
  address.host = authority;
  if (path.empty() || path == "/") path = "/socket.io/";
  address.target =
      std::string{path} + (path.find('?') == path.npos ? "?" : "&") + "EIO=4&transport=websocket";
  return address;
}

std::mutex waitingMutex;
/// Those that heard since the last pump. Never destroyed: a client still on it at exit must not
/// outlive the sockets' thread, whose timers it holds.
auto& waiting = *new std::vector<std::shared_ptr<SocketIo::Link>>;

// A failure to resolve, connect or converse is thrown and ends in the empty `catch`, so a bad try
// goes on to the same pause as a lost connection.
awaitable<void> Run(std::shared_ptr<SocketIo::Link> link) {
  const auto address = Parse(link->url);
  while (address && !link->closed) {
    try {
      tcp::resolver resolver{link->context};
      const auto endpoints =
          co_await resolver.async_resolve(address->host, address->port, use_awaitable);
      beast::tcp_stream stream{link->context};
      stream.expires_after(kConnectPatience);
      co_await stream.async_connect(endpoints, use_awaitable);
      stream.socket().set_option(tcp::no_delay{true});
      if (address->secure) {
        co_await ConverseSecure(link, std::move(stream), *address);
      } else {
        co_await Converse(link, AnyStream{std::move(stream)}, *address);
      }
    } catch (const std::exception&) {
    }
    // Only a connection that got as far as "connect" is told as lost. The lock is let go before
    // `Hear`, which takes the same mutex.
    const bool was = [&] {
      std::lock_guard lock{link->mutex};
      return std::exchange(link->connected, false);
    }();
    if (was) link->Hear("disconnect");
    if (link->options.reconnectDelay < 0 || link->closed) break;
    link->timer.expires_after(std::chrono::milliseconds{int(link->options.reconnectDelay * 1000)});
    beast::error_code error;
    // `Close` cancels the timer; taking the code in `error` keeps that from throwing, and the loop
    // then sees `closed`.
    co_await link->timer.async_wait(asio::redirect_error(use_awaitable, error));
  }
}

}  // namespace

void socket_io::AwaitPump(std::shared_ptr<SocketIo::Link> link) {
  std::lock_guard lock{waitingMutex};
  waiting.push_back(std::move(link));
}

SocketIo::SocketIo(std::string url, Options options)
    : link{std::make_shared<Link>(std::move(url), options)} {
  asio::co_spawn(link->context, Run(link), asio::detached);
}

SocketIo::~SocketIo() {
  link->handlers.clear();  // What is still on its way finds no one to tell.
  Close();
}

// Takes no lock, so it must be called on the thread that runs `Pump`.
void SocketIo::On(std::string event, Handler handler) {
  link->handlers[std::move(event)] = std::move(handler);
}

void SocketIo::Emit(std::string_view event, std::string_view argumentJson) {
  // The frame is built here, because the views need not outlive the call.
  asio::post(link->context, [link = link, frame = Wire::EventFrame(event, argumentJson)]() mutable {
    link->Queue(std::move(frame));
  });
}

bool SocketIo::IsConnected() const {
  std::lock_guard lock{link->mutex};
  return link->connected;
}

void SocketIo::Close() {
  asio::post(link->context, [link = link] {
    link->closed = true;
    link->timer.cancel();
    // Empty while no conversation is under way.
    if (link->hangUp) link->hangUp();
  });
}

// Read once, when the first client starts the threads; 0 counts as 1.
void SocketIo::SpreadOver(unsigned threads) { SocketThread::Wanted() = threads; }

// Both lists are swapped out so that no lock is held while handlers run; one that calls
// `IsConnected` would otherwise lock the same mutex twice. An event that comes after the swap
// finds `heard` empty and lists its link again.
void SocketIo::Pump() {
  std::vector<std::shared_ptr<Link>> links;
  {
    std::lock_guard lock{waitingMutex};
    links.swap(waiting);
  }
  for (const auto& link : links) {
    std::deque<std::pair<std::string, std::string>> heard;
    {
      std::lock_guard lock{link->mutex};
      heard.swap(link->heard);
    }
    for (const auto& [name, argument] : heard) {
      const auto handler = link->handlers.find(name);
      if (handler != link->handlers.end() && handler->second) handler->second(argument);
    }
  }
}

}  // namespace engine
