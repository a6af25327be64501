// What the server spends on its costliest requests, in CPU time, and how a player's pushes fare
// while one address sends them without pause.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/ChildProcess.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "tools/bench/Bench.h"
#include "tools/bench/ServerLoad.h"

namespace tools {
namespace {

using namespace engine;
using Json = nlohmann::json;
constexpr int kRepeats = 5;

/// A server of its own, on SQLite or on `--database`.
class Server {
 public:
  Server()
      : process{
            ChildProcess::Built("mellowbrook-server"),
            {"--port", "0", LoadSettings().database.empty() ? "--data" : "--database",
             LoadSettings().database.empty() ? scratch.Path().string() : LoadSettings().database}} {
    const std::string line = process.Line().value_or("");
    if (!line.starts_with("Serving at ")) throw std::runtime_error{"No server: " + line};
    url = line.substr(std::string_view{"Serving at "}.size());
  }

  /// The CPU milliseconds that all its threads have run for.
  double Cpu() const {
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator{
             "/proc/" + std::to_string(process.Pid()) + "/task", error}) {
      std::ifstream schedule{task.path() / "schedstat"};
      double ran = 0;
      if (schedule >> ran) nanoseconds += ran;
    }
    return nanoseconds / 1e6;
  }

  Http::Response Post(const std::string& path, const Http::Fields& form) {
    auto request = Http::Post(url + path, form, {.timeout = 120});
    Http::WaitWhileBusy();
    Http::Pump();
    return request.Result();
  }

  /// The mean CPU milliseconds of a request.
  double CostOf(const std::string& path, const std::function<Http::Fields()>& form) {
    const double before = Cpu();
    for (int i = 0; i < kRepeats; ++i) Post(path, form());
    return Rounded((Cpu() - before) / kRepeats);
  }

  Files::TemporaryFolder scratch;
  ChildProcess process;
  std::string url;
};

/// A JSON object of as many members as fit in `bytes` once the form escapes it.
std::string Members(size_t bytes) {
  std::string text = "{";
  for (int i = 0; text.size() * 3 + 64 < bytes; ++i) {
    text += fmt::format("{}\"{:x}\":1", i ? "," : "", i);
  }
  return text + "}";
}

/// Posts a form on a connection of its own and reads the answer to its end, blocking: for threads
/// of their own, beside the engine's client on this one.
void PostAndWait(uint16_t port, std::string_view path, const std::string& form) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
    const std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nHost: bench\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        path, form.size(), form);
    for (std::string_view rest = request; !rest.empty();) {
      const ssize_t sent = send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (sent <= 0) break;
      rest.remove_prefix(size_t(sent));
    }
    char buffer[4096];
    while (recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
  }
  close(fd);
}

void MeasureCost(engine::Json& figures) {
  Server server;
  const Json login =
      Json::parse(server
                      .Post("/apix/user_login_by_device_id",
                            {{"device_id", "ann"}, {"username", "ann"}, {"user_id", "0"}})
                      .body);
  const std::string user = std::to_string(login["data"]["user_id"].get<int64_t>());
  const auto push = [&](const Json& sync) {
    return Http::Fields{{"device_id", "ann"},    {"user_id", user},          {"username", ""},
                        {"login_type", "0"},     {"data_sync", sync.dump()}, {"last_time_sync", ""},
                        {"is_force_update", "0"}};
  };
  Json store = Json::object();
  for (int i = 0; i < 4700; ++i) store[fmt::format("m{:05}", i)] = i;
  server.Post("/apix/user_sync_data", push({{"big_i", Json{{"ch", store.dump()}}}}));
  const std::string megabyte = Members(1 << 20);
  int fresh = 0;
  figures.Set("cost_login_of_1_mib_ms", server.CostOf("/apix/user_login_by_device_id", [&] {
    return Http::Fields{{"device_id", fmt::format("d{}", ++fresh)},
                        {"username", "x"},
                        {"user_id", "0"},
                        {"client_info", megabyte}};
  }));
  figures.Set("cost_push_of_one_member_into_4700_ms", server.CostOf("/apix/user_sync_data", [&] {
    return push({{"big_i", Json{{"ch", {{"m00001", ++fresh}}}}.dump()}});
  }));
  figures.Set("cost_push_of_a_change_of_230_kib_ms", server.CostOf("/apix/user_sync_data", [&] {
    return push({{"big_i", "{\"ch\":" + Members(690 << 10) + "}"}});
  }));
  figures.Set("cost_small_push_ms", server.CostOf("/apix/user_sync_data", [&] {
    return push({{"cr_i", Json{{"ch", {{"pg", ++fresh}}}}.dump()}});
  }));

  // A player's pushes, one every 55 ms, while sixteen connections send such logins back to back.
  std::atomic<bool> besieging = true;
  const std::string unescaped = Members((3 << 20) - (4 << 10));  // Sent as it is: 1 MiB.
  std::vector<std::thread> siege;
  const auto port = uint16_t(std::stoi(server.url.substr(server.url.rfind(':') + 1)));
  for (int connection = 0; connection < 16; ++connection) {
    siege.emplace_back([&, connection] {
      for (int i = 0; besieging; ++i) {
        PostAndWait(port, "/apix/user_login_by_device_id",
                    fmt::format("device_id=s{}-{}&username=x&user_id=0&client_info={}", connection,
                                i, unescaped));
      }
    });
  }
  std::vector<double> took;
  for (int i = 0; i < 150; ++i) {
    took.push_back(Milliseconds([&] {
      server.Post("/apix/user_sync_data", push({{"cr_i", "{}"}}));
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds{55});
  }
  besieging = false;
  for (auto& thread : siege) thread.join();
  figures.Set("besieged_push_p50_ms", Rounded(Percentile(took, 0.5)));
  figures.Set("besieged_push_p90_ms", Rounded(Percentile(took, 0.9)));
  figures.Set("besieged_push_p99_ms", Rounded(Percentile(took, 0.99)));
}

const Benchmark kCost{"server_cost", MeasureCost};

}  // namespace
}  // namespace tools
