#include "engine/net/SocketIo.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/SocketIoWire.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
namespace Wire = SocketIoWire;

constexpr std::chrono::seconds kConnectPatience{10};

/// Every client's connection runs on this one thread, so that thousands of them cost no more
/// threads than one.
class SocketThread {
 public:
  static SocketThread& Get() {
    static SocketThread thread;
    return thread;
  }
  asio::io_context& Context() { return context; }
  ssl::context& Tls() { return tls; }

 private:
  SocketThread() {
    tls.set_default_verify_paths();
    tls.set_verify_mode(ssl::verify_peer);
    thread = std::thread{[this] { context.run(); }};
  }
  ~SocketThread() {
    work.reset();
    context.stop();
    thread.join();
  }

  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  ssl::context tls{ssl::context::tls_client};
  std::thread thread;
};

struct Address {
  bool secure = false;
  std::string host, port, target;
};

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
  if (address.port.empty()) return {};
  const size_t slash = std::min(url.find('/'), url.size());
  std::string_view authority = url.substr(0, slash), path = url.substr(slash);
  const size_t colon = authority.rfind(':');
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

}  // namespace

/// What the sockets' thread and the game's thread share about one client.
struct SocketIo::Link : std::enable_shared_from_this<Link> {
  Link(std::string url, Options options)
      : url{std::move(url)}, options{options}, timer{SocketThread::Get().Context()} {}

  // --- The game's thread.
  std::map<std::string, Handler, std::less<>> handlers;

  // --- Either thread, under the lock.
  mutable std::mutex mutex;
  std::deque<std::pair<std::string, std::string>> heard;  ///< Events that await `Pump`.
  bool connected = false;

  // --- The sockets' thread only.
  const std::string url;
  const Options options;
  bool closed = false;
  std::deque<std::string> outbox;  ///< Frames waiting for a connection or for the writer.
  asio::steady_timer timer;        ///< Wakes the writer, or waits to reconnect.
  std::function<void()> hangUp;    ///< Ends the current connection.

  void Hear(std::string name, std::string argument = "") {
    std::lock_guard lock{mutex};
    heard.emplace_back(std::move(name), std::move(argument));
  }
  void SetConnected(bool now) {
    std::lock_guard lock{mutex};
    connected = now;
  }
  ssl::context& Tls() {
    if (options.authorities.empty()) return SocketThread::Get().Tls();
    if (!ownTls) {
      ownTls.emplace(ssl::context::tls_client);
      ownTls->load_verify_file(options.authorities);
      ownTls->set_verify_mode(ssl::verify_peer);
    }
    return *ownTls;
  }
  std::optional<ssl::context> ownTls;

  void Queue(std::string frame) {
    outbox.push_back(std::move(frame));
    while (outbox.size() > options.mostBufferedEmits) outbox.pop_front();
    timer.cancel();
  }
};

namespace {

std::mutex allMutex;
std::vector<std::weak_ptr<SocketIo::Link>> all;

/// What the reader and the writer of one connection share. The reader waits for the writer
/// to end before the stream goes.
struct Turn {
  explicit Turn(const asio::any_io_executor& executor) : done{executor} {}
  bool live = true, writerDone = false;
  asio::steady_timer done;
};

/// Sends what is queued, in order, until the connection ends.
template <class Stream>
awaitable<void> Write(std::shared_ptr<SocketIo::Link> link, Stream& ws,
                      std::shared_ptr<Turn> turn) {
  struct Done {
    Turn& turn;
    ~Done() {
      turn.writerDone = true;
      turn.done.cancel();
    }
  } done{*turn};
  beast::error_code error;
  while (turn->live && !link->closed) {
    if (link->outbox.empty()) {
      link->timer.expires_at(Clock::time_point::max());
      co_await link->timer.async_wait(asio::redirect_error(use_awaitable, error));
      continue;
    }
    const std::string frame = link->outbox.front();
    co_await ws.async_write(asio::buffer(frame), asio::redirect_error(use_awaitable, error));
    if (error) co_return;
    link->outbox.pop_front();
  }
}

template <class Stream>
awaitable<std::string> ReadFrame(Stream& ws, beast::flat_buffer& buffer) {
  buffer.clear();
  co_await ws.async_read(buffer, use_awaitable);
  const auto data = buffer.data();
  co_return std::string{static_cast<const char*>(data.data()), data.size()};
}

/// One connection, from the handshake until it ends.
template <class Stream>
awaitable<void> Converse(std::shared_ptr<SocketIo::Link> link, Stream& ws, const Address& address) {
  ws.set_option(websocket::stream_base::timeout{.handshake_timeout = kConnectPatience,
                                                .idle_timeout = websocket::stream_base::none(),
                                                .keep_alive_pings = false});
  co_await ws.async_handshake(address.host, address.target, use_awaitable);
  beast::get_lowest_layer(ws).expires_never();
  beast::flat_buffer buffer;
  const auto open = Wire::ReadOpen(co_await ReadFrame(ws, buffer));
  if (!open) co_return;
  co_await ws.async_write(asio::buffer(std::string_view{"40"}), use_awaitable);
  for (;;) {  // What comes before the namespace's answer is of no interest.
    const std::string frame = co_await ReadFrame(ws, buffer);
    if (frame.starts_with("40")) break;
  }
  if (link->closed) co_return;
  link->SetConnected(true);
  link->Hear("connect");

  auto turn = std::make_shared<Turn>(ws.get_executor());
  asio::co_spawn(ws.get_executor(), Write(link, ws, turn), asio::detached);
  // The server pings; a server that falls silent for longer than it promised is gone.
  const auto patience = std::chrono::milliseconds{open->pingIntervalMs + open->pingTimeoutMs};
  auto& lowest = beast::get_lowest_layer(ws);
  link->hangUp = [&] { lowest.close(); };
  try {
    for (;;) {
      lowest.expires_after(patience);
      const std::string frame = co_await ReadFrame(ws, buffer);
      if (frame == "2") {
        link->Queue("3");
      } else if (const auto event = Wire::ReadEvent(frame)) {
        link->Hear(event->name, event->argument);
      } else if (frame.starts_with("41") || frame == "1") {
        break;
      }
    }
  } catch (const std::exception&) {
  }
  turn->live = false;
  link->hangUp = nullptr;
  link->timer.cancel();
  lowest.close();
  beast::error_code error;
  while (!turn->writerDone) {
    turn->done.expires_at(Clock::time_point::max());
    co_await turn->done.async_wait(asio::redirect_error(use_awaitable, error));
  }
}

awaitable<void> Run(std::shared_ptr<SocketIo::Link> link) {
  auto& thread = SocketThread::Get();
  const auto address = Parse(link->url);
  while (address && !link->closed) {
    try {
      tcp::resolver resolver{thread.Context()};
      const auto endpoints =
          co_await resolver.async_resolve(address->host, address->port, use_awaitable);
      beast::tcp_stream stream{thread.Context()};
      stream.expires_after(kConnectPatience);
      co_await stream.async_connect(endpoints, use_awaitable);
      stream.socket().set_option(tcp::no_delay{true});
      if (address->secure) {
        websocket::stream<ssl::stream<beast::tcp_stream>> ws{std::move(stream), link->Tls()};
        SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address->host.c_str());
        ws.next_layer().set_verify_callback(ssl::host_name_verification{address->host});
        co_await ws.next_layer().async_handshake(ssl::stream_base::client, use_awaitable);
        co_await Converse(link, ws, *address);
      } else {
        websocket::stream<beast::tcp_stream> ws{std::move(stream)};
        co_await Converse(link, ws, *address);
      }
    } catch (const std::exception&) {
    }
    const bool was = [&] {
      std::lock_guard lock{link->mutex};
      return std::exchange(link->connected, false);
    }();
    if (was) link->Hear("disconnect");
    if (link->options.reconnectDelay < 0 || link->closed) break;
    link->timer.expires_after(std::chrono::milliseconds{int(link->options.reconnectDelay * 1000)});
    beast::error_code error;
    co_await link->timer.async_wait(asio::redirect_error(use_awaitable, error));
  }
}

}  // namespace

SocketIo::SocketIo(std::string url, Options options)
    : link{std::make_shared<Link>(std::move(url), options)} {
  {
    std::lock_guard lock{allMutex};
    std::erase_if(all, [](const auto& each) { return each.expired(); });
    all.push_back(link);
  }
  asio::co_spawn(SocketThread::Get().Context(), Run(link), asio::detached);
}

SocketIo::~SocketIo() {
  link->handlers.clear();  // What is still on its way finds no one to tell.
  Close();
}

void SocketIo::On(std::string event, Handler handler) {
  link->handlers[std::move(event)] = std::move(handler);
}

void SocketIo::Emit(std::string_view event, std::string_view argumentJson) {
  asio::post(SocketThread::Get().Context(),
             [link = link, frame = Wire::EventFrame(event, argumentJson)]() mutable {
               link->Queue(std::move(frame));
             });
}

bool SocketIo::IsConnected() const {
  std::lock_guard lock{link->mutex};
  return link->connected;
}

void SocketIo::Close() {
  asio::post(SocketThread::Get().Context(), [link = link] {
    link->closed = true;
    link->timer.cancel();
    if (link->hangUp) link->hangUp();
  });
}

void SocketIo::Pump() {
  std::vector<std::shared_ptr<Link>> links;
  {
    std::lock_guard lock{allMutex};
    for (const auto& each : all) {
      if (auto link = each.lock()) links.push_back(std::move(link));
    }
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
