/*
 * Loads a game server with simulated players and reports its speed, in three benchmarks: team
 * chat, save pushes, and a mix of chat, pushes and other calls. Each one sets up a `Servers`, logs
 * its players in through `PostAll` and, where chat is part of it, forms teams and opens a
 * `Channel`. Then a loop runs for `seconds`: whoever is due acts, the network is pumped, and the
 * loop sleeps for a millisecond. The order of the set-up matters, as teams need the ids from the
 * logins and the channel needs the ids of the teams.
 */
#include "tools/bench/ServerLoad.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/base/ChildProcess.h"
#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "engine/storage/Files.h"
#include "tools/bench/Bench.h"

namespace tools {

ServerLoad& LoadSettings() {
  static ServerLoad settings;
  return settings;
}

namespace {

using namespace engine;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
// 1,000 logins, for instance, go out as 400, 400 and 200.
constexpr size_t kBatch = 400;  ///< Requests in flight at once while setting up.

// With no samples, as when nothing connected, this reports 0 and never asks for the percentile of
// nothing.
double Middle(const std::vector<double>& samples, double fraction) {
  return samples.empty() ? 0 : Rounded(Percentile(samples, fraction));
}

// Seconds on the steady clock, which a change of the system's time does not move. Its zero point
// is arbitrary, so only the difference between two readings means anything.
double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

/// The servers under load: those named, or processes of its own.
struct Servers {
  Servers() {
    const ServerLoad& load = LoadSettings();
    // Named servers are used as they are: `processes` stays empty, and only the pids in `watch`
    // can be measured.
    if (!load.servers.empty()) {
      urls = load.servers;
      return;
    }
    // All the processes get the same database or folder. A team mixes players of different
    // servers, so a team made through one process has to be found by the others.
    const std::string where = load.database.empty() ? scratch.Path().string() : load.database;
    for (int i = 0; i < std::max(1, load.processes); ++i) {
      const std::string option = load.database.empty() ? "--data" : "--database";
      auto& process = processes.emplace_back(std::make_unique<ChildProcess>(
          ChildProcess::Built("mellowbrook-server"),
          std::vector<std::string>{
              "--port", "0", option, where,
              // Every player of the load comes from this one address, as
              // they would through a load balancer that hides theirs.
              "--most-connections-per-address", "100000", "--most-sockets-per-address", "100000",
              "--new-accounts-per-address", "100000", "--new-teams-per-address", "100000"}));
      // With port 0 the system picks a free port, so the address is known only from what the
      // server prints. No line at all counts as an empty one, and throws.
      const std::string line = process->Line().value_or("");
      if (!line.starts_with("Serving at ")) throw std::runtime_error{"No server: " + line};
      urls.push_back(line.substr(std::string_view{"Serving at "}.size()));
    }
  }

  /// The processes it watches: those it started, or those it was told of.
  std::vector<int> Watched() const {
    // With named servers and no `watch` this list is empty, and `Report` then writes nothing.
    std::vector<int> pids = LoadSettings().watch;
    for (const auto& process : processes) pids.push_back(process->Pid());
    return pids;
  }

  /// Resident memory of the servers it watches, in bytes.
  double Resident() const {
    double total = 0;
    for (const int pid : Watched()) {
      std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
      for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB. `stod` skips the blanks after the six characters of
        // the label and stops before the unit, so 2048 kB becomes 2,097,152 bytes. A process that
        // has gone has no file to read and adds nothing.
        if (line.starts_with("VmRSS:")) total += std::stod(line.substr(6)) * 1024;
      }
    }
    return total;
  }

  /// The CPU time that the servers it watches have used, user and system, in seconds.
  double Cpu() const {
    double total = 0;
    for (const int pid : Watched()) {
      std::ifstream stat{"/proc/" + std::to_string(pid) + "/stat"};
      std::string text{std::istreambuf_iterator<char>{stat}, {}};
      // The name in brackets may hold blanks; the fields after it do not.
      std::istringstream fields{text.substr(std::min(text.rfind(')') + 2, text.size()))};
      std::vector<std::string> field{std::istream_iterator<std::string>{fields}, {}};
      // The split begins at the state, the third field of the line, so 11 and 12 index the 14th
      // and 15th: user and system time, in clock ticks. A file that cannot be read leaves no
      // fields, and the size check skips it.
      if (field.size() > 12) total += std::stod(field[11]) + std::stod(field[12]);
    }
    return total / double(sysconf(_SC_CLK_TCK));
  }

  /// The CPU seconds and the memory of the servers over a measurement, as figures.
  void Report(engine::Json& figures, const std::string& prefix, double cpuBefore) const {
    if (Watched().empty()) return;
    // CPU time counts up from the start of a process, so the caller takes a reading before the
    // measurement and passes it in. The memory is what the servers hold at this moment.
    figures.Set(prefix + "_server_cpu_seconds", Rounded(Cpu() - cpuBefore));
    figures.Set(prefix + "_server_resident_mib", Rounded(Resident() / (1 << 20)));
  }

  // Declared before `processes` and so destroyed after it: the folder outlives the objects of the
  // servers that keep their data there.
  Files::TemporaryFolder scratch;
  std::vector<std::unique_ptr<ChildProcess>> processes;
  std::vector<std::string> urls;
};

/// Runs the requests, `kBatch` at a time; gives the bodies.
std::vector<std::string> PostAll(const std::vector<std::pair<std::string, Http::Fields>>& posts) {
  std::vector<std::string> bodies;
  for (size_t from = 0; from < posts.size(); from += kBatch) {
    std::vector<Http::Request> requests;
    for (size_t i = from; i < std::min(posts.size(), from + kBatch); ++i) {
      requests.push_back(Http::Post(posts[i].first, posts[i].second, {.timeout = 60}));
    }
    Http::WaitWhileBusy();
    Http::Pump();
    // Each request adds one body whatever its outcome, so callers can match `bodies[i]` to
    // `posts[i]`.
    for (const auto& request : requests) bodies.push_back(request.Result().body);
  }
  return bodies;
}

// `id` is 0 until `MakePlayers` has read the login's reply, and `team` is 0 until `FormTeams` has
// run, which the push benchmark leaves out.
struct Player {
  std::string server, device;
  int64_t id = 0, team = 0;
  Http::Fields As() const {
    return {{"device_id", device},
            {"user_id", std::to_string(id)},
            {"username", ""},
            {"login_type", "0"}};
  }
};

std::vector<Player> MakePlayers(const Servers& servers, int count, const std::string& prefix) {
  std::vector<Player> players(count);
  std::vector<std::pair<std::string, Http::Fields>> logins;
  // Sets the device names apart from those of a run in another second, as a database may outlive
  // the run.
  const std::string run = std::to_string(std::time(nullptr));
  for (int i = 0; i < count; ++i) {
    players[i].server = servers.urls[i % servers.urls.size()];
    players[i].device = prefix + run + "-" + std::to_string(i);
    logins.push_back(
        {players[i].server + "/apix/user_login_by_device_id",
         {{"device_id", players[i].device}, {"username", players[i].device}, {"user_id", "0"}}});
  }
  const auto bodies = PostAll(logins);
  // A body that is not JSON, or that holds no id, throws and ends the benchmark before anything is
  // measured.
  for (int i = 0; i < count; ++i) players[i].id = Json::parse(bodies[i])["data"]["user_id"];
  return players;
}

// Each `size` players in a row make a team, created by the first of them. With 70 players and a
// size of 30, players 0, 30 and 60 are the owners and the last team has ten members. `size` must
// be above 0.
void FormTeams(std::vector<Player>& players, int size) {
  std::vector<std::pair<std::string, Http::Fields>> creates;
  for (size_t owner = 0; owner < players.size(); owner += size) {
    Http::Fields form = players[owner].As();
    const std::string name =
        "B" + std::to_string(std::time(nullptr) % 100000) + "-" + std::to_string(owner / size);
    form.insert(form.end(), {{"team_name", name},
                             {"team_avatar_id", "1"},
                             {"team_avatar_url", ""},
                             {"team_type", "0"},
                             {"team_description", ""},
                             {"require_star", "0"}});
    creates.push_back({players[owner].server + "/apix/team_create", form});
  }
  const auto created = PostAll(creates);
  std::vector<std::pair<std::string, Http::Fields>> joins;
  for (size_t i = 0; i < players.size(); ++i) {
    // Player 31 belongs to `created[1]`, as 31 / 30 is 1. The remainder is 1 too, so it owns no
    // team and has to join.
    players[i].team = Json::parse(created[i / size])["data"]["team_id"];
    if (i % size == 0) continue;
    Http::Fields form = players[i].As();
    form.insert(form.end(), {{"team_id", std::to_string(players[i].team)}, {"confirmed", "1"}});
    joins.push_back({players[i].server + "/apix/team_join", form});
  }
  PostAll(joins);
}

// Each player's socket takes a descriptor of this process, and a common soft limit is far below
// thousands. A process may raise its soft limit up to the hard one without special rights.
void RaiseDescriptorLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

/// Every player on the team channel, joined to its team's topic; every receipt of a line is timed
/// from its sending.
class Channel {
 public:
  // Waits at most 120 seconds once all connections are begun, then goes on with the players that
  // have joined. `players` is kept by reference, so it must outlive the channel and must not be
  // resized.
  explicit Channel(const std::vector<Player>& players) : players{players} {
    sockets.resize(players.size());
    ready.assign(players.size(), 0);
    for (size_t i = 0; i < players.size(); ++i) Connect(i);
    const auto connectBy = Clock::now() + std::chrono::seconds{120};
    while (Connected() < long(ready.size()) && Clock::now() < connectBy) {
      SocketIo::Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
  }
  // Left to themselves, the members would go in reverse order, `ready` before `sockets`, while the
  // sockets' handlers still refer to it.
  ~Channel() { sockets.clear(); }

  long Connected() const { return std::count(ready.begin(), ready.end(), 1); }

  void Say(size_t i) {
    if (!ready[i]) return;
    // The message opens with its time of sending, as in `12.500000 hello`, so a receiver can work
    // out the delay without a table of lines under way.
    const Json line = {{"team_id", players[i].team},
                       {"request_type", -1},
                       {"user_id", players[i].id},
                       {"fullname", ""},
                       {"msg", std::to_string(Now()) + " hello"}};
    // Encoded twice: the line becomes JSON text, and that text becomes a JSON string, so `{"a":1}`
    // goes out as `"{\"a\":1}"`.
    sockets[i]->Emit("team_chat_send_message", Json(line.dump()).dump());
    ++sent;
  }

  bool measuring = false;
  std::vector<double> latencies;
  size_t receipts = 0, sent = 0;

 private:
  void Connect(size_t i) {
    const Player& player = players[i];
    auto& socket = sockets[i] = std::make_unique<SocketIo>(player.server + "/socket.io/");
    SocketIo* raw = socket.get();
    const auto emit = [raw](const std::string& event, const Json& payload) {
      raw->Emit(event, Json(payload.dump()).dump());
    };
    // Joining takes three steps, each begun by the answer to the one before: connect, name the
    // player, join the team's topic. Only the last answer marks the player as ready, and `Say` is
    // silent until then.
    socket->On("connect", [&player, emit](const std::string&) {
      emit("user_connect_socket", {{"login_type", 0},
                                   {"username", player.device},
                                   {"user_id", player.id},
                                   {"device_id", player.device},
                                   {"client_type", "bench"},
                                   {"client_version", "1"}});
    });
    socket->On("user_connect_socket_result", [&player, emit](const std::string&) {
      emit("team_join_topic", {{"team_id", player.team}});
    });
    socket->On("team_join_topic_result", [this, i](const std::string&) { ready[i] = 1; });
    socket->On("team_chat_send_message_result", [this](const std::string& argument) {
      if (!measuring) return;
      const Json reply = Json::parse(argument, nullptr, false);
      if (!reply.is_object() || reply["status"] != 0) return;
      const std::string msg = reply["data"].value("msg", "");
      // A line sent at 12.500 and received at 12.540 took 40 ms; both readings come from this
      // process's clock. It counts once for each socket that it reaches, so `receipts` can be many
      // times `sent`.
      latencies.push_back((Now() - std::stod(msg.substr(0, msg.find(' ')))) * 1000);
      ++receipts;
    });
    // Players 199, 399 and so on each bring a pause of about 50 ms, which adds some 2.5 seconds
    // for 10,000 players.
    if (i % 200 == 199) {  // Gently, so that the server's backlog holds them all.
      for (int wait = 0; wait < 5; ++wait) {
        SocketIo::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
      }
    }
  }

  const std::vector<Player>& players;
  std::vector<std::unique_ptr<SocketIo>> sockets;
  std::vector<char> ready;
};

/// When each player next acts: every `every` seconds, each at a point of the interval of its own.
std::vector<double> Spread(size_t players, double start, double every) {
  std::vector<double> next(players);
  for (size_t i = 0; i < players; ++i) next[i] = start + every * double(i) / double(players);
  return next;
}

/// Logged in and in teams of `teamSize`, ready for the channel.
std::vector<Player> TeamPlayers(const Servers& servers, int count, const std::string& prefix) {
  RaiseDescriptorLimit();
  auto players = MakePlayers(servers, count, prefix);
  FormTeams(players, LoadSettings().teamSize);
  return players;
}

/// Each member sends a line every `lineEvery` seconds, spread out; every receipt is timed from its
/// sending.
void MeasureChat(engine::Json& figures) {
  const ServerLoad& load = LoadSettings();
  Servers servers;
  const auto players = TeamPlayers(servers, load.clients, "chat");
  // Read once the players are logged in and in teams but before the channel opens, so that the
  // growth up to `residentAfter` is the cost of the connections.
  const double residentBefore = servers.Resident();
  Channel channel{players};
  const long connected = channel.Connected();
  const double residentAfter = servers.Resident();

  const double cpuBefore = servers.Cpu();
  const double start = Now();
  std::vector<double> next = Spread(players.size(), start, load.lineEvery);
  channel.measuring = true;
  while (Now() < start + load.seconds) {
    const double now = Now();
    for (size_t i = 0; i < players.size(); ++i) {
      if (next[i] > now) continue;
      channel.Say(i);
      // Counts from the time that was due, not from now, so a late pass does not lower the rate: a
      // line due at 10.0 and sent at 10.3 is followed by one at 20.0.
      next[i] += load.lineEvery;
    }
    SocketIo::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  const double measured = Now() - start;
  channel.measuring = false;
  servers.Report(figures, "chat", cpuBefore);
  figures.Set("chat_clients_connected", int64_t(connected));
  figures.Set("chat_lines_sent", int64_t(channel.sent));
  figures.Set("chat_deliveries_per_second", Rounded(double(channel.receipts) / measured));
  figures.Set("chat_delivery_p50_ms", Middle(channel.latencies, 0.5));
  figures.Set("chat_delivery_p99_ms", Middle(channel.latencies, 0.99));
  if (!servers.Watched().empty() && connected > 0) {
    // A growth of 200 MiB over 10,000 connections gives about 20.5 KiB for each.
    figures.Set("chat_server_kib_per_connection",
                Rounded((residentAfter - residentBefore) / double(connected) / 1024));
  }
}

/// A lite push of two stores with a few changed keys, as the game sends them.
Http::Fields SyncForm(const Player& player, int64_t counter) {
  // The stores travel as JSON text inside JSON, so each is dumped before it goes into `sync`.
  // Counter 1234 gives `pg` 234, `coin_map0` 1234 and the key `lvl4`.
  const Json currency = {{"ch", {{"pg", counter % 500}, {"coin_map0", counter}}}};
  const Json world = {{"ch", {{"lvl" + std::to_string(counter % 30), 3}}}};
  const Json sync = {{"cr_i", currency.dump()}, {"world0_i", world.dump()}};
  Http::Fields form = player.As();
  form.insert(form.end(),
              {{"data_sync", sync.dump()}, {"last_time_sync", ""}, {"is_force_update", "0"}});
  return form;
}

/// Pushes as the game sends them: a few changed keys in two stores, every `pushEvery` seconds.
void MeasurePushes(engine::Json& figures) {
  const ServerLoad& load = LoadSettings();
  Servers servers;
  const auto players = MakePlayers(servers, load.players, "push");
  struct InFlight {
    Http::Request request;
    double sent;
  };
  std::deque<InFlight> flying;
  std::vector<double> latencies;
  std::vector<double> next(players.size());
  const double cpuBefore = servers.Cpu();
  const double start = Now();
  for (size_t i = 0; i < players.size(); ++i) {
    next[i] = start + load.pushEvery * double(i) / double(players.size());
  }
  size_t done = 0, failed = 0;
  int64_t counter = 0;
  while (Now() < start + load.seconds) {
    const double now = Now();
    for (size_t i = 0; i < players.size(); ++i) {
      if (next[i] > now) continue;
      flying.push_back({Http::Post(players[i].server + "/apix/user_sync_data",
                                   SyncForm(players[i], ++counter), {.timeout = 30}),
                        Now()});
      next[i] += load.pushEvery;
    }
    Http::Pump();
    while (!flying.empty() && flying.front().request.IsDone()) {
      const auto& result = flying.front().request.Result();
      // Without exceptions, a body that is not JSON parses to a discarded value. That is no
      // object, so the push counts as failed and the run goes on.
      const Json reply = Json::parse(result.body, nullptr, false);
      if (result.status == 200 && reply.is_object() && reply["status"] == 0) {
        latencies.push_back((Now() - flying.front().sent) * 1000);
        ++done;
      } else {
        ++failed;
      }
      flying.pop_front();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  const double measured = Now() - start;
  servers.Report(figures, "push", cpuBefore);
  // Pushes still under way finish here, before `servers` is destroyed, but count neither as done
  // nor as failed.
  Http::WaitWhileBusy();
  Http::Pump();
  // Servers started on their own folder report as `sqlite`; a given database or named servers
  // report as `shared`, so the two set-ups keep separate figures.
  const std::string kind = load.database.empty() && load.servers.empty() ? "sqlite" : "shared";
  figures.Set("pushes_per_second_" + kind, Rounded(double(done) / measured));
  figures.Set("push_p50_ms_" + kind, Middle(latencies, 0.5));
  figures.Set("push_p99_ms_" + kind, Middle(latencies, 0.99));
  figures.Set("pushes_failed_" + kind, int64_t(failed));
}

/// What a player's game asks of the server in the course of a session, in turn: a push of its
/// save every other call, the mail box, the team and its neighbours, and the friends.
constexpr std::string_view kSession[] = {
    "user_sync_data", "email_user_check_has_mail",
    "user_sync_data", "team_me",
    "friend_get_all", "user_sync_data",
    "email_user_get", "team_get_info",
    "user_sync_data", "team_info_get_list",
};

// Most paths need only the player's own fields. The list of teams takes its ids as JSON text, so a
// player of team 7 asks for `[7,8]`.
Http::Fields FormFor(std::string_view path, const Player& player, int64_t counter) {
  if (path == "user_sync_data") return SyncForm(player, counter);
  if (path == "team_info_get_list") {  // It alone names no player.
    return {{"device_id", player.device},
            {"team_ids", Json::array({player.team, player.team + 1}).dump()}};
  }
  Http::Fields form = player.As();
  if (path == "team_get_info") form.emplace_back("team_id", std::to_string(player.team));
  return form;
}

/// The whole game's traffic at once: every player in a team and on its channel, calling the
/// session's paths in turn every `pushEvery` seconds and sending a line every `lineEvery`.
void MeasureMix(engine::Json& figures) {
  const ServerLoad& load = LoadSettings();
  Servers servers;
  const auto players = TeamPlayers(servers, load.players, "mix");
  Channel channel{players};
  struct InFlight {
    Http::Request request;
    double sent;
    // A view of a literal in `kSession`, which lives as long as the program, so it can also serve
    // as a key of `latencies`.
    std::string_view path;
  };
  std::vector<InFlight> flying;
  std::map<std::string_view, std::vector<double>> latencies;
  std::vector<double> all;
  size_t done = 0, failed = 0;
  int64_t counter = 0;
  const double start = Now();
  std::vector<double> nextCall = Spread(players.size(), start, load.pushEvery);
  std::vector<double> nextLine = Spread(players.size(), start, load.lineEvery);
  channel.measuring = true;
  while (Now() < start + load.seconds) {
    const double now = Now();
    for (size_t i = 0; i < players.size(); ++i) {
      if (nextLine[i] <= now) {
        channel.Say(i);
        nextLine[i] += load.lineEvery;
      }
      if (nextCall[i] > now) continue;
      const std::string_view path = kSession[(i + counter++) % std::size(kSession)];
      flying.push_back({Http::Post(players[i].server + "/apix/" + std::string{path},
                                   FormFor(path, players[i], counter), {.timeout = 30}),
                        Now(), path});
      nextCall[i] += load.pushEvery;
    }
    Http::Pump();
    SocketIo::Pump();
    // The predicate also keeps the tallies. That works because it runs exactly once for each
    // element; returning true removes a call that has been counted.
    std::erase_if(flying, [&](const InFlight& call) {
      if (!call.request.IsDone()) return false;
      const auto& result = call.request.Result();
      const Json reply = Json::parse(result.body, nullptr, false);
      // A team's neighbours come without a status; every other reply carries one.
      const bool answered = result.status == 200 && reply.is_object() &&
                            (call.path == "team_info_get_list" || reply["status"] == 0);
      if (!answered) return ++failed, true;
      const double milliseconds = (Now() - call.sent) * 1000;
      latencies[call.path].push_back(milliseconds);
      all.push_back(milliseconds);
      return ++done, true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  const double measured = Now() - start;
  channel.measuring = false;
  Http::WaitWhileBusy();
  Http::Pump();
  figures.Set("mix_players_connected", int64_t(channel.Connected()));
  figures.Set("mix_requests_per_second", Rounded(double(done) / measured));
  figures.Set("mix_requests_failed", int64_t(failed));
  figures.Set("mix_request_p50_ms", Middle(all, 0.5));
  figures.Set("mix_request_p99_ms", Middle(all, 0.99));
  engine::Json::Object byPath;
  for (const auto& [path, samples] : latencies) {
    byPath.emplace_back(std::string{path}, Middle(samples, 0.99));
  }
  // In this namespace plain `Json` is nlohmann's, so the type that the figures take has to be
  // named in full.
  figures.Set("mix_p99_ms_by_path", engine::Json{std::move(byPath)});
  figures.Set("mix_chat_deliveries_per_second", Rounded(double(channel.receipts) / measured));
  figures.Set("mix_chat_delivery_p50_ms", Middle(channel.latencies, 0.5));
  figures.Set("mix_chat_delivery_p99_ms", Middle(channel.latencies, 0.99));
}

const Benchmark kChat{"server_chat", MeasureChat};
const Benchmark kMix{"server_mix", MeasureMix};
const Benchmark kPushes{"server_pushes", MeasurePushes};

}  // namespace
}  // namespace tools
