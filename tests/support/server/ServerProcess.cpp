/*
 * Runs the built server as a child process and learns its address from the first line it prints.
 * Construction blocks until that line or the end of output, so a constructed object has a server
 * that has announced itself.
 */
#include "tests/support/server/ServerProcess.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace test {

namespace {

std::vector<std::string> ServerArguments(const std::string& where) {
  const bool shared = where.starts_with("postgresql://");
  // Port 0 lets the system pick a free one, so servers can run side by side; the real port comes
  // back in the printed address.
  return {"--port", "0", "--threads", "4", shared ? "--database" : "--data", where};
}

}  // namespace

ServerProcess::ServerProcess(const std::string& where)
    : process{engine::ChildProcess::Built("mellowbrook-server"), ServerArguments(where)} {
  const std::string line = process.Line().value_or("");
  constexpr std::string_view kServing = "Serving at ";
  if (!line.starts_with(kServing)) throw std::runtime_error{"The server did not start: " + line};
  url = line.substr(kServing.size());
}

double ServerProcess::CpuMilliseconds() const {
  double nanoseconds = 0;
  const auto tasks = std::filesystem::path{"/proc"} / std::to_string(process.Pid()) / "task";
  std::error_code error;
  // With an error code, a process that has gone yields an empty listing where the plain form would
  // throw.
  for (const auto& task : std::filesystem::directory_iterator{tasks, error}) {
    std::ifstream schedule{task.path() / "schedstat"};
    double ran = 0;  // Its first figure: nanoseconds on a core.
    // A thread that ended since the listing fails to read and is passed over.
    if (schedule >> ran) nanoseconds += ran;
  }
  return nanoseconds / 1e6;
}

}  // namespace test
