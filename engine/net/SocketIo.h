#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SocketIoOptions {
  float reconnectDelay = 2;        ///< Seconds after a lost connection; negative never to retry.
  size_t mostBufferedEmits = 200;  ///< Emits kept while disconnected; older ones go.
  /// A PEM file of the authorities to trust for wss, in place of the system's: for a server
  /// with a certificate of its own.
  std::string authorities;
};

/// A Socket.IO 5 client on the root namespace, over Engine.IO 4 on WebSocket alone, with ws,
/// wss, http or https addresses. The connection lives on the sockets' thread; its handlers run
/// only inside `Pump`, which `App` calls every frame, so the game hears them on its own thread.
class SocketIo {
 public:
  using Options = SocketIoOptions;
  using Handler = std::function<void(const std::string& argument)>;

  /// Connects at once. A path of "/" or none becomes "/socket.io/".
  explicit SocketIo(std::string url, Options options = {});
  ~SocketIo();
  SocketIo(const SocketIo&) = delete;

  /// "connect", "disconnect" (after a lost connection) or an event's name. `argument` is the
  /// event's first argument as compact JSON, "" for none. One handler per name.
  void On(std::string event, Handler handler);
  /// `argumentJson` must be JSON, or empty for none. Sent in order; kept until connected.
  void Emit(std::string_view event, std::string_view argumentJson);
  bool IsConnected() const;
  /// Closes, and stops reconnecting.
  void Close();

  /// Runs the handlers of what every client has heard since the last call.
  static void Pump();
  /// Before the first client: spreads the connections over that many threads instead of one,
  /// for a program that runs many thousands of them. Their handlers still run in `Pump`.
  static void SpreadOver(unsigned threads);

  struct Link;

 private:
  std::shared_ptr<Link> link;
};

}  // namespace engine
