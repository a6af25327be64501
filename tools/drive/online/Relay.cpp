#include "tools/drive/online/Relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <stdexcept>
#include <vector>

namespace tools {

/// One connection of the game's, and its counterpart to the server.
struct Relay::Line {
  ~Line() {
    if (game >= 0) close(game);
    if (server >= 0) close(server);
  }

  int game = -1, server = -1;
  bool asked = false;    ///< The game has sent something since the last answer.
  bool channel = false;  ///< A WebSocket upgrade: the team channel, not a request.
  bool sniffed = false;
  std::string path;     ///< Of the request being answered.
  bool losing = false;  ///< Its answer is being cut off after the head.
};

namespace {

int Connect(const std::string& host, const std::string& port) {
  addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return -1;
  int connected = -1;
  for (const addrinfo* each = found; each && connected < 0; each = each->ai_next) {
    connected = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
    if (connected >= 0 && connect(connected, each->ai_addr, each->ai_addrlen) != 0) {
      close(connected);
      connected = -1;
    }
  }
  freeaddrinfo(found);
  if (connected >= 0) {
    const int on = 1;
    setsockopt(connected, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  return connected;
}

bool SendAll(int to, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t sent = send(to, bytes, count, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    count -= size_t(sent);
  }
  return true;
}

bool AsksForUpgrade(std::string_view head) {
  std::string lower{head};
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("\nupgrade:") != std::string::npos;
}

}  // namespace

Relay::Relay(const std::string& server) {
  static const std::regex kAddress{R"(^http://([^/:]+):(\d+)/?$)"};
  std::smatch parts;
  if (!std::regex_match(server, parts, kAddress)) {
    throw std::invalid_argument{"A server such as http://127.0.0.1:8080, not " + server};
  }
  host = parts[1];
  port = parts[2];
  listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, 64) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
      pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    if (listener >= 0) close(listener);
    throw std::runtime_error{"Cannot open the relay's port"};
  }
  ownPort = ntohs(address.sin_port);
  thread = std::thread{[this] { Run(); }};
}

Relay::~Relay() {
  stopping = true;
  (void)!write(wake[1], "x", 1);
  thread.join();
  close(listener);
  close(wake[0]);
  close(wake[1]);
}

std::string Relay::Url() const { return "http://127.0.0.1:" + std::to_string(ownPort); }

void Relay::SetCut(bool cutNow) {
  cut = cutNow;
  (void)!write(wake[1], "x", 1);
}

void Relay::LoseReplies(int count, std::string path) {
  const std::lock_guard lock{losing};
  losingPath = std::move(path);
  toLose = std::max(0, count);
}

bool Relay::IsLosing(std::string_view request) {
  const std::lock_guard lock{losing};
  return request.find(losingPath) != std::string_view::npos;
}

void Relay::Run() {
  std::vector<std::unique_ptr<Line>> lines;
  std::vector<pollfd> watched;
  char bytes[64 << 10];
  while (!stopping) {
    if (cut) lines.clear();
    watched = {{.fd = wake[0], .events = POLLIN}, {.fd = listener, .events = POLLIN}};
    for (const auto& line : lines) {
      watched.push_back({.fd = line->game, .events = POLLIN});
      watched.push_back({.fd = line->server, .events = POLLIN});
    }
    if (poll(watched.data(), watched.size(), -1) < 0) continue;
    // The cut may have come while this thread waited, with a request sent after it: that one
    // must not pass either, so the lines go before anything is read from them.
    if (cut && !lines.empty()) continue;
    if (watched[0].revents) {
      while (read(wake[0], bytes, sizeof bytes) > 0) {
      }
    }
    std::vector<Line*> dropped;
    for (size_t i = 2; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      Line& line = *lines[(i - 2) / 2];
      if (std::ranges::find(dropped, &line) != dropped.end()) continue;
      const bool fromGame = watched[i].fd == line.game;
      const ssize_t count = recv(watched[i].fd, bytes, sizeof bytes, 0);
      bool keep = count > 0;
      if (keep && fromGame) {
        const std::string_view sent{bytes, size_t(count)};
        if (!line.sniffed) line.channel = AsksForUpgrade(sent);
        // A request starts with its line, "POST /apix/NAME HTTP/1.1".
        if (!line.asked) line.path = sent.substr(0, sent.find_first_of("\r\n"));
        line.sniffed = line.asked = true;
      } else if (keep && (line.losing ||
                          (line.asked && !line.channel && toLose > 0 && IsLosing(line.path)))) {
        // The server has done the work and is answering: the answer is what goes missing. Its
        // head passes, or the client would take the drop for a stale connection and send the
        // request again by itself; the body it announces never comes.
        if (!line.losing) {
          line.losing = true;
          --toLose;
          ++lost;
        }
        const std::string_view answer{bytes, size_t(count)};
        const size_t head = answer.find("\r\n\r\n");
        SendAll(line.game, bytes, head == answer.npos ? answer.size() : head + 4);
        if (head != answer.npos) {
          shutdown(line.game, SHUT_WR);
          dropped.push_back(&line);
        }
        continue;
      }
      if (keep) keep = SendAll(fromGame ? line.server : line.game, bytes, size_t(count));
      if (keep && !fromGame) line.asked = false;
      if (!keep) dropped.push_back(&line);
    }
    std::erase_if(lines, [&](const auto& line) {
      return std::ranges::find(dropped, line.get()) != dropped.end();
    });
    if (watched[1].revents) {
      const int game = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (game < 0) continue;
      auto line = std::make_unique<Line>();
      line->game = game;
      // A server that is down, or a line that is cut, drops the connection as it comes.
      if (!cut) line->server = Connect(host, port);
      if (line->server >= 0) lines.push_back(std::move(line));
    }
  }
}

}  // namespace tools
