/*
 * Answers HTTP requests on a loopback port from a script, one connection at a time on a single
 * accept thread: it reads a request, records it, looks up the answer and sends all or part of it.
 * Tests fill the script and read the requests from their own threads, so both sit behind one
 * mutex. A connection is then closed, handed to a trickle thread, or kept open until the
 * destructor.
 */
#include "tests/support/net/ScriptedPeer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace test {
namespace {

// Reads the head a byte at a time so that it takes none of the body, whose length is known only
// afterwards. Gives nothing if the client hangs up before the blank line.
std::optional<ScriptedPeer::Heard> ReadRequest(int client) {
  constexpr std::string_view kLengthHeader = "Content-Length: ";
  ScriptedPeer::Heard request;
  for (char byte = 0; !request.head.ends_with("\r\n\r\n"); request.head += byte) {
    if (recv(client, &byte, 1, 0) <= 0) return std::nullopt;
  }
  std::istringstream{request.head} >> request.method >> request.target;
  // The match is case-sensitive, and a request without this header is taken to have no body.
  if (const size_t at = request.head.find(kLengthHeader); at != std::string::npos) {
    request.body.resize(std::stoul(request.head.substr(at + kLengthHeader.size())));
  }
  if (!request.body.empty()) recv(client, request.body.data(), request.body.size(), MSG_WAITALL);
  return request;
}

}  // namespace

ScriptedPeer::ScriptedPeer() : listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)} {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) || listen(listener, SOMAXCONN) ||
      getsockname(listener, generic, &size)) {
    throw std::runtime_error{"Cannot listen on a loopback port"};
  }
  port = ntohs(address.sin_port);
  thread = std::thread{[this] {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) Serve(client);
  }};
}

ScriptedPeer::~ScriptedPeer() {
  isClosing = true;
  // Wakes the blocked `accept` with an error, which ends the thread's loop. The descriptor is
  // closed only after the join, so its number cannot be reused while the thread still accepts on
  // it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  // The accept thread, which alone adds to `trickles` and `stalled`, has ended by now, so both can
  // be walked without a lock.
  for (std::thread& trickle : trickles) trickle.join();
  close(listener);
  for (const int client : stalled) close(client);
}

void ScriptedPeer::On(const std::string& pathEnd, Answer answer) {
  const std::scoped_lock lock{mutex};
  script[pathEnd] = std::move(answer);
}

std::string ScriptedPeer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<ScriptedPeer::Heard> ScriptedPeer::Requests() const {
  const std::scoped_lock lock{mutex};
  return requests;
}

void ScriptedPeer::Serve(int client) {
  if (const auto request = ReadRequest(client)) {
    const Answer answer = AnswerTo(*request);
    // With a body of 1000 bytes and `cutAfter` 100, the header still promises 1000 while 100 are
    // sent, so the client sees a broken transfer. `cutAfter` wins over `stallAfter`.
    const size_t sent = answer.cutAfter.value_or(answer.stallAfter.value_or(answer.body.size()));
    const std::string bytes =
        fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    answer.status, answer.body.size(), answer.headers,
                    answer.body.substr(0, request->method == "HEAD" ? 0 : sent));
    // MSG_NOSIGNAL turns a client that has hung up into an error result; SIGPIPE would end the
    // whole test process.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (answer.trickle && request->method != "HEAD") {
      trickles.emplace_back(
          [this, client, rest = answer.body.substr(sent), every = *answer.trickle] {
            for (size_t at = 0; at < rest.size() && !isClosing; ++at) {
              std::this_thread::sleep_for(every);
              if (send(client, &rest[at], 1, MSG_NOSIGNAL) != 1) break;
            }
            close(client);
          });
      return;
    }
    if (answer.stallAfter) return stalled.push_back(client);
  }
  close(client);
}

ScriptedPeer::Answer ScriptedPeer::AnswerTo(const Heard& request) {
  const std::scoped_lock lock{mutex};
  requests.push_back(request);
  const std::string path = request.target.substr(0, request.target.find('?'));
  // The map is sorted by key, so where two endings fit a path, the one that sorts first answers.
  for (const auto& [pathEnd, answer] : script) {
    if (path.ends_with(pathEnd)) return answer;
  }
  return {.status = 404, .body = "Not found"};
}

}  // namespace test
