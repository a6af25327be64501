#include "tests/support/server/ServerProcess.h"

#include <stdexcept>
#include <vector>

namespace test {

namespace {

std::vector<std::string> ServerArguments(const std::string& where) {
  const bool shared = where.starts_with("postgresql://");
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

}  // namespace test
