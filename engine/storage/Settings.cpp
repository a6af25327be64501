/*
 * Holds the settings file as raw lines, which a lookup searches by name and a change edits in
 * place, so that lines without a setting survive a rewrite. Overrides sit in a separate map that
 * is consulted first and not saved. Once a folder has been opened, a change of a line rewrites the
 * whole file.
 */
#include "engine/storage/Settings.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Files.h"

namespace engine::Settings {
namespace {

struct State {
  std::filesystem::path file;
  std::vector<std::string> lines;
  std::map<std::string, std::string, std::less<>> overrides;
};

// The first match wins. A line such as "# volume=3" has the name "# volume", so it is not taken
// for "volume". The pointer holds until `lines` grows or is replaced.
std::string* LineOf(std::string_view name) {
  for (std::string& line : PerRun<State>().lines) {
    const size_t equals = line.find('=');
    if (equals != line.npos && Trim(std::string_view{line}.substr(0, equals)) == name) return &line;
  }
  return nullptr;
}

void Save(const State& state) {
  std::string text;
  for (const std::string& line : state.lines) text += line + '\n';
  try {
    Files::WriteOwnerOnly(state.file, text);  // Some settings are keys.
  } catch (const std::exception& error) {
    Log::Error("The settings were not saved: {}", error.what());
  }
}

}  // namespace

void Open(const std::filesystem::path& folder) {
  State& state = PerRun<State>();
  state.file = folder / "settings.ini";
  const std::string text = Files::Read(state.file).value_or("");
  const auto lines = Split(text, "\n");
  state.lines = std::vector<std::string>(lines.begin(), lines.end());
}

std::string Get(std::string_view name, std::string_view fallback) {
  const auto& overrides = PerRun<State>().overrides;
  if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
  const std::string* line = LineOf(name);
  // Cut at the first '=', so "a=b=c" gives "b=c" for "a", and "a=" gives an empty string rather
  // than the fallback.
  return std::string{line ? Trim(std::string_view{*line}.substr(line->find('=') + 1)) : fallback};
}

int GetInt(std::string_view name, int fallback) { return ToInt(Get(name)).value_or(fallback); }

bool GetBool(std::string_view name, bool fallback) {
  const std::string value = Get(name);
  // Other text, such as "yes" or "TRUE", is false even where the fallback is true.
  return value.empty() ? fallback : value == "1" || value == "true" || value == "on";
}

void Set(std::string_view name, std::string_view value) {
  State& state = PerRun<State>();
  std::string wanted = fmt::format("{}={}", name, value);
  // A line break inside the value would turn its rest into a separate line at the next Open.
  std::ranges::replace(wanted, '\n', ' ');
  std::string* line = LineOf(name);
  if (!line) line = &state.lines.emplace_back();
  if (*line == wanted) return;
  *line = std::move(wanted);
  if (!state.file.empty()) Save(state);
}

void Override(std::string_view name, std::string_view value) {
  PerRun<State>().overrides[std::string{name}] = value;
}

}  // namespace engine::Settings
