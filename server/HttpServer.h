#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/ConnectionLedger.h"

namespace server {

class SocketHub;

struct Endpoint {
  std::string address = "127.0.0.1";
  uint16_t port = 0;     ///< 0 lets the system pick a free one.
  unsigned threads = 1;  ///< Handlers may run on all of them at once.
  /// PEM files; with them it speaks only TLS, on the same port.
  std::filesystem::path certificate, key;
  ConnectionCaps connections;
};

struct Request {
  std::string method;
  std::string target;  ///< As sent: percent-encoded, with its query.
  std::string body;
  std::string peer;  ///< The address it came from, as "203.0.113.7" or "2001:db8::7".
};

/// The answer to a HEAD is made like that to a GET; the server leaves out the body.
struct Reply {
  unsigned status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::filesystem::path file;  ///< If set, it is streamed as the body.
};

/// Answers HTTP/1.1 on threads of its own for as long as it exists. A body over a megabyte is
/// answered with 413, a head over 8 KiB with 431. A connection past the caps of its address is
/// answered 503 at once and closed, and one that has not sent a whole head some seconds after it
/// opened, or after its last answer, is closed too.
class HttpServer {
 public:
  /// Runs on the server's thread. What it throws becomes a 500.
  using Handler = std::function<Reply(const Request&)>;

  /// Throws if the endpoint cannot be listened on. With a hub, it takes the WebSocket
  /// connections and the long polls of Engine.IO to "/socket.io/".
  HttpServer(const Endpoint& endpoint, Handler handler, SocketHub* hub = nullptr);
  ~HttpServer();

  uint16_t Port() const;
  /// "http://127.0.0.1:8080"
  std::string Url() const;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace server
