#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/Wave.h"

namespace tools {

/// A complaint about a score, with its line in the ABC text.
struct ScoreError : std::runtime_error {
  ScoreError(int line, const std::string& reason) : runtime_error{reason}, line{line} {}
  int line;
};

/// Runs abc2midi, FluidSynth and sox in a scratch folder of its own. Everything throws
/// `std::runtime_error` with the program's own words when one of them objects.
class Studio {
 public:
  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// Plays ABC notation on sampled instruments, dry, until the last note has died away.
  /// Without `defaults`, the piano and the drum kit that a voice gets when it names no program,
  /// a short score plays ten times sooner.
  Wave Play(std::string_view abc, bool defaults) const;
  /// The length of the score's bars, without what rings on after them. The tempo must not change.
  double SecondsOf(std::string_view abc) const;
  /// `tone` is the arguments of sox's synth effect.
  Wave Synthesise(std::string_view tone) const;
  /// Applies a chain of sox effects. The result's level is arbitrary.
  Wave Process(Wave wave, std::string_view effects) const;
  std::string EncodeOgg(const Wave& wave) const;

 private:
  std::string WriteMidi(std::string_view abc) const;
  void Sox(std::vector<std::string> files, std::string_view effects) const;
  /// Gives all that the program printed.
  std::string Run(std::vector<std::string> command) const;

  std::filesystem::path folder;
};

}  // namespace tools
