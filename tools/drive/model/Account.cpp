/*
 * Runs two devices and their shared server as one world that can be saved and put back. `Begin`
 * plays both devices into one account, stops everything and copies the device folders and the
 * server's state; `BackToStart` lays those copies back before another sequence. The server's state
 * is either SQLite files or a PostgreSQL database, and `cluster` being empty decides which
 * throughout. The clocks are kept here rather than in the games, so that a game started again goes
 * on from the right time. Server state is copied only while the server is stopped.
 */
#include "tools/drive/model/Account.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "engine/base/ChildProcess.h"
#include "engine/net/Http.h"
#include "server/store/Database.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using namespace std::chrono_literals;

/// Where the drive's clock starts when nothing else is said.
constexpr char kFirstMorning[] = "2030/01/10 12:00:00";

/// What the server keeps in its folder, beside its log.
constexpr const char* kServerFiles[] = {"mellowbrook.sqlite", "mellowbrook.sqlite-wal",
                                        "mellowbrook.sqlite-shm"};

// Runs one statement on a connection of its own. A failed connection also ends in the throw, since
// `PQexec` then yields no result and the status of a null result is an error.
void RunOnCluster(const std::string& cluster, const std::string& sql) {
  PGconn* connection = PQconnectdb(cluster.c_str());
  // PostgreSQL sends a notice when `DROP DATABASE IF EXISTS` finds nothing, and libpq would print
  // it to standard error.
  PQsetNoticeProcessor(
      connection, [](void*, const char*) {}, nullptr);
  PGresult* result = PQexec(connection, sql.c_str());
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied before `PQfinish`, which frees the text that the connection owns.
  const std::string why = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!ok) throw std::runtime_error{fmt::format("{}: {}", sql, why)};
}

/// The same cluster's address for another database in it.
std::string OnDatabase(const std::string& cluster, const std::string& name) {
  const size_t scheme = cluster.find("://");
  const size_t path = cluster.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (path == std::string::npos) return cluster + "/" + name;
  const size_t end = cluster.find('?', path);
  return cluster.substr(0, path + 1) + name +
         (end == std::string::npos ? std::string{} : cluster.substr(end));
}

// The target is emptied first: a file that a later run added there would otherwise outlive the
// copy and mix with the older state.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// Plays the last stage of a level prepared before the first frame, and back to the map.
void WinPrepared(Player& player, int level) {
  player.Do(fmt::format("level 1 {} 3", level));
  if (!player.Do("cook")["won"].AsBool()) {
    throw std::runtime_error{fmt::format("{} lost level {} at the start", player.Name(), level)};
  }
  player.Do("until btnTaptpContinue 30");
  player.Do("wait 4");
  player.Do("tap btnTaptpContinue");
  player.ReachMap();
}

}  // namespace

Account::Account(fs::path folder, std::string database)
    : folder{std::move(folder)}, cluster{std::move(database)} {
  if (!cluster.empty()) {
    // The process id keeps two runs on the same cluster out of each other's databases. Process ids
    // come round again, so leftovers under the same names are dropped before the new database is
    // made.
    databaseName = fmt::format("model_{}", getpid());
    for (const char* copy : {"", "_start", "_backup"}) {
      RunOnCluster(cluster,
                   fmt::format("DROP DATABASE IF EXISTS {}{} WITH (FORCE)", databaseName, copy));
    }
    RunOnCluster(cluster, "CREATE DATABASE " + databaseName);
  }
  // `this->folder` is the member; the parameter of the same name has been moved from. The database
  // has to exist by now, as `Where` names it.
  server = std::make_unique<SharedServer>(
      SharedServer::Options{.data = this->folder / "server", .database = Where()});
  for (int index = 0; index < 2; ++index) {
    clocks[index].read = *engine::DateTime::Parse(kFirstMorning);
    // Both slots stay null until the first `Start` of that device, so `Device` may be used only
    // after it.
    games.emplace_back();
    players.emplace_back();
  }
}

Account::~Account() {
  for (auto& game : games) {
    if (game) game->Kill();
  }
  server->Stop();
  if (!cluster.empty()) {
    for (const char* copy : {"", "_start", "_backup"}) {
      // Each drop has its own `try`: an exception must not leave a destructor, and one failed drop
      // should not keep the others from being tried.
      try {
        RunOnCluster(cluster,
                     fmt::format("DROP DATABASE IF EXISTS {}{} WITH (FORCE)", databaseName, copy));
      } catch (const std::exception&) {
      }
    }
  }
}

std::string Account::Where() const {
  return cluster.empty() ? std::string{} : OnDatabase(cluster, databaseName);
}

fs::path Account::DeviceFolder(int index) const { return folder / kDeviceNames[index]; }

std::vector<std::string> Account::ArgumentsOf(int index) const {
  // The seeds differ by device, 1 for the first and 2 for the second, but stay the same at every
  // start, so that a sequence can be replayed.
  std::vector<std::string> arguments{"--seed", std::to_string(index + 1), "--now",
                                     clocks[index].read.ToString()};
  if (offline[index]) arguments.emplace_back("--offline");
  // A game closed and opened again on a device that ran on: its own clock goes on.
  if (!clocks[index].boot.empty())
    arguments.insert(arguments.end(), {"--boot", clocks[index].boot});
  return arguments;
}

// The first call builds the process and its player; later ones reuse both. A game that is already
// running is left alone.
void Account::Start(int index) {
  if (!games[index]) {
    games[index] =
        std::make_unique<GameProcess>(GameProcess::Options{.name = kDeviceNames[index],
                                                           .data = DeviceFolder(index),
                                                           .device = DeviceIdOf(index),
                                                           .server = server->Url(),
                                                           .arguments = ArgumentsOf(index)});
    players[index] = std::make_unique<Player>(*games[index], kDeviceNames[index]);
    return;
  }
  if (games[index]->IsRunning()) return;
  // Taken anew at each start, because the clock and the offline flag may have changed since the
  // last one.
  games[index]->SetArguments(ArgumentsOf(index));
  games[index]->Start();
}

// Unlike `Stop`, this does not read the clock first, so the device's clock stays at its last known
// reading.
void Account::Kill(int index) {
  if (games[index]) games[index]->Kill();
}

void Account::Stop(int index) {
  if (games[index] && games[index]->IsRunning()) {
    // Must come before the stop, as only a running game can tell its clock.
    ReadClock(index);
    games[index]->Stop();
  }
}

// Does nothing for a closed game. A refused or unreadable answer leaves the earlier reading in
// place, so a start always has a time to give.
void Account::ReadClock(int index) {
  if (!games[index] || !games[index]->IsRunning()) return;
  const Json read = games[index]->Send("clock");
  if (!read["ok"].AsBool()) return;
  if (const auto time = engine::DateTime::Parse(read["value"].Text())) clocks[index].read = *time;
  const Json boot = games[index]->Send("boot");
  if (boot["ok"].AsBool()) clocks[index].boot = boot["value"].Text();
}

void Account::Clock::Pass(double seconds) {
  read = read.AddSeconds(seconds);
  const size_t at = boot.rfind('@');
  if (at == std::string::npos) return;
  boot = fmt::format("{}@{}", boot.substr(0, at), std::stod(boot.substr(at + 1)) + seconds);
}

// The order matters: the first device needs its user id and network account before it can give out
// a code, and the second joins with that code. Any step that fails throws, since no sequence could
// be judged from a half-made start.
void Account::Begin() {
  Start(0);
  Player& ann = Device(0);
  WinPrepared(ann, 3);
  ann.Do("wait 5");
  userId = ann.Pref("SyncUserId");
  if (userId == 0) throw std::runtime_error{"Ann was given no account"};
  if (!ann.CreateNetworkAccount("Maya")) throw std::runtime_error{"Ann could not log in"};
  const std::string code = AccountCode();

  Start(1);
  Player& bob = Device(1);
  WinPrepared(bob, 2);
  bob.Do("wait 5");
  // Both devices have a save by now, so joining brings a choice, and `server` is the answer given.
  if (!bob.JoinWithCode(code) || !bob.Choose("server")) {
    throw std::runtime_error{"Bob could not join Ann's account"};
  }
  if (bob.Pref("SyncUserId") != userId) throw std::runtime_error{"Bob is on another account"};
  for (int index = 0; index < 2; ++index) Device(index).Do("wait 5");
  startHoldings = Device(1).Read();
  // `Stop` reads each clock, so the start clocks are taken only after it.
  for (int index = 0; index < 2; ++index) {
    Stop(index);
    startClocks[index] = clocks[index];
  }
  // PostgreSQL refuses to use a database as a template while others are connected to it, and
  // SQLite's files are copied one by one, so a running server could change them in between.
  server->Stop();
  CopyServerTo(StartCopy() / "server");
  for (int index = 0; index < 2; ++index) {
    CopyFolder(DeviceFolder(index), StartCopy() / kDeviceNames[index]);
  }
  server->Start();
}

void Account::BackToStart() {
  for (int index = 0; index < 2; ++index) {
    // Killed before the folder is replaced, so that no game writes into the restored save. The
    // clock need not be read, as it is reset just below. The games stay closed until `Start`.
    Kill(index);
    CopyFolder(StartCopy() / kDeviceNames[index], DeviceFolder(index));
    clocks[index] = startClocks[index];
    offline[index] = false;
  }
  server->Stop();
  CopyServerFrom(StartCopy() / "server");
  // With the flag cleared, `RestoreServer` falls back to the start instead of a backup from an
  // earlier sequence.
  fs::remove_all(BackupCopy());
  hasBackup = false;
  server->Start();
}

void Account::CopyServerTo(const fs::path& copy) {
  fs::remove_all(copy);
  fs::create_directories(copy);
  if (!cluster.empty()) {
    // The parent folder tells which copy is meant: for `model_42`, `start/server` becomes
    // `model_42_start` and any other path `model_42_backup`.
    const std::string name =
        databaseName + (copy.parent_path() == StartCopy() ? "_start" : "_backup");
    RunOnCluster(cluster, fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name));
    RunOnCluster(cluster, fmt::format("CREATE DATABASE {} TEMPLATE {}", name, databaseName));
    return;
  }
  for (const char* file : kServerFiles) {
    // The journal files need not exist beside the database, so a missing one is passed over.
    if (fs::exists(folder / "server" / file)) fs::copy_file(folder / "server" / file, copy / file);
  }
}

void Account::CopyServerFrom(const fs::path& copy) {
  if (!cluster.empty()) {
    const std::string name =
        databaseName + (copy.parent_path() == StartCopy() ? "_start" : "_backup");
    RunOnCluster(cluster, fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", databaseName));
    RunOnCluster(cluster, fmt::format("CREATE DATABASE {} TEMPLATE {}", databaseName, name));
    return;
  }
  for (const char* file : kServerFiles) {
    // Removed even when the copy lacks the file: a journal left from the newer state must not lie
    // beside the older database, where SQLite could try to apply it.
    fs::remove(folder / "server" / file);
    if (fs::exists(copy / file)) fs::copy_file(copy / file, folder / "server" / file);
  }
}

void Account::BackUpServer() {
  // A server that was down before the backup stays down after it.
  const bool wasUp = ServerUp();
  server->Stop();
  CopyServerTo(BackupCopy() / "server");
  hasBackup = true;
  if (wasUp) server->Start();
}

// Unlike a backup, this starts the server afterwards even if it was down before.
void Account::RestoreServer() {
  server->Stop();
  CopyServerFrom(hasBackup ? BackupCopy() / "server" : StartCopy() / "server");
  server->Start();
}

std::string Account::Operator(std::vector<std::string> arguments) {
  if (cluster.empty()) {
    arguments.insert(arguments.end(), {"--data", (folder / "server").string()});
  } else {
    arguments.insert(arguments.end(), {"--database", Where()});
  }
  engine::ChildProcess run{engine::ChildProcess::Built("mellowbrook-server"),
                           arguments,
                           {},
                           {.errors = folder / "operator.log"}};
  // Only one line of output is used; none within the wait gives an empty string, so the caller
  // cannot tell silence from an empty line.
  return run.Line(60s).value_or("");
}

// Reads the database itself instead of asking the server, so the result is what is stored. The
// user id is zero until `Begin` has set it.
std::optional<std::string> Account::ServerStore(std::string_view store) {
  const auto database =
      server::Database::Open(cluster.empty() ? (folder / "server").string() : Where());
  std::optional<std::string> body;
  database->Read([&](server::Session& session) {
    const auto row = session.One("SELECT body FROM saves WHERE user_id = $1 AND store = $2",
                                 {userId, std::string{store}});
    if (row) body = row->Text(0);
  });
  return body;
}

std::vector<std::pair<std::string, std::string>> Account::ServerStores() {
  const auto database =
      server::Database::Open(cluster.empty() ? (folder / "server").string() : Where());
  std::vector<std::pair<std::string, std::string>> stores;
  database->Read([&](server::Session& session) {
    // Sorted by name, so that two readings can be compared entry by entry.
    for (const auto& row :
         session.Query("SELECT store, body FROM saves WHERE user_id = $1 ORDER BY store", {userId}))
      stores.emplace_back(row.Text(0), row.Text(1));
  });
  return stores;
}

std::vector<std::pair<int64_t, std::string>> Account::ClaimedGifts() {
  const auto database =
      server::Database::Open(cluster.empty() ? (folder / "server").string() : Where());
  std::vector<std::pair<int64_t, std::string>> gifts;
  database->Read([&](server::Session& session) {
    // The gift belongs to the mail, but whether it was claimed is kept per user in `mail_state`,
    // hence the join.
    for (const auto& row : session.Query(
             "SELECT m.id, m.gift FROM mail m JOIN mail_state s ON s.mail_id = m.id WHERE "
             "s.user_id = $1 AND s.claimed_at IS NOT NULL ORDER BY m.id",
             {userId}))
      gifts.emplace_back(row.Int(0), row.Text(1));
  });
  return gifts;
}

std::string Account::AccountCode() {
  // Asked for by a device that is logged in to the network: one whose save began anew is not.
  for (int index = 0; index < 2; ++index) {
    if (!Device(index).IsRunning()) continue;
    const std::string networkId = Device(index).Stored("social_s")["fbId"].Text();
    if (networkId.empty()) continue;
    const auto asked = engine::Http::Post(server->Url() + "/social/code",
                                          {{"device_id", DeviceIdOf(index)}, {"id", networkId}});
    // The result is read only after the wait and the pump, so this call blocks until the request
    // is done. An answer that is no JSON or holds no code sends the loop on to the next device.
    engine::Http::WaitWhileBusy();
    engine::Http::Pump();
    const auto reply = Json::TryParse(asked.Result().body);
    if (reply && !(*reply)["code"].Text().empty()) return (*reply)["code"].Text();
  }
  return {};
}

std::vector<Account::Charge> Account::Charged() {
  std::vector<Charge> charged;
  for (int index = 0; index < 2; ++index) {
    // Read from the device's folder, so charges are found while its game is closed too. A missing
    // or unreadable ledger counts as no charges.
    const auto text = engine::Files::Read(DeviceFolder(index) / "test-store.json");
    const auto ledger = text ? Json::TryParse(*text) : std::nullopt;
    if (!ledger || !ledger->IsObject()) continue;
    const std::string store = (*ledger)["account"].Text();
    const Json& products = (*ledger)["charged"];
    for (size_t n = 0; n < products.Size(); ++n) {
      // The id comes from the store's account and the place in the ledger, counted from 1: the
      // first product of account `A7` is `TEST-A7-000001`.
      charged.push_back({fmt::format("TEST-{}-{:06}", store, n + 1), products[n].Text(), index});
    }
  }
  return charged;
}

}  // namespace tools
