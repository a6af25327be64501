/*
 * Turns the command line into a Gallery and runs either CheckContent or Gallery::Write. Problems
 * go to standard error, one to a line, and the exit status is 0 only when there are none, so a
 * script can rely on it.
 */
#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/ContentCheck.h"
#include "tools/gallery/Gallery.h"

int main(int argc, char** argv) {
  tools::Gallery gallery;
  std::string size;
  bool checkOnly = false;
  CLI::App commandLine{"Writes pictures of Mellowbrook's sprites, animations and templates."};
  auto* folder = commandLine.add_option("OUTDIR", gallery.folder, "Where the pictures go");
  commandLine.add_option("FILTER", gallery.filter, "Only names that contain this: sprites/ui");
  commandLine.add_option("--language", gallery.language)->capture_default_str();
  commandLine.add_option("--size", size, "Picture size in pixels")->type_name("WxH");
  commandLine.add_flag("--check", checkOnly, "Only load all content and report its mistakes")
      ->excludes(folder);
  commandLine
      .add_flag("--check-text", gallery.textOnly,
                "Only report missing terms, missing glyphs and clipped labels")
      ->excludes(folder);
  commandLine
      .add_flag("--check-frames", gallery.framesOnly,
                "Only report controls that reach onto the frames of their panels, or show past one "
                "in front")
      ->excludes(folder);
  // Returns from main at once when parsing fails or only help was asked for.
  CLI11_PARSE(commandLine, argc, argv);
  // OUTDIR cannot simply be marked as required, because the three checks exclude it, so its
  // absence is reported by hand here.
  if (!checkOnly && !gallery.textOnly && !gallery.framesOnly && gallery.folder.empty()) {
    return commandLine.exit(CLI::RequiredError{"OUTDIR"});
  }

  engine::Log::SetConsoleLevel(engine::Log::Level::Off);
  try {
    // Parsed inside the try block, so that an exception over a bad size is printed like any other
    // error.
    if (!size.empty()) gallery.size = tools::ParseWindowSize(size);
    // With --check, the other two check flags have no effect, since Write is not called.
    const std::vector<std::string> problems = checkOnly ? tools::CheckContent() : gallery.Write();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
