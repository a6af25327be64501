#pragma once

#include "server/HttpServer.h"

namespace server {

/// Serves the version file, the archives and the privacy policy: a folder laid out like their
/// addresses. It answers GET and HEAD, lists nothing and serves nothing outside the folder.
class ContentHost final : public HttpServer {
 public:
  /// The folder that the build makes: "../host" or "../share/mellowbrook/host" from the program's.
  static std::filesystem::path BuiltInFolder();

  /// The answer from `folder`, for a server that hosts the content beside other things.
  static Reply Serve(const std::filesystem::path& folder, const Request& request);

  explicit ContentHost(const std::filesystem::path& folder, const Endpoint& endpoint = {});
};

}  // namespace server
