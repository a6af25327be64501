/*
 * Runs a server and several games as child processes and steers them with lines of text, answering
 * each line with JSON. The server starts first, because its address goes into every game's
 * arguments. A line with a game's name before a colon goes to that child's input and waits for its
 * reply; other lines start, stop or kill the children. A child that is stopped or killed is
 * forgotten, while its options stay for the next start.
 */
#include "tools/drive/online/Together.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>
#include <stdexcept>

#include "engine/base/Parse.h"

namespace tools {
namespace {

using engine::ChildProcess;
using engine::Json;
using namespace std::chrono_literals;

/// Long enough for `monkey` or `cook`, which can play for a while.
constexpr auto kAnswerPatience = 30min;

}  // namespace

SharedServer::SharedServer(Options options) : options{std::move(options)} { Start(); }

void SharedServer::Start() {
  if (IsRunning()) return;
  std::filesystem::create_directories(options.data);
  // The port is 0 on the first start, which leaves the choice to the system; later starts pass the
  // port read back below, so the address that the games hold stays good.
  std::vector<std::string> arguments{"--port", std::to_string(port), "--threads", "4"};
  if (options.database.empty()) {
    arguments.insert(arguments.end(), {"--data", options.data.string()});
  } else {
    arguments.insert(arguments.end(), {"--database", options.database});
  }
  process.emplace(ChildProcess::Built("mellowbrook-server"), arguments, std::vector<std::string>{},
                  ChildProcess::Plumbing{.errors = options.data / "server.log"});
  // The first line of output says that the server is ready. Silence for a minute, or an early end,
  // becomes an empty text and fails the prefix check below.
  const std::string line = process->Line(60s).value_or("");
  constexpr std::string_view kServing = "Serving at ";
  if (!line.starts_with(kServing)) {
    process.reset();
    throw std::runtime_error{
        fmt::format("The server did not start; see {}", (options.data / "server.log").string())};
  }
  url = line.substr(kServing.size());
  port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

void SharedServer::Stop() {
  if (process) process->Stop();
  // Only the process is forgotten; `url` and `port` stay for the next start.
  process.reset();
}

void SharedServer::Kill() {
  if (process) process->Kill();
  process.reset();
}

GameProcess::GameProcess(Options options) : options{std::move(options)} { Start(); }

void GameProcess::Start() {
  if (IsRunning()) return;
  std::filesystem::create_directories(options.data);
  std::vector<std::string> arguments{"--data", options.data.string(), "--device", options.device};
  if (!options.server.empty()) arguments.insert(arguments.end(), {"--server", options.server});
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  process.emplace(ChildProcess::Built("mellowbrook-drive"), arguments, std::vector<std::string>{},
                  ChildProcess::Plumbing{.input = true, .errors = options.data / "drive.log"});
}

void GameProcess::Stop() {
  if (!process) return;
  // The end of its input tells the drive to finish. Any result but exit status 0 within a minute
  // leads to the kill.
  process->CloseInput();
  if (process->Wait(60s) != 0) process->Kill();
  process.reset();
}

void GameProcess::Kill() {
  if (process) process->Kill();
  process.reset();
}

// The answer stays unread, so a `Send` to the same process afterwards would read this command's
// answer as its own. Kill the game or stop it before sending again.
bool GameProcess::Post(std::string_view command) {
  return IsRunning() && process->Write(std::string{command} + "\n");
}

// Failures come back as an answer with `ok` false, in the same form as the drive's own errors, so
// callers have one form to check; `Do` turns it into an exception.
Json GameProcess::Send(std::string_view command) {
  const auto failure = [&](std::string_view why) {
    return Json::Object{{"ok", false}, {"error", fmt::format("{} {}", options.name, why)}};
  };
  if (!IsRunning()) return failure("is not running");
  if (!process->Write(std::string{command} + "\n")) return failure("no longer reads");
  const auto line = process->Line(kAnswerPatience);
  if (!line) {
    // Without a line the process is given up, even if it still runs: an answer that came late
    // would otherwise be taken for the next command's.
    process->Kill();
    process.reset();
    return failure(
        fmt::format("ended without answering; see {}", (options.data / "drive.log").string()));
  }
  if (auto answer = Json::TryParse(*line)) return *answer;
  return failure("answered what is not JSON: " + *line);
}

Json GameProcess::Do(std::string_view command) {
  const Json answer = Send(command);
  if (!answer["ok"].AsBool()) {
    throw std::runtime_error{fmt::format("{}: {}", command, answer["error"].AsString())};
  }
  return answer["value"];
}

// The number is padded with zeros to twelve digits, so index 0 ends in 000000000001 and the same
// index gives the same device in every run.
std::string DeviceIdOf(int index) {
  return fmt::format("00000000-0000-4000-8000-{:012}", index + 1);
}

Together::Together(Options options) {
  if (options.names.empty()) throw std::invalid_argument{"Name at least one game"};
  std::filesystem::path data = options.data;
  if (data.empty()) {
    // `scratch` is declared before the server and the games, so it is destroyed after them and the
    // folder outlasts the processes that write to it.
    data = scratch.emplace().Path();
  }
  std::string url = options.server;
  if (url.empty()) {
    server = std::make_unique<SharedServer>(
        SharedServer::Options{.data = data / "server", .database = options.database});
    url = server->Url();
  }
  for (size_t i = 0; i < options.names.size(); ++i) {
    const std::string& name = options.names[i];
    // A name is both a folder beside the server's "server" and the first part of a script line, so
    // it may hold no slash, and no colon or space that would split the line elsewhere.
    if (name.empty() || name == "server" || name.find_first_of(":/ ") != std::string::npos) {
      throw std::invalid_argument{fmt::format("\"{}\" cannot name a game", name)};
    }
    games.push_back(
        std::make_unique<GameProcess>(GameProcess::Options{.name = name,
                                                           .data = data / name,
                                                           .device = DeviceIdOf(int(i)),
                                                           .server = url,
                                                           .arguments = options.arguments}));
  }
}

Together::~Together() {
  // The games end first, while the server still runs to answer whatever they send as they close.
  for (auto& game : games) game->Stop();
  if (server) server->Stop();
}

GameProcess& Together::Game(std::string_view name) {
  for (auto& game : games) {
    if (game->Settings().name == name) return *game;
  }
  throw engine::BadValue{name, "the name of a game"};
}

Json Together::Execute(std::string_view line) {
  const auto words = engine::Split(line);
  if (words.size() == 2 && words[0] == "server") {
    // `server` is null when the run was given an existing server's address.
    if (!server) throw std::runtime_error{"the server is not ours to run"};
    if (words[1] == "start") {
      server->Start();
    } else if (words[1] == "stop") {
      server->Stop();
    } else if (words[1] == "kill") {
      server->Kill();
    } else if (words[1] != "url") {
      throw engine::BadValue{words[1], "start, stop, kill or url"};
    }
    // Every server command answers with the address, even after a stop or a kill, since it is kept
    // from the last start.
    return Json{server->Url()};
  }
  if (words.size() == 2 && (words[0] == "start" || words[0] == "stop" || words[0] == "kill")) {
    GameProcess& game = Game(words[1]);
    if (words[0] == "start") game.Start();
    if (words[0] == "stop") game.Stop();
    if (words[0] == "kill") game.Kill();
    return Json{};
  }
  throw engine::BadValue{line,
                         "NAME: COMMAND, server start|stop|kill|url, or start|stop|kill NAME"};
}

Json Together::Answer(std::string_view line) {
  // Only the first colon divides the line, so a command may hold more of them. With none, or with
  // a space inside the name, the whole line goes to `Execute`.
  const size_t colon = line.find(':');
  const std::string_view name = engine::Trim(line.substr(0, colon));
  if (colon != std::string_view::npos && !name.empty() &&
      name.find(' ') == std::string_view::npos) {
    try {
      return Game(name).Send(engine::Trim(line.substr(colon + 1)));
    } catch (const std::exception& error) {
      return Json::Object{{"ok", false}, {"error", error.what()}};
    }
  }
  try {
    const Json value = Execute(line);
    return Json::Object{{"ok", true}, {"value", value}};
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

void Together::Run(std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    // A blank line gets no answer. `std::endl` flushes, so a program that waits for each answer
    // before writing its next line is not left hanging.
    if (!engine::Trim(line).empty()) out << Answer(line).Dump() << std::endl;
  }
}

}  // namespace tools
