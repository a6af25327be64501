#include "game/online/APIExtensions.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "game/core/Engine.h"
#include "game/online/ServerUrl.h"

namespace game::APIExtensions {
namespace {

using namespace engine;

constexpr float kTimeout = 30;
/// Four times the largest body that the server takes, which a whole save pulled back stays within.
/// A longer answer is no answer of the game's server, and reading it would stop the frames.
constexpr uint64_t kMostReplyBytes = 4 << 20;

/// Success needs all four: done, no transport error, a body, and the code 200. Anything else goes
/// to the failure handler unread, an error page with a JSON body included.
void Deliver(const Http::Response& response, const std::string& protocol,
             const OnApiSuccess& onSuccess, const OnApiFailed& onFailed) {
  if (response.error.empty() && !response.body.empty() && response.status == 200) {
    try {
      const std::unique_ptr<APIResultBase> reply = APIResultBase::_Parse(response.body, protocol);
      if (onSuccess) onSuccess(*reply);
    } catch (const std::exception& error) {
      Log::Error("The reply to {} failed: {}", protocol, error.what());
    }
    return;
  }
  if (onFailed) onFailed(response.status, response.error);
}

/// Cancels the transfer when the routine is dropped with its runner, so no handler runs late.
struct InFlight {
  Http::Request request;
  ~InFlight() {
    if (!request.IsDone()) request.Cancel();
  }
};

Routine Post(std::string protocol, PostData data, OnApiSuccess onSuccess, OnApiFailed onFailed) {
  InFlight flight{Http::Post(Address(protocol), data,
                             {.timeout = kTimeout,
                              .headers = {{"Accept", "application/json"}},
                              .mostBytes = kMostReplyBytes})};
  co_await Until([&] { return flight.request.IsDone(); });
  Deliver(flight.request.Result(), protocol, onSuccess, onFailed);
}

}  // namespace

std::string Address(const std::string& protocol) { return ServerUrl::Api() + protocol; }

void SendPostAPI(Component& runner, const std::string& protocol, const PostData& data,
                 OnApiSuccess onSuccess, OnApiFailed onFailed) {
  runner.StartRoutine(Post(protocol, data, std::move(onSuccess), std::move(onFailed)));
}

void SendPostAPI(Component& runner, const APIBase& apiBase, OnApiSuccess onSuccess,
                 OnApiFailed onFailed) {
  SendPostAPI(runner, apiBase.protocol(), apiBase.GetPostData(), std::move(onSuccess),
              std::move(onFailed));
}

}  // namespace game::APIExtensions
