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
  /// The CPU time that all its threads have run for so far, in milliseconds, to the
  /// microsecond: what it spent on the requests sent meanwhile, however busy the machine.
  double CpuMilliseconds() const;

 private:
  engine::ChildProcess process;
  std::string url;
};

}  // namespace test
