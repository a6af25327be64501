/*
 * Writes events and user properties as lines of JSON to one buffered journal per run, and starts a
 * new file when the current one is full. The three logging functions differ just in the field
 * names they pass to Append.
 */
#include "platform/Analytics.h"

#include <fstream>

#include "engine/base/Parse.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"

namespace platform::Analytics {
namespace {

using namespace engine;

constexpr std::streamoff kFullBytes = 500'000;

/// Buffered, so that an event costs no disk access in mid-frame. A kill loses the last few.
struct Journal {
  void Append(std::string_view kind, std::string_view name, std::string_view field, Json value) {
    const Json line = Json::Object{{"time", WallClock::UtcNow().ToString()},
                                   {std::string{kind}, name},
                                   {std::string{field}, std::move(value)}};
    const std::string text = line.Dump() + '\n';
    bytes += std::ssize(text);
    // The new line is counted before it is written, so it opens the next file rather than
    // overfilling this one: 499,950 bytes plus a line of 100 starts a file whose count is 100.
    if (bytes > kFullBytes) StartAnew(std::ssize(text));
    stream << text;
  }

  void StartAnew(std::streamoff firstBytes) {
    // Closing flushes the buffered lines into the file about to be renamed, and open would fail on
    // a stream that is still open.
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(file, Files::DataFolder() / "analytics.old.jsonl", ignored);
    // Truncating keeps the size bounded even if the rename failed, at the cost of the lines in the
    // file.
    stream.open(file, std::ios::trunc);
    bytes = firstBytes;
  }

  const std::filesystem::path file = Files::DataFolder() / "analytics.jsonl";
  // Opening at the end lets tellp, in the next member, report the size left by earlier runs.
  // Members are initialised in order of declaration, so file, stream and bytes must stay in this
  // order.
  std::ofstream stream{file, std::ios::app | std::ios::ate};
  std::streamoff bytes = stream.tellp();
};

}  // namespace

void LogEvent(std::string_view name, Json::Object parameters) {
  PerRun<Journal>().Append("event", name, "parameters", std::move(parameters));
}

void LogAppEvent(std::string_view name, Json::Object parameters) {
  PerRun<Journal>().Append("appEvent", name, "parameters", std::move(parameters));
}

void SetUserProperty(std::string_view name, std::string_view value) {
  PerRun<Journal>().Append("property", name, "value", value);
}

std::vector<Json> Lines() {
  // The file is read back separately, so lines still in the buffer would be missing without this.
  PerRun<Journal>().stream.flush();
  const std::string text = Files::Read(PerRun<Journal>().file).value_or("");
  std::vector<Json> lines;
  for (const std::string_view line : Split(text, "\n"))
    lines.push_back(Json::TryParse(line).value_or(Json{}));
  return lines;
}

}  // namespace platform::Analytics
