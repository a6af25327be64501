#pragma once

#include <functional>
#include <string>

namespace game {

struct APILoginResult {
  bool IsSucessRequest() const { return status == "0"; }

  std::string status;
  std::string data;  ///< JSON text.
};

using LoginHandler = std::function<void(const APILoginResult&)>;

// Each logs in with the stored identity. The handler runs only if a reply comes.
struct APILoginByDevice {
  static void Send(LoginHandler onReply);
};

struct APILoginByFacebook {
  static void Send(LoginHandler onReply);
};

}  // namespace game
