#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/ContentHost.h"

namespace {

constexpr uint16_t kDefaultPort = 8080;

void ServeUntilStopped(const std::filesystem::path& folder, const server::Endpoint& endpoint) {
  if (!is_directory(folder)) throw std::runtime_error{folder.string() + " is not a folder"};
  // Blocked before the host's thread starts, so that only `sigwait` sees them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const server::ContentHost host{folder, endpoint};
  std::cout << "Serving " << folder.string() << " at " << host.Url() << std::endl;
  int signal = 0;
  sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  server::Endpoint endpoint{.port = kDefaultPort};
  std::string folder = server::ContentHost::BuiltInFolder();

  CLI::App options{"Serves Mellowbrook's downloadable content."};
  options.set_version_flag("--version", MELLOWBROOK_VERSION);
  options.option_defaults()->always_capture_default();
  options.add_option("--port", endpoint.port, "Port to listen on; 0 picks a free one");
  options.add_option("--address", endpoint.address, "Address to listen on; 0.0.0.0 for all");
  options.add_option("--folder", folder, "Folder to serve");
  CLI11_PARSE(options, argc, argv);

  try {
    ServeUntilStopped(folder, endpoint);
  } catch (const std::exception& error) {
    std::cerr << "Cannot serve on " << endpoint.address << " port " << endpoint.port << ": "
              << error.what() << '\n';
    return 1;
  }
}
