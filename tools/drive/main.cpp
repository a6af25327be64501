/*
 * Turns the command line into one of three runs. A positive `--model` plays sequences of the save
 * model, otherwise `--games` hands standard input and output to several games on one server, and
 * otherwise a single `Driver` in this process answers commands itself. The options are all read
 * before a run is chosen. Whatever the runs throw as a standard exception ends as a message on
 * standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/base/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Protocol.h"
#include "tools/drive/model/SaveModel.h"
#include "tools/drive/online/Together.h"

int main(int argc, char** argv) {
  tools::Driver::Options options;
  std::string size = "1280x720";
  CLI::App commandLine{
      "Plays Mellowbrook without a window: one command a line in, one line of JSON out.\n"
      "Without --data the save is thrown away. docs/architecture.md says what each command does."};
  commandLine.footer("Commands:\n" + tools::Commands() +
                     "With --games, a line is \"NAME: COMMAND\" for one game, or one of\n"
                     "  server start|stop|kill|url\n  start|stop|kill NAME\n");
  options.launch.AddOptionsTo(commandLine);
  commandLine.add_option("--seed", options.seed, "Seed of the random numbers");
  commandLine.add_option("--now", options.now, "Local time at the start")->capture_default_str();
  commandLine.add_option("--size", size, "Window size in pixels")->capture_default_str();
  commandLine.add_option("--scene", options.scene, "Build index of the first scene");
  commandLine.add_flag("--offline", options.offline, "Start without a network");
  commandLine.add_option("--device", options.device, "The device id")->capture_default_str();
  commandLine.add_option("--boot", options.boot,
                         "The device's own clock to go on from, ID@SECONDS as `boot` tells it; "
                         "without, the device starts afresh");
  commandLine.add_option(
      "--server", options.server,
      "Play on this server, http://HOST:PORT, through a line that `network` cuts");
  std::vector<std::string> games;
  std::string database;
  commandLine
      .add_option("--games", games,
                  "Run these games, each in a process of its own, on one server that this starts. "
                  "Each line is then \"NAME: COMMAND\", \"server start|stop|kill|url\" or "
                  "\"start|stop|kill NAME\"; --data holds a folder for each and the server's")
      ->delimiter(',')
      ->type_name("NAME,NAME");
  commandLine.add_option("--database", database,
                         "With --games, the server's PostgreSQL address in place of SQLite");
  // Zero leaves the model out, so only a positive count chooses that run; `--database`, `--known`,
  // `--steps` and `--shrink` do not choose it by themselves.
  int sequences = 0;
  commandLine.add_option("--model", sequences,
                         "Play this many random sequences of the save model, from --seed on, "
                         "over two games and a server that it starts (docs/abuse.md)");
  std::vector<std::string> known;
  commandLine.add_option("--known", known, "With --model, the known faults that fail nothing")
      ->delimiter(',');
  std::string steps;
  commandLine.add_option("--steps", steps,
                         "With --model, a file of steps, one a line, played in place of a seed's");
  int shrink = 24;
  commandLine
      .add_option("--shrink", shrink, "With --model, the most replays that shrink a failure")
      ->capture_default_str();
  // On a bad option, and on `--help`, this macro returns from `main` with CLI11's own exit code,
  // so nothing below has started by then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Tested before `--games`, so when both are given the model runs and the games are left out.
    if (sequences > 0) {
      tools::SaveModel::Options model{.data = options.launch.dataFolder,
                                      .database = database,
                                      .firstSeed = options.seed,
                                      .sequences = sequences,
                                      .known = {known.begin(), known.end()},
                                      .shrinkReplays = shrink};
      if (!steps.empty()) {
        std::ifstream file{steps};
        for (std::string line; std::getline(file, line);) {
          if (!engine::Trim(line).empty()) model.steps.push_back(line);
        }
      }
      // The exit code carries the verdict, so a script can tell a failed run from a good one
      // without reading the output.
      return tools::SaveModel{model}.Run(std::cout) ? 0 : 1;
    }
    if (!games.empty()) {
      // Each game is a process of its own and sees none of the options parsed here, so those that
      // matter to it are spelled out again as arguments. The size goes on as the text it came in.
      std::vector<std::string> passed{
          "--seed", std::to_string(options.seed), "--now", options.now, "--size", size};
      if (options.offline) passed.emplace_back("--offline");
      // Every setting gets a flag of its own: `a=1` and `b=2` become `--set a=1 --set b=2`.
      for (const std::string& setting : options.launch.settings) {
        passed.insert(passed.end(), {"--set", setting});
      }
      tools::Together together{{.names = games,
                                .data = options.launch.dataFolder,
                                .database = database,
                                .server = options.server,
                                .arguments = passed}};
      together.Run(std::cin, std::cout);
      return 0;
    }
    // Parsed inside the `try`, so that a size it throws on ends as a plain message.
    options.size = tools::ParseWindowSize(size);
    // As the game keeps it, so that a folder kept after a failure tells what the game did.
    if (!options.launch.dataFolder.empty())
      engine::Log::SetFile(options.launch.dataFolder / "log.txt");
    // Made after the log file is set, so that what is logged while the driver is being built lands
    // there too.
    tools::Driver driver{options};
    for (std::string line; std::getline(std::cin, line);) {
      // A blank line gets no answer; any other gets exactly one. `std::endl` flushes, which a
      // program at the other end of a pipe needs: it may wait for this answer before it sends its
      // next command.
      if (!engine::Trim(line).empty()) std::cout << tools::Answer(driver, line).Dump() << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    // Standard output is left to the JSON answers, so the message goes to standard error.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
