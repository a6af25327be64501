/*
 * Builds a command line with four subcommands and runs the one chosen. Options are written
 * straight into variables that `main` owns, and the subcommand's callback reads them while the
 * command line is still being parsed, once its options are stored. Two of the commands print a
 * JSON verdict, which also decides the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/campaign/Check.h"
#include "tools/campaign/Plot.h"
#include "tools/campaign/Tables.h"
#include "tools/campaign/generate/Generate.h"
#include "tools/campaign/journey/Journey.h"

namespace {

CLI::App& AddCommand(CLI::App& commandLine, const char* name, const char* description,
                     tools::Scope& scope) {
  CLI::App& command = *commandLine.add_subcommand(name, description);
  // Takes a list split at commas: `--restaurant 1,3` gives 1 and 3, and each number must lie
  // between 1 and `kRestaurants`.
  command.add_option("--restaurant", scope.restaurants, "Only these restaurants")
      ->check(CLI::Range(1, tools::kRestaurants))
      ->delimiter(',');
  command.add_option("--jobs", scope.workers, "Games to play at once")->check(CLI::PositiveNumber);
  return command;
}

// The option callbacks keep a reference to `plan` and run after this returns, so the plan must
// outlive the parsing.
CLI::App& AddJourney(CLI::App& commandLine, tools::JourneyPlan& plan) {
  using Level = std::pair<int, int>;
  CLI::App& command = *commandLine.add_subcommand(
      "journey", "Plays from a new save to the last level, and prints a verdict in JSON");
  command.add_option_function<Level>(
      "--from",
      [&](Level at) {
        // Takes two numbers, so `--from 2 40` means world 2, level 40. Without the option `from`
        // stays empty.
        plan.from = {at.first, at.second};
      },
      "The world and level of a prepared save to start from");
  command.add_option_function<Level>(
      "--to",
      [&](Level at) {
        plan.to = {at.first, at.second};
      },
      "The world and level to end with");
  command.add_option("--taps", plan.skill.tapsPerSecond, "The cook's taps a second")
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", plan.seed, "Of the game's random numbers");
  command.add_option("--shots", plan.shots, "A folder for pictures of the screens met");
  command.add_option("--event-days", plan.eventDays, "Days on which the live events are taken too");
  command.add_option("--stages-a-day", plan.stagesADay, "Stages played on each of those days")
      ->check(CLI::PositiveNumber);
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  tools::Scope scope;
  std::filesystem::path content = "content";
  std::filesystem::path picture = "docs/campaign.svg";
  tools::JourneyPlan journey;
  // Stays true for `generate` and `plot`, which report no verdict and fail only by throwing.
  bool isSound = true;
  const auto report = [&](const engine::Json& result) {
    std::cout << result.Dump() << std::endl;
    isSound = result["ok"].AsBool();
  };

  CLI::App commandLine{"Makes Mellowbrook's levels and proves that they can be won."};
  // Exactly one command runs, so the commands can share `scope`.
  commandLine.require_subcommand(1);
  AddCommand(commandLine, "generate", "Expands content/campaign into content/tables", scope)
      .callback([&] { tools::Generate(content, scope); })
      ->add_option("--content", content, "The folder of the sources")
      ->check(CLI::ExistingDirectory);
  AddCommand(commandLine, "check", "Plays every stage, and prints a verdict in JSON", scope)
      .callback([&] { report(tools::Check(scope)); });
  AddJourney(commandLine, journey).callback([&] { report(tools::Journey(journey)); });
  AddCommand(commandLine, "plot", "Draws the campaign's difficulty and its coins", scope)
      .callback([&] { tools::Plot(picture, scope); })
      ->add_option("file", picture, "The SVG file to write");

  try {
    // The callbacks run in here. For a parse error or `--help` the macro itself returns from
    // `main`, while other exceptions reach the handler below.
    CLI11_PARSE(commandLine, argc, argv);
    return isSound ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
