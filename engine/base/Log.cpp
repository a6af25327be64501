#include "engine/base/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine::Log {
namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err, spdlog::level::off};

struct Output {
  Output() { console->set_level(spdlog::level::warn); }

  std::mutex mutex;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  spdlog::logger logger{"", console};
};

Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

void Write(Level level, std::string_view message) {
  const std::scoped_lock lock{TheOutput().mutex};
  TheOutput().logger.log(kLevels[static_cast<int>(level)], message);
}

void SetConsoleLevel(Level level) {
  TheOutput().console->set_level(kLevels[static_cast<int>(level)]);
}

void SetFile(const std::filesystem::path& file) {
  const std::scoped_lock lock{TheOutput().mutex};
  spdlog::logger& logger = TheOutput().logger;
  logger.sinks().resize(1);
  if (file.empty()) return;
  try {
    logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1));
    // Each line reaches the disk as it is written: a game killed or crashed mid-sync is read
    // back from its log, and the lines that tell what it did are the ones before the end.
    logger.flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& error) {
    logger.warn("No log file: {}", error.what());
  }
}

}  // namespace engine::Log
