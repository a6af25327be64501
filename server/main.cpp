#include <sched.h>
#include <sys/resource.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>

#include <csignal>
#include <iostream>

#include "server/ContentHost.h"
#include "server/GameServer.h"
#include "server/Operator.h"
#include "server/api/Text.h"
#include "server/store/Database.h"

namespace {

constexpr uint16_t kDefaultPort = 8080;

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

struct Where {
  std::string data = "mellowbrook-data";
  std::string database;  ///< Empty for SQLite in `data`.

  void AddTo(CLI::App& command) {
    command.add_option("--data", data, "Folder for the SQLite database and what else it keeps");
    command.add_option("--database", database,
                       "A PostgreSQL address, postgresql://…, in place of SQLite");
  }
  std::unique_ptr<server::Database> Open() const {
    return server::Database::Open(database.empty() ? data : database);
  }
};

/// Half the cores that the process may run on, rounded up, and at most two. A chat line wakes
/// every loop that holds one of its team's members, and each loop spends most of its time in the
/// kernel's TCP under its writes to them; the line's writer and the database want cores too. On
/// fifteen cores, two loops sent 10,000 or 2,000 players' chat with a fifth to two fifths less
/// CPU than eight, at the same latency. Two rather than one, so that a request waiting for
/// SQLite's write lock holds back only the connections of its own loop.
unsigned DefaultThreads() {
  constexpr unsigned kMostLoops = 2;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return std::clamp((unsigned(CPU_COUNT(&cores)) + 1) / 2, 1u, kMostLoops);
}

/// Takes all the descriptors that the system allows, so that the connection caps, not the
/// descriptors, are what bounds the server.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(const Where& where, server::GameServerOptions options) {
  if (!options.content.empty() && !is_directory(options.content)) {
    throw std::runtime_error{options.content.string() + " is not a folder"};
  }
  // Blocked before the server's threads start, so that only `sigwait` sees them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  RaiseDescriptorLimit();
  const auto database = where.Open();
  const server::GameServer host{*database, std::move(options)};
  std::cout << "Serving at " << host.Url() << std::endl;
  int signal = 0;
  sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  server::GameServerOptions options{
      .endpoint = {.port = kDefaultPort, .threads = DefaultThreads()}};
  std::string folder = server::ContentHost::BuiltInFolder();
  Where where;

  CLI::App app{"Mellowbrook's game server: accounts, saves, mail, teams, and the content."};
  app.set_version_flag("--version", MELLOWBROOK_VERSION);
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.endpoint.port, "Port to listen on; 0 picks a free one");
  app.add_option("--address", options.endpoint.address, "Address to listen on; 0.0.0.0 for all");
  app.add_option(
      "--threads", options.endpoint.threads,
      "Threads that answer requests; two by default, one where it may run on two cores or fewer");
  app.add_option("--folder", folder, "Content folder to serve");
  app.add_option("--cert", options.endpoint.certificate,
                 "TLS certificate chain, PEM; with --key, it serves https and wss only");
  app.add_option("--key", options.endpoint.key, "The certificate's private key, PEM");
  app.add_option("--country-code", options.api.countryCode, "The players' usual country code");
  app.add_option("--country", options.api.country, "The players' usual country");
  auto& caps = options.endpoint.connections;
  app.add_option("--most-connections-per-address", caps.perAddress,
                 "HTTP connections open at once from one address; 0 for no cap");
  app.add_option("--most-sockets-per-address", caps.socketsPerAddress,
                 "Team channel connections open at once from one address; 0 for no cap");
  app.add_option("--most-connections", caps.total,
                 "All connections open at once; 0 for what the descriptor limit leaves");
  app.add_option("--new-accounts-per-address", options.api.newAccountsPerAddress,
                 "Accounts one address may make at once, and again each hour; 0 for no limit");
  app.add_option("--new-teams-per-address", options.api.newTeamsPerAddress,
                 "Teams one address may make at once, and again each hour; 0 for no limit");
  app.add_option("--wrong-codes-per-address", options.codeGuesses.perAddress,
                 "Wrong account codes one address may send at once, and again each hour; 0 for "
                 "no limit");
  app.add_option("--wrong-codes-per-minute", options.codeGuesses.perMinute,
                 "Wrong account codes all addresses together may send at once, and again each "
                 "minute; 0 for no limit");
  app.add_option("--most-store-chars", options.api.mostStoreChars,
                 "The most that one store of a player's save may hold, in characters");
  app.add_option("--most-save-chars", options.api.mostSaveChars,
                 "The most that one player's whole save may hold, in characters");
  where.AddTo(app);

  server::Operator::Mail mail;
  std::string to, expires;
  auto* mailCommand = app.add_subcommand("mail", "Sends a mail to one player or to everyone");
  // Asked for always, and refused with status 1 like every other refusal when left out: a mail to
  // everyone is never what a forgotten option meant.
  mailCommand->add_option("--to", to, "A user id, or \"all\" for everyone who plays now");
  mailCommand->add_option("--title", mail.title, "The title")->required();
  mailCommand->add_option("--text", mail.content, "The text");
  mailCommand->add_option("--from", mail.sentBy, "The sender's name");
  mailCommand->add_option("--type", mail.type, "0 normal, 1 gift (with --gift), 2 important");
  mailCommand->add_option("--gift", mail.gift,
                          "Rewards as JSON, e.g. [{\"type\":14,\"quantity\":500,\"map_id\":0}]");
  mailCommand->add_option("--expires", expires, "\"yyyy/MM/dd HH:mm:ss\" in UTC; never if not set");
  where.AddTo(*mailCommand);

  int64_t player = 0;
  std::string reason;
  bool lift = false;
  auto* ban = app.add_subcommand("ban", "Bans a player, or lifts a ban");
  ban->add_option("player", player, "The user id")->required();
  ban->add_option("--reason", reason, "Kept for whoever looks the player up");
  ban->add_flag("--lift", lift, "Lifts the ban instead");
  where.AddTo(*ban);

  std::string who;
  auto* lookup = app.add_subcommand("lookup", "Shows a player by user id, Facebook id or name");
  lookup->add_option("player", who, "Who")->required();
  where.AddTo(*lookup);

  std::string file;
  auto* backup = app.add_subcommand("backup", "Copies the database while the server runs");
  backup->add_option("file", file, "Where the copy goes")->required();
  where.AddTo(*backup);

  CLI11_PARSE(app, argc, argv);
  try {
    if (*mailCommand) {
      if (to.empty()) throw std::invalid_argument{"--to is required: a user id, or all"};
      if (to != "all") {
        mail.to = server::Text::ToInt(to);
        if (!mail.to || *mail.to <= 0) throw std::invalid_argument{"--to is a user id or all"};
      }
      if (!expires.empty()) {
        mail.expires = server::Text::ParseTime(expires);
        if (!mail.expires) throw std::invalid_argument{"--expires is \"yyyy/MM/dd HH:mm:ss\""};
      }
      // Sent before a word of it is printed: a refusal prints its reason on stderr alone.
      const int64_t sent = server::Operator::SendMail(*where.Open(), mail, Now());
      std::cout << "Sent mail " << sent << '\n';
    } else if (*ban) {
      if (reason.empty()) reason = "banned by an operator";
      if (!server::Operator::Ban(*where.Open(), player, lift ? "" : reason)) {
        throw std::invalid_argument{"There is no player " + std::to_string(player)};
      }
      std::cout << (lift ? "Lifted the ban on " : "Banned ") << player << '\n';
    } else if (*lookup) {
      std::cout << server::Operator::Lookup(*where.Open(), who);
    } else if (*backup) {
      where.Open()->Backup(file);
      std::cout << "Backed up to " << file << '\n';
    } else {
      // Without content built, it serves the game's paths alone, unless content was asked for.
      if (app.count("--folder") || std::filesystem::is_directory(folder)) options.content = folder;
      ServeUntilStopped(where, std::move(options));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
