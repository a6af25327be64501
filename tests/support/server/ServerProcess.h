#pragma once

#include <string>

#include "engine/base/ChildProcess.h"

namespace test {

/// `mellowbrook-server` on a free loopback port, and its address once it serves.
class ServerProcess {
 public:
  /// `where` is a folder for SQLite or a PostgreSQL address.
  explicit ServerProcess(const std::string& where);

  std::string Url() const { return url; }
  void Kill() { process.Kill(); }

 private:
  engine::ChildProcess process;
  std::string url;
};

}  // namespace test
