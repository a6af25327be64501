/*
 * Drives the external sound programs through files in a scratch folder. Scores go from ABC to MIDI
 * and then to FluidSynth or mftext, while tones, effects and encoding go to sox; all of them are
 * started by `Run`. Samples travel as headerless 32-bit floats, so rate and channels have to be
 * told to sox each time. The file names are fixed and each call overwrites the last one's files,
 * so one Studio must not serve two threads at once.
 */
#include "tools/bake/sound/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/base/Parse.h"
#include "tools/bake/Files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr char kOggQuality[] = "3";
/// Sox computes in integers, so a resonant filter needs room above the signal.
constexpr float kWorkingPeak = -36;

const std::string kRate = std::to_string(Wave::kRate);

}  // namespace

Studio::Studio() {
  std::string pattern = fs::temp_directory_path() / "mellowbrook-sound-XXXXXX";
  // Replaces the X's in place, so `pattern` holds the real name only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make the folder " + pattern};
  folder = pattern;
}

Studio::~Studio() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

Wave Studio::Play(std::string_view abc, bool defaults) const {
  if (!fs::exists(kSoundFont)) {
    throw std::runtime_error{"the package musescore-general-soundfont-small is not installed"};
  }
  // Unpacking samples is most of the work, so only those of the chosen programs are loaded.
  std::ofstream{folder / "setup"} << "load " << kSoundFont << ' ' << defaults << '\n';
  // The setup file is already complete, because its stream was a temporary that closed at the end
  // of its statement. `-R0` and `-C0` turn off reverb and chorus, and the raw float output is what
  // `Wave` reads.
  Run({"fluidsynth", "-niq", "-R0", "-C0", "-osynth.dynamic-sample-loading=1",
       "-osynth.default-soundfont=", "-oplayer.reset-synth=0", "-f", folder / "setup", "-r", kRate,
       "-Traw", "-Ofloat", "-F", folder / "out.f32", WriteMidi(abc)});
  return Wave{ReadBytes(folder / "out.f32")};
}

// Finds the bar in which the last note starts and counts whole bars up to its end. With 480 ticks
// to a quarter in 4/4, a bar has 1920 ticks; a last note at tick 5760 starts the fourth bar,
// making 7680 ticks or 16 quarters, which last 8 s at 500000 microseconds each.
double Studio::SecondsOf(std::string_view abc) const {
  const std::string events = Run({"mftext", WriteMidi(abc)});
  int ticksPerQuarter = 0, microsPerQuarter = 0, beats = 4, beatUnit = 4, lastNote = 0;
  for (const std::string_view line : engine::Split(events, "\n")) {
    const std::string event{line};
    // Every pattern is tried on every line; one that does not match leaves its variables as they
    // were.
    std::sscanf(event.c_str(), "Header %*s %*s division=%d", &ticksPerQuarter);
    std::sscanf(event.c_str(), "%*s Tempo, %*[^=]=%d", &microsPerQuarter);
    std::sscanf(event.c_str(), "%*s Time signature=%d/%d", &beats, &beatUnit);
    // Both numbers are required, because the time alone is also read from events that are not
    // notes.
    if (int tick, channel;
        std::sscanf(event.c_str(), "Time=%d Note on, chan=%d", &tick, &channel) == 2) {
      lastNote = std::max(lastNote, tick);
    }
  }
  const int ticksPerBar = ticksPerQuarter * 4 * beats / beatUnit;
  if (ticksPerBar <= 0) throw std::runtime_error{"the score has no bars"};
  const auto bars = lastNote / ticksPerBar + 1;
  const double ticks = bars * ticksPerBar;
  return ticks / ticksPerQuarter * microsPerQuarter / 1e6;
}

Wave Studio::Synthesise(std::string_view tone) const {
  // Synthesises a single channel and writes it to both. Halving the volume keeps the tone clear of
  // full scale, as `Sox` treats clipping as an error.
  Sox({"-r", kRate, "-c1", "-n", "-c2", folder / "out.f32"},
      "synth " + std::string{tone} + " vol 0.5");
  return Wave{ReadBytes(folder / "out.f32")};
}

Wave Studio::Process(Wave wave, std::string_view effects) const {
  if (effects.empty()) return wave;
  wave.Amplify(kWorkingPeak - wave.Peak());
  // Input and output need different names, since sox writes the one while it still reads the
  // other.
  WriteAtomically(folder / "in.f32", wave.Bytes());
  Sox({"-r", kRate, "-c2", folder / "in.f32", folder / "out.f32"}, effects);
  return Wave{ReadBytes(folder / "out.f32")};
}

std::string Studio::EncodeOgg(const Wave& wave) const {
  WriteAtomically(folder / "in.f32", wave.Bytes());
  Sox({"-r", kRate, "-c2", folder / "in.f32", "-C", kOggQuality, "--comment=", folder / "out.ogg"},
      "");
  return ReadBytes(folder / "out.ogg");
}

std::string Studio::WriteMidi(std::string_view abc) const {
  WriteAtomically(folder / "score.abc", abc);
  const std::string report = Run({"abc2midi", folder / "score.abc", "-o", folder / "score.mid"});
  // It only warns of a bar of the wrong length, which would put the voices out of step.
  for (const std::string_view line : engine::Split(report, "\n")) {
    const std::string remark{line};
    int number = 0, reason = 0;
    // `%n` stores how many characters were read and is reached only if all before it matched, so a
    // positive `reason` both marks a complaint and tells where its text begins.
    std::sscanf(remark.c_str(), "%*s in line-char %d-%*d : %n", &number, &reason);
    if (reason > 0) throw ScoreError{number, remark.substr(reason)};
  }
  return folder / "score.mid";
}

void Studio::Sox(std::vector<std::string> files, std::string_view effects) const {
  files.insert(files.begin(), {"sox", "-R"});  // The same noise, and so the same bytes, every time.
  // Each word becomes an argument of its own. No shell reads them, so quotes would not join words.
  for (const std::string_view word : engine::Split(effects)) files.emplace_back(word);
  const std::string report = Run(std::move(files));
  // Sox merely warns of clipping and still exits with success, so its output has to be searched.
  if (report.find("clipped") != std::string::npos) throw std::runtime_error{report};
}

std::string Studio::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which must not change until the program has started. The
  // list ends with a null pointer, as spawning requires.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const fs::path log = folder / "log";
  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  // Output goes to a file instead of a pipe, so a talkative program cannot block on a full pipe
  // while we wait for it. The second stream is duplicated after the first is opened, so both end
  // in the log.
  posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
  pid_t child;
  // The error number is returned, not left in `errno`.
  const int failure =
      posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  if (failure) throw std::runtime_error{"cannot start " + command[0] + "; is it installed?"};

  int status = 0;
  // A status of 0 means a normal exit with code 0; a signal or another exit code gives something
  // else.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = ReadBytes(log);
  if (!succeeded) throw std::runtime_error{command[0] + " failed: " + printed};
  return printed;
}

}  // namespace tools
